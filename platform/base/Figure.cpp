#include "platform/base/Figure.h"

#include "platform/base/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr char kGroupMark = ',';
constexpr std::size_t kGroupDigits = 3;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of [text, end) from `at`, as many as there are.
std::size_t CountDigits(std::string_view text, std::size_t at)
{
    std::size_t count = 0;
    while (at + count < text.size() && IsDigit(text[at + count]))
        ++count;
    return count;
}

// Where the whole part ends, or npos when its grouping is wrong. The digits go to `digits` without the marks.
std::size_t ReadWholePart(std::string_view text, std::size_t at, std::string& digits)
{
    std::size_t count = CountDigits(text, at);
    digits.append(text.substr(at, count));
    at += count;
    if (at >= text.size() || text[at] != kGroupMark)
        return at;
    // Grouped: a first group of one to three digits, then groups of exactly three.
    if (count == 0 || count > kGroupDigits)
        return std::string_view::npos;
    while (at < text.size() && text[at] == kGroupMark) {
        count = CountDigits(text, at + 1);
        if (count != kGroupDigits)
            return std::string_view::npos;
        digits.append(text.substr(at + 1, count));
        at += 1 + count;
    }
    return at;
}

FigureText Unreadable()
{
    return {.kind = FigureText::Kind::Unreadable};
}

} // namespace

FigureText ReadFigure(std::string_view text)
{
    text = TrimView(text);
    if (text.find_first_not_of('-') == std::string_view::npos)
        return {};

    std::string number; // the figure without its group marks, for the conversion
    std::size_t at = 0;
    if (text[at] == '+' || text[at] == '-') {
        if (text[at] == '-')
            number += '-';
        ++at;
    }
    const std::size_t wholeStart = number.size();
    at = ReadWholePart(text, at, number);
    if (at == std::string_view::npos)
        return Unreadable();
    bool digits = number.size() > wholeStart;
    bool integral = true;
    if (at < text.size() && text[at] == '.') {
        const std::size_t count = CountDigits(text, at + 1);
        number.append(text.substr(at, 1 + count));
        digits = digits || count > 0;
        integral = false;
        at += 1 + count;
    }
    if (!digits)
        return Unreadable();
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t count = CountDigits(text, exponent);
        if (count == 0)
            return Unreadable();
        number.append(text.substr(at, exponent + count - at));
        integral = false;
        at = exponent + count;
    }
    if (at != text.size())
        return Unreadable();

    const char* const first = number.data();
    const char* const last = first + number.size();
    double value = 0;
    if (std::from_chars(first, last, value).ec != std::errc() || !(std::fabs(value) < kLargestReplyFigure))
        return Unreadable();
    FigureText figure{.kind = FigureText::Kind::Value, .value = value, .integral = integral};
    // Whole digits are kept exactly, where a double would round the last of sixteen.
    if (!integral || std::from_chars(first, last, figure.whole).ec != std::errc())
        figure.whole = static_cast<std::int64_t>(std::trunc(value));
    return figure;
}
