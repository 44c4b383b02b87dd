#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <tuple>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(Format, RoundsOnlyExactHalvesAwayFromZero)
{
    const std::tuple<double, int, const char*> cases[] = {
        {0.5, 0, "1"},      {2.5, 0, "3"},       {-2.5, 0, "-3"}, {0.125, 2, "0.13"}, {-10.625, 2, "-10.63"},
        {1.005, 2, "1.00"}, {-0.004, 2, "0.00"}, {-0.0, 0, "0"},  {2.25, 2, "2.25"},  {1.5, -1, "1.500000"}};
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(FormatDecimals(value, decimals), expected) << value;
    EXPECT_EQ(Format("%7.1f|%+.0f", 0.25, 4.5), "    0.3|+5");
}

// A whole value is written by its digits without the full conversion: the text must be the one that it gives, and a
// conversion with flags or a width, or a value too large to be a whole int64 exactly, still takes the full way.
TEST(Format, WritesAWholeValueAsTheFullConversionDoes)
{
    const std::tuple<const char*, double, const char*> cases[] = {
        {"%.0f", 2015000, "2015000"},
        {"%.2f", -4000, "-4000.00"},
        {"%.f", 7, "7"},
        {"%f", 3, "3.000000"},
        {"%.2f", -0.0, "0.00"},
        {"%.0f", 9007199254740991, "9007199254740991"},
        {"%.0f", 9007199254740992, "9007199254740992"},
        {"%.0f", 1e20, "100000000000000000000"},
        {"%.1f", 0.5, "0.5"},
        {"%7.1f", 12, "   12.0"},
        {"%+.0f", 5, "+5"},
    };
    for (const auto& [conversion, value, expected] : cases)
        EXPECT_EQ(Format(conversion, value), expected) << conversion << " " << value;
}

// The number is the one that its text shows: exact halves away from zero, the binary fraction just below a half down
// (where a product with the scale would reach the half), no negative zero, and large values kept.
TEST(Format, RoundsANumberAsItsTextShowsIt)
{
    const std::tuple<double, int, double> cases[] = {
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {1.115, 2, 1.11},
        {2.675, 2, 2.67},
        {1234567.895, 2, 1234567.90},
        {0.0049999999, 2, 0.0},
        {-0.004, 2, 0.0},
        {-0.0049999999, 2, 0.0},
        {-0.005, 2, -0.01},
        {-0.0, 2, 0.0},
        {-0.04, 1, 0.0},
        {-17.25, 1, -17.3},
        {-0.4, 0, 0.0},
        {-0.5, 0, -1.0},
        {123456789012.345, 2, 123456789012.35},
        {45678901234567.89, 2, 45678901234567.89},
        {98765432109876.5, 0, 98765432109877.0},
        {-98765432109876.5, 0, -98765432109877.0},
        {0x1p53 + 2, 2, 0x1p53 + 2},
        // Beyond any figure of a reply, which a reading of the text would make 0.
        {2.5e15 + 0.5, 2, 2.5e15 + 0.5},
        {-7.25e17, 0, -7.25e17},
    };
    for (const auto& [value, decimals, expected] : cases) {
        const double rounded = RoundAsShown(value, decimals);
        EXPECT_EQ(rounded, expected) << FormatDecimals(value, 20) << " at " << decimals;
        EXPECT_FALSE(std::signbit(rounded) && rounded == 0) << value;
    }
    // Against the text itself, bit for bit, over every scale of a figure and every number of decimals shown, while a
    // unit of the last decimal is no finer than a step between two doubles.
    std::mt19937_64 random(53);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    for (int count = 0; count < 200'000; ++count) {
        const int decimals = static_cast<int>(random() % 4);
        const double value = std::ldexp(mantissa(random), static_cast<int>(random() % 53) - 10);
        if (std::fabs(value) * std::pow(10, decimals) >= 0x1p53)
            continue;
        const double read = ToDouble(FormatDecimals(value, decimals));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundAsShown(value, decimals)), std::bit_cast<std::uint64_t>(read))
            << FormatDecimals(value, 20) << " at " << decimals;
    }
}

TEST(Format, ConvertsByTypeAndCopiesWhatDoesNotFit)
{
    EXPECT_EQ(Format("%d %ld %05d%% %s", kMin, 5'000'000'000, 42, CString("台積電")),
              "-9223372036854775808 5000000000 00042% 台積電");
    EXPECT_EQ(Format("%d %.1f", 7.9, 3), "7 3.0");
    EXPECT_EQ(Format("%s %d %n %d", 1, "text", 2), "%s %d %n %d");
    EXPECT_EQ(Format("%s", "%s%n"), "%s%n");
    EXPECT_EQ(Format("100%"), "100%");
}

TEST(Numbers, EveryTextHasAValue)
{
    // A figure is read whole and cut to a whole number as atoi would cut a sound one; anything else is 0.
    const std::pair<const char*, std::int64_t> integers[] = {{"", 0},
                                                             {" +12 ", 12},
                                                             {"1,234", 1234},
                                                             {"1.5e+03", 1500},
                                                             {"-7.9", -7},
                                                             {"12張", 0},
                                                             {"+-1", 0},
                                                             {"0x10", 0},
                                                             {"9007199254740993", 9007199254740993},
                                                             {"99999999999999999999", kMax},
                                                             {"-99999999999999999999", kMin}};
    for (const auto& [text, expected] : integers)
        EXPECT_EQ(ToInt64(text), expected) << text;
    // Short digits alone are read in place, longer ones as figures: each is the number that it writes.
    std::mt19937_64 random(47);
    for (int count = 0; count < 20'000; ++count) {
        std::string digits(random() % 12 + 1, '0');
        for (char& digit : digits)
            digit = static_cast<char>('0' + random() % 10);
        std::int64_t expected = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), expected);
        EXPECT_EQ(ToInt64(digits), expected) << digits;
        EXPECT_EQ(ToInt64(" " + digits), expected) << digits;
    }
    EXPECT_EQ(ToInt("4294967297"), std::numeric_limits<int>::max());
    EXPECT_EQ(ToDouble(" -1,234.5 "), -1234.5);
    for (const char* text : {"", "-", "-12.5%", "nan", "-inf", "1e18", "1e999"})
        EXPECT_EQ(ToDouble(text), 0) << text;
}

TEST(Numbers, ArithmeticSaturates)
{
    EXPECT_EQ(TruncateToInt64(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt64(0x1p63), kMax);
    EXPECT_EQ(RoundToInt64(-HUGE_VAL), kMin);
    EXPECT_EQ(RoundToInt64(-2.5), -3);
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatingSubtract(0, kMin), kMax);
    EXPECT_EQ(SaturatingMultiply(kMin, -1), kMax);
    EXPECT_EQ(SaturatingMultiply(kMax, -2), kMin);
}

} // namespace
