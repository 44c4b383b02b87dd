#include "framework/orders/VolumeSplit.h"

#include <gtest/gtest.h>

namespace {

TEST(VolumeSplit, CutsWholeChunksAndEndsWithTheRest)
{
    const struct
    {
        std::int64_t volume;
        std::int64_t chunk;
        std::vector<std::int64_t> pieces;
    } cases[] = {
        {25000, 10000, {10000, 10000, 5000}},
        {20000, 10000, {10000, 10000}}, // an exact multiple ends on a whole chunk, not on an empty rest
        {10001, 10000, {10000, 1}},
        {5000, 10000, {5000}},
        {1, 1, {1}},
        {3, 1, {1, 1, 1}},
        {499000 * 2 + 5, 499000, {499000, 499000, 5}},
        {5000, 0, {5000}}, // no splitting, rather than a loop that never ends
        {5000, -1000, {5000}},
        {0, 10000, {}},
        {-5, 10000, {}},
    };
    for (const auto& [volume, chunk, pieces] : cases)
        EXPECT_EQ(SplitVolume(volume, chunk), pieces) << volume << " by " << chunk;
}

} // namespace
