/*
 * Reads the spellings of a figure that the inline reader leaves, and writes out figures that have
 * an exponent. ReadFigureInFull walks the text once, copying sign, digits, point and exponent
 * without group marks into a string, and converts that only if the walk reached the end of the
 * text. WithoutExponent never converts to a double: it moves the point within the digits, so none
 * is rounded.
 */
#include "platform/base/Figure.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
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
    // No digits at all is accepted here, so that ".5" can go on to its fraction. "1,234,567"
    // yields 1234567, while "1234,567", "1,23" and ",5" are refused.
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

FigureText FigureReading::ReadFigureInFull(std::string_view text)
{
    text = TrimView(text);
    if (text.empty())
        return {};
    // The inline reader refuses blanks, so a figure such as " 12 " may turn out plain once
    // trimmed.
    if (const std::optional<FigureText> plain = ReadPlainFigure(text))
        return *plain;
    if (text.find_first_not_of('-') == std::string_view::npos)
        return {};

    std::string number; // the figure without its group marks, for the conversion
    std::size_t at = 0;
    // A plus sign is checked but not copied, because std::from_chars does not accept one in front.
    if (text[at] == '+' || text[at] == '-') {
        if (text[at] == '-')
            number += '-';
        ++at;
    }
    const std::size_t wholeStart = number.size();
    at = ReadWholePart(text, at, number);
    if (at == std::string_view::npos)
        return Unreadable();
    // Measured from behind the sign, so that a lone minus does not count as a digit.
    bool digits = number.size() > wholeStart;
    bool integral = true;
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not. Even "5."
    // counts as not integral.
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
    // The limit itself is refused, so "1e15" is unreadable, as is "1e400", which overflows the
    // conversion.
    if (std::from_chars(first, last, value).ec != std::errc() || !(std::fabs(value) < kLargestReplyFigure))
        return Unreadable();
    // A figure with a fraction or an exponent takes its whole part from the double: "1.5e3" gives
    // 1500, where an integer conversion would stop at the point with 1. The limit just checked
    // keeps the cast within 64 bits.
    FigureText figure{.kind = FigureText::Kind::Value, .value = value, .integral = integral};
    // Whole digits are kept exactly, where a double would round the last of sixteen.
    if (!integral || std::from_chars(first, last, figure.whole).ec != std::errc())
        figure.whole = static_cast<std::int64_t>(std::trunc(value));
    return figure;
}

std::optional<std::string> WithoutExponent(std::string_view figure)
{
    // Beyond it no sound figure needs to be written out.
    constexpr int kLargestShift = 32;
    figure = TrimView(figure);
    const std::size_t mark = figure.find_first_of("eE");
    if (mark == std::string_view::npos)
        return std::nullopt;
    // The integer conversion takes a minus sign but no plus, so the plus of "e+03" is removed
    // first.
    std::string_view exponentText = figure.substr(mark + 1);
    if (exponentText.starts_with('+'))
        exponentText.remove_prefix(1);
    int shift = 0;
    if (exponentText.empty() ||
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), shift).ptr !=
            exponentText.data() + exponentText.size() ||
        shift > kLargestShift || shift < -kLargestShift)
        return std::nullopt;

    std::string_view mantissa = figure.substr(0, mark);
    const bool negative = mantissa.starts_with('-');
    if (mantissa.starts_with('-') || mantissa.starts_with('+'))
        mantissa.remove_prefix(1);
    std::string digits;
    std::size_t whole = 0; // digits before the point
    bool point = false;
    for (const char c : mantissa) {
        if (IsDigit(c)) {
            digits += c;
            whole += point ? 0 : 1;
        } else if (c == '.') {
            point = true;
        } else if (c != kGroupMark) {
            return std::nullopt;
        }
    }
    // "1.2345e+03" has one whole digit and a shift of 3, so the point goes behind the fourth
    // digit: "1234.5". "1.5e3" also gives 4 and is padded to "1500". "1.5e-02" gives -1, so two
    // zeros go in front and the point behind the first: "0.015".
    const long placed = static_cast<long>(whole) + shift; // digits before the point once it has moved
    if (placed <= 0)
        digits.insert(0, static_cast<std::size_t>(1 - placed), '0');
    else if (static_cast<std::size_t>(placed) > digits.size())
        digits.append(static_cast<std::size_t>(placed) - digits.size(), '0');
    const std::size_t wholeDigits = placed <= 0 ? 1 : static_cast<std::size_t>(placed);
    if (wholeDigits < digits.size())
        digits.insert(wholeDigits, 1, '.');
    // Zeros in front go, but the last digit before the point stays: "0.5e1" passes through "05" to
    // "5", and "0.015" keeps its zero. Zeros at the end are kept, so "1.50e1" becomes "15.0".
    const std::size_t firstDigit = std::min(digits.find_first_not_of('0'), wholeDigits - 1);
    digits.erase(0, firstDigit);
    // The sign goes on last, since the positions above count digits only.
    if (negative)
        digits.insert(0, 1, '-');
    return digits;
}
