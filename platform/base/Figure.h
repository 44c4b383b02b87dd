// The one reader of a figure written as text: a reply's quantity, price, amount or rate is read whole, or not at all.
// A figure read by its leading digits ("1,234" as 1, "12abc" as 12) is worse for a trader than no figure, so any text
// that is not a whole figure is told apart from one, and from a field that has no value.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// No price, amount or quantity of a reply comes near it; a larger one is damage, even where it would still compute.
// It also keeps sums over a reply within 64 bits.
inline constexpr double kLargestReplyFigure = 1e15;

struct FigureText
{
    enum class Kind
    {
        Value,
        NoValue,   // empty, blanks or dashes alone: the field says nothing, which is no damage
        Unreadable // anything else that is not a whole figure
    };

    Kind kind = Kind::NoValue;
    double value = 0;       // 0 unless there is a value
    std::int64_t whole = 0; // the value without its fraction, as a whole-number reading keeps it; exact for digits
    bool integral = false;  // written without a fraction or an exponent

    bool HasValue() const { return kind == Kind::Value; }
    bool IsUnreadable() const { return kind == Kind::Unreadable; }
};

namespace FigureReading {

// Digits that a double holds exactly, and the powers of ten up to them: a quotient of two exact doubles is rounded
// once, so such a figure reads to the same double as a full conversion gives.
inline constexpr std::size_t kExactDigits = 15;
inline constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A figure as most replies write it, "-1234" or "1234.50": digits, and a point with digits after them, at most
// kExactDigits in all, with nothing around them. Read without a copy or a full conversion, and inline where it is
// asked, since a long reply has a few in every row and each is read where it is checked and where it is taken;
// nothing for any other text, blanks around it too, which takes the full way.
inline std::optional<FigureText> ReadPlainFigure(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+'))
        ++at;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    const auto readDigits = [&] {
        const std::size_t start = at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            digits = digits * 10 + static_cast<unsigned>(text[at] - '0');
        count += at - start;
        return at - start;
    };
    if (readDigits() == 0 || count > kExactDigits)
        return std::nullopt;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = readDigits();
        if (fraction == 0)
            return std::nullopt;
    }
    if (at != text.size() || count > kExactDigits)
        return std::nullopt;
    // A whole figure, as most of a reply's are, needs no division.
    const double magnitude =
        fraction == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / kPowersOfTen[fraction];
    FigureText figure{.kind = FigureText::Kind::Value, .value = negative ? -magnitude : magnitude};
    figure.integral = fraction == 0;
    if (figure.integral)
        figure.whole = negative ? -static_cast<std::int64_t>(digits) : static_cast<std::int64_t>(digits);
    else
        figure.whole = static_cast<std::int64_t>(std::trunc(figure.value));
    return figure;
}

// Every other spelling: blanks, group marks, an exponent, more digits, or none.
FigureText ReadFigureInFull(std::string_view text);

} // namespace FigureReading

// Reads an optional sign, digits with or without their thousands grouped by commas ("1,234,567.5"), an optional
// decimal part and an optional exponent, with blanks around it allowed. Hex, NaN, infinities, trailing text, digit
// groups that are not of three, and magnitudes of kLargestReplyFigure and more are unreadable. The user's locale plays
// no part.
inline FigureText ReadFigure(std::string_view text)
{
    if (const std::optional<FigureText> plain = FigureReading::ReadPlainFigure(text))
        return *plain;
    return FigureReading::ReadFigureInFull(text);
}

// A sound figure written with an exponent, written out with its point moved instead ("-1.2345e+03" is "-1234.5",
// "1.5e-02" is "0.015"), digit for digit, so that a figure kept as the server words it is shown as every other one
// is; its thousands lose their marks. Nothing for a text without an exponent, or with one too large to write out.
std::optional<std::string> WithoutExponent(std::string_view figure);
