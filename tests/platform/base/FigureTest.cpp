#include "platform/base/Figure.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using Kind = FigureText::Kind;

TEST(Figure, IsReadWholeOrNotAtAll)
{
    const std::tuple<const char*, Kind, double> cases[] = {
        {"1234", Kind::Value, 1234},
        {" -1,234,567.25 ", Kind::Value, -1234567.25},
        {"+186,400.00", Kind::Value, 186400},
        {"1.5e+03", Kind::Value, 1500},
        {"3e+05", Kind::Value, 300000},
        {"2.5E-1", Kind::Value, 0.25},
        {".5", Kind::Value, 0.5},
        {"12.", Kind::Value, 12},
        {"-0", Kind::Value, 0},
        {"999999999999999.9", Kind::Value, 999999999999999.9},
        {"", Kind::NoValue, 0},
        {"   ", Kind::NoValue, 0},
        {"--", Kind::NoValue, 0},
        {"-", Kind::NoValue, 0},
        // Damage: trailing text, other notations, groups that are not of three, sizes no reply holds.
        {"1201abc", Kind::Unreadable, 0},
        {"12 34", Kind::Unreadable, 0},
        {"1,2345", Kind::Unreadable, 0},
        {"12,34", Kind::Unreadable, 0},
        {"1234,567", Kind::Unreadable, 0},
        {",123", Kind::Unreadable, 0},
        {"1,234,", Kind::Unreadable, 0},
        {"1,234.5,6", Kind::Unreadable, 0},
        {"0x4B1", Kind::Unreadable, 0},
        {"NaN", Kind::Unreadable, 0},
        {"inf", Kind::Unreadable, 0},
        {"-infinity", Kind::Unreadable, 0},
        {"1e308", Kind::Unreadable, 0},
        {"1e999", Kind::Unreadable, 0},
        {"1e15", Kind::Unreadable, 0},
        {"9223372036854775807", Kind::Unreadable, 0},
        {"1e", Kind::Unreadable, 0},
        {"e5", Kind::Unreadable, 0},
        {".", Kind::Unreadable, 0},
        {"+-1", Kind::Unreadable, 0},
        {"--5", Kind::Unreadable, 0},
        {"12%", Kind::Unreadable, 0},
        {"１２", Kind::Unreadable, 0},
    };
    for (const auto& [text, kind, value] : cases) {
        const FigureText figure = ReadFigure(text);
        EXPECT_EQ(figure.kind, kind) << text;
        EXPECT_EQ(figure.value, value) << text;
    }
}

TEST(Figure, KeepsWholeDigitsExactlyAndCutsTheFraction)
{
    EXPECT_EQ(ReadFigure("999,999,999,999,999").whole, 999999999999999);
    EXPECT_TRUE(ReadFigure("1,201").integral);
    EXPECT_EQ(ReadFigure("-12.9").whole, -12);
    EXPECT_FALSE(ReadFigure("-12.9").integral);
    EXPECT_EQ(ReadFigure("1.2e3").whole, 1200);
    EXPECT_FALSE(ReadFigure("1.2e3").integral);
}

// Digit for digit, so that a figure kept as text loses nothing of what the server wrote.
TEST(Figure, IsWrittenOutWithoutItsExponent)
{
    const std::pair<const char*, const char*> written[] = {
        {"1.5e+03", "1500"},  {"2.385e+04", "23850"}, {"-1.2345e+03", "-1234.5"}, {"4.830e+01", "48.30"},
        {"1.5e-02", "0.015"}, {"0e+00", "0"},         {" 3E5 ", "300000"},        {"1,234.5e+01", "12345"},
        {"0.05e+01", "0.5"},  {"+7.25E0", "7.25"},    {"12.5e-1", "1.25"},
    };
    for (const auto& [figure, plain] : written)
        EXPECT_EQ(WithoutExponent(figure), std::optional<std::string>(plain)) << figure;
    for (const char* other : {"1500", "48.30", "", "1e999", "1e+"})
        EXPECT_EQ(WithoutExponent(other), std::nullopt) << other;
}

// Most figures are read by a quick way of their own; whichever way a text takes, it must give the double that a full
// decimal conversion gives, to the bit (the sign of a zero too), and the whole part that it writes.
TEST(Figure, ReadsAsAFullConversionToTheLastBit)
{
    constexpr int kTexts = 200'000;
    constexpr int kMostDigits = 17; // past the quick way's fifteen
    std::mt19937_64 random(47);
    for (int count = 0; count < kTexts; ++count) {
        const int digits = static_cast<int>(random() % kMostDigits) + 1;
        const int point = static_cast<int>(random() % (digits + 1)); // digits before the point; none or all: no point
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int digit = 0; digit < digits; ++digit) {
            if (digit == point && point > 0)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const FigureText figure = ReadFigure(text);
        if (std::fabs(expected) >= kLargestReplyFigure) {
            EXPECT_EQ(figure.kind, Kind::Unreadable) << text;
            continue;
        }
        ASSERT_EQ(figure.kind, Kind::Value) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(figure.value), std::bit_cast<std::uint64_t>(expected)) << text;
        const bool integral = text.find('.') == std::string::npos;
        EXPECT_EQ(figure.integral, integral) << text;
        std::int64_t whole = 0;
        if (integral)
            std::from_chars(text.data(), text.data() + text.size(), whole);
        else
            whole = static_cast<std::int64_t>(std::trunc(expected));
        EXPECT_EQ(figure.whole, whole) << text;
    }
}

} // namespace
