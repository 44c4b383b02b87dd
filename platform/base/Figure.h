// The one reader of a figure written as text: a reply's quantity, price, amount or rate is read whole, or not at all.
// A figure read by its leading digits ("1,234" as 1, "12abc" as 12) is worse for a trader than no figure, so any text
// that is not a whole figure is told apart from one, and from a field that has no value.
#pragma once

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

// Reads an optional sign, digits with or without their thousands grouped by commas ("1,234,567.5"), an optional
// decimal part and an optional exponent, with blanks around it allowed. Hex, NaN, infinities, trailing text, digit
// groups that are not of three, and magnitudes of kLargestReplyFigure and more are unreadable. The user's locale plays
// no part.
FigureText ReadFigure(std::string_view text);

// A sound figure written with an exponent, written out with its point moved instead ("-1.2345e+03" is "-1234.5",
// "1.5e-02" is "0.015"), digit for digit, so that a figure kept as the server words it is shown as every other one
// is; its thousands lose their marks. Nothing for a text without an exponent, or with one too large to write out.
std::optional<std::string> WithoutExponent(std::string_view figure);
