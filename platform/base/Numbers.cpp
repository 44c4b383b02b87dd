#include "platform/base/Numbers.h"

#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr double kImpossibleAmount = 1e18;

std::string_view SkipBlanksAndPlus(std::string_view text)
{
    text = TrimView(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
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
    const std::string_view number = SkipBlanksAndPlus(text);
    std::int64_t value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        NoteUnreadableReply("a number beyond its field", text);
        return number.starts_with('-') ? kMin : kMax;
    }
    return value;
}

double ToDouble(std::string_view text)
{
    const std::string_view number = SkipBlanksAndPlus(text);
    double value = 0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    // Written so that a NaN fails too.
    if (!(std::fabs(value) < kLargestReplyFigure) || error == std::errc::result_out_of_range)
        NoteUnreadableReply("not a finite figure", text);
    return std::fabs(value) < kImpossibleAmount ? value : 0;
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
