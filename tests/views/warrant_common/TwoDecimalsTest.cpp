#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "views/warrant_common/QuoteFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// What the figure reads as, written with two decimals and read back: the rule that the quick rounding must keep.
double AsWritten(double value)
{
    return ToDouble(FormatDecimals(value, 2));
}

std::vector<double> AndNeighbours(std::vector<double> values)
{
    const size_t count = values.size();
    for (size_t index = 0; index < count; ++index) {
        values.push_back(std::nextafter(values[index], HUGE_VAL));
        values.push_back(std::nextafter(values[index], -HUGE_VAL));
    }
    return values;
}

// Exact halves (an eighth is one), hundredths and thousandths that binary cannot hold, their neighbours, spreads of
// any size, and the values so large that they have no fraction.
TEST(TwoDecimalsTest, RoundsAsTheFigureIsWritten)
{
    std::vector<double> values = {0.0,    -0.0,  0.004,        -0.004, 0.005,      -0.005, 1.005, 2.675, 1.125,
                                  -1.125, 0.375, 1e13 + 0.125, 0x1p52, 0x1p52 + 1, 1e17,   2e18,  -2e18};
    constexpr int kThousandths = 20'000;
    for (int step = -kThousandths; step <= kThousandths; ++step)
        values.push_back(step / 1000.0);
    constexpr int kEighths = 4'000;
    for (int eighth = -kEighths; eighth <= kEighths; ++eighth)
        values.push_back(eighth / 8.0);
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-500.0, 500.0);
    constexpr int kDrawn = 10'000;
    for (int drawn = 0; drawn < kDrawn; ++drawn)
        values.push_back(spread(random));
    for (const double value : AndNeighbours(values)) {
        const double written = AsWritten(value);
        const double rounded = AtTwoDecimals(value);
        ASSERT_EQ(rounded, written) << std::hexfloat << value;
        ASSERT_EQ(std::signbit(rounded), std::signbit(written)) << std::hexfloat << value;
    }
}

} // namespace
