// printf-style formatting that is type-safe and ignores the user's locale.
#pragma once

#include "platform/base/Types.h"

#include <initializer_list>
#include <string_view>
#include <type_traits>

// One argument of Format: a whole number (enums and characters included), a real number or a text.
struct FormatArgument
{
    enum class Kind
    {
        Integer,
        Real,
        Text
    };

    template <class T>
    FormatArgument(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            kind = Kind::Real;
            real = value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            kind = Kind::Integer;
            integer = static_cast<std::int64_t>(value);
        } else {
            text = value;
        }
    }

    Kind kind = Kind::Text;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

CString FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

// "%d" takes any integer up to 64 bits and "%s" a CString. "%f" rounds an exact half away from zero, as a
// statement does, and never prints "-0". A conversion without a fitting argument is copied as it stands.
template <class... Arguments>
CString Format(std::string_view format, const Arguments&... arguments)
{
    return FormatArguments(format, {FormatArgument(arguments)...});
}

// The value with that many decimals; as "%f" when decimals is negative.
CString FormatDecimals(double value, int decimals);

// The number that FormatDecimals writes with 0 to kMaxRoundedDecimals decimals, worked out on the number itself: an
// exact half away from zero, anything else to its nearest, never a negative zero. So a figure is coloured, compared or
// added up as it is shown. Unlike a reading of the text it also keeps a value beyond any figure of a reply, and an
// infinity or not-a-number stays as it is.
inline constexpr int kMaxRoundedDecimals = 15;
double RoundAsShown(double value, int decimals);
