#include "platform/base/Numbers.h"

#include "platform/base/Figure.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The figure that the text holds whole, or none; while a reply is read, a text that holds none marks it.
FigureText ReadWhole(std::string_view text)
{
    FigureText figure = ReadFigure(text);
    if (figure.IsUnreadable())
        NoteUnreadableReply("not a figure", text);
    return figure;
}

} // namespace

int ToInt(std::string_view text)
{
    const std::int64_t value = ToInt64(text);
    const int clamped = ClampToInt(value);
    if (clamped != value)
        NoteUnreadableReply("a number beyond its field", text);
    return clamped;
}

std::int64_t ToInt64(std::string_view text)
{
    // A code or a count of a few digits alone is read in place, as a long reply has several in every row; it is the
    // whole number that its figure's reading gives.
    constexpr std::size_t kQuickDigits = 9;
    if (!text.empty() && text.size() <= kQuickDigits &&
        std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t value = 0;
        for (const char c : text)
            value = value * 10 + (c - '0');
        return value;
    }
    const FigureText figure = ReadWhole(text);
    if (figure.HasValue())
        return figure.whole;
    // Whole digits beyond any figure of a reply still read exactly outside one, as a serial number may be that long.
    const std::string_view digits = TrimView(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (end == digits.data() + digits.size() && error == std::errc())
        return value;
    if (error == std::errc::result_out_of_range && end == digits.data() + digits.size())
        return digits.starts_with('-') ? kMin : kMax;
    return 0;
}

double ToDouble(std::string_view text)
{
    return ReadWhole(text).value;
}

std::int64_t TruncateToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(kMax))
        return kMax;
    return value <= static_cast<double>(kMin) ? kMin : static_cast<std::int64_t>(value);
}

std::int64_t RoundToInt64(double value)
{
    return TruncateToInt64(std::round(value));
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t SaturatingAdd(std::int64_t left, std::int64_t right)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(left, right, &sum) ? (right < 0 ? kMin : kMax) : sum;
}

std::int64_t SaturatingSubtract(std::int64_t left, std::int64_t right)
{
    std::int64_t difference = 0;
    return __builtin_sub_overflow(left, right, &difference) ? (right < 0 ? kMax : kMin) : difference;
}

std::int64_t SaturatingMultiply(std::int64_t left, std::int64_t right)
{
    std::int64_t product = 0;
    return __builtin_mul_overflow(left, right, &product) ? ((left < 0) != (right < 0) ? kMin : kMax) : product;
}
