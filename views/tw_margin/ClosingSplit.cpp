/*
 * Cuts a volume into parts that add up to it: 998 by 499 gives 499 and 499, without a trailing
 * zero.
 */
#include "views/tw_margin/ClosingSplit.h"

std::vector<std::int64_t> SplitVolume(std::int64_t volume, std::int64_t chunk)
{
    if (chunk <= 0)
        return {volume};
    std::vector<std::int64_t> parts;
    while (volume > chunk) {
        parts.push_back(chunk);
        volume -= chunk;
    }
    parts.push_back(volume);
    return parts;
}
