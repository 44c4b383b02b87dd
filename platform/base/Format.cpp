#include "platform/base/Format.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/printf.h>
#include <limits>
#include <optional>

namespace {

constexpr int kDefaultDecimals = 6;
constexpr int kMaxDecimals = 30;

// A value lies exactly between two results when it is an odd multiple of 2^-(decimals + 1).
double BreakTieAwayFromZero(double value, int decimals)
{
    const bool tie = std::fmod(std::ldexp(std::fabs(value), decimals + 1), 2.0) == 1.0;
    return tie ? std::nextafter(value, std::copysign(HUGE_VAL, value)) : value;
}

// A whole value below this is a whole int64 exactly.
constexpr double kExactWholes = 0x1p53;

// The text of a whole value under a conversion without flags or width, such as "%.2f": its digits, and zeros after
// the point. An amount is most often whole, and this is the text that the full conversion gives it, at a fraction of
// its cost; no tie can arise, and a negative zero is 0.
std::optional<CString> FormatWhole(const CString& conversion, double value, int decimals)
{
    const bool plain =
        conversion.starts_with('%') && conversion.ends_with('f') &&
        (conversion.size() == 2 || (conversion[1] == '.' && std::all_of(conversion.begin() + 2, conversion.end() - 1,
                                                                        [](char c) { return c >= '0' && c <= '9'; })));
    if (!plain || !(std::fabs(value) < kExactWholes) || std::trunc(value) != value)
        return std::nullopt;
    // The digits10 of an int64 and one more digit, and a sign.
    constexpr std::size_t kMostWholeChars = std::numeric_limits<std::int64_t>::digits10 + 2;
    std::array<char, kMostWholeChars> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int64_t>(value)).ptr;
    CString text(digits.data(), end);
    if (decimals > 0)
        text.append(".").append(static_cast<std::size_t>(decimals), '0');
    return text;
}

CString FormatFixed(const CString& conversion, double value)
{
    const size_t point = conversion.find('.');
    int decimals = kDefaultDecimals;
    if (point != CString::npos) {
        // The precision is the digits after the point, up to the conversion's letter; none is 0.
        decimals = 0;
        std::from_chars(conversion.data() + point + 1, conversion.data() + conversion.size(), decimals);
    }
    if (std::optional<CString> whole = FormatWhole(conversion, value, decimals))
        return *std::move(whole);
    value = BreakTieAwayFromZero(value, decimals);
    const CString text = fmt::sprintf(conversion, value);
    const bool negativeZero = std::signbit(value) && text.find_first_not_of("-0. ") == CString::npos;
    return negativeZero ? fmt::sprintf(conversion, 0.0) : text;
}

std::optional<CString> Convert(const CString& flags, char type, const FormatArgument& argument)
{
    using Kind = FormatArgument::Kind;
    if (argument.kind == Kind::Text) {
        if (type != 's')
            return std::nullopt;
        return flags == "%" ? CString(argument.text) : fmt::sprintf(flags + type, argument.text);
    }
    const bool isReal = argument.kind == Kind::Real;
    const double real = isReal ? argument.real : static_cast<double>(argument.integer);
    const std::int64_t integer = isReal ? TruncateToInt64(argument.real) : argument.integer;
    switch (type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        return fmt::sprintf(flags + "ll" + type, integer);
    case 'c':
        return CString(1, static_cast<char>(integer));
    case 'f':
        return FormatFixed(flags + type, real);
    case 'e':
    case 'g':
        return fmt::sprintf(flags + type, real);
    default:
        return std::nullopt;
    }
}

} // namespace

CString FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    CString result;
    const FormatArgument* next = arguments.begin();
    for (size_t start = format.find('%'); start != format.npos; start = format.find('%')) {
        const size_t flagsEnd = format.find_first_not_of("-+ #0123456789.", start + 1);
        const size_t type = format.find_first_not_of("lh", flagsEnd);
        if (type == format.npos)
            break;
        std::optional<CString> converted;
        if (format[type] == '%')
            converted = "%";
        else if (next != arguments.end())
            converted = Convert(CString(format.substr(start, flagsEnd - start)), format[type], *next++);
        result += format.substr(0, converted ? start : type + 1);
        result += converted.value_or(CString());
        format.remove_prefix(type + 1);
    }
    return result += format;
}

double RoundAsShown(double value, int decimals)
{
    // Below this many units of the last decimal, a count of them is a whole double; from it on, a double is already
    // closer to its rounded figure than to any other double.
    constexpr double kExactUnits = 0x1p53;
    constexpr double kHalf = 0.5;
    static constexpr auto kScales = [] {
        std::array<double, kMaxRoundedDecimals + 1> scales{};
        double scale = 1;
        for (double& each : scales) {
            each = scale;
            scale *= 10;
        }
        return scales;
    }();
    const double scale = kScales[static_cast<std::size_t>(std::clamp(decimals, 0, kMaxRoundedDecimals))];
    const double magnitude = std::fabs(value);
    const double units = magnitude * scale;
    if (!std::isfinite(units) || units >= kExactUnits)
        return value;
    // magnitude * scale is units + error exactly, so the part of a unit past the whole ones is judged without rounding.
    const double error = std::fma(magnitude, scale, -units);
    double whole = std::floor(units);
    if ((units - whole - kHalf) + error >= 0)
        ++whole;
    return whole == 0 ? 0.0 : std::copysign(whole / scale, value);
}

CString FormatDecimals(double value, int decimals)
{
    return FormatFixed(decimals < 0 ? "%f" : "%." + std::to_string(std::min(decimals, kMaxDecimals)) + "f", value);
}
