#include "platform/base/FigureValue.h"

#include "platform/base/Figure.h"
#include "platform/base/Numbers.h"

#include <string>

namespace {

// The text's figure, read once: a reply has a few in every row. A text that is no figure marks the reply as ToDouble
// marks it.
FigureText ReadGivenFigure(std::string_view text)
{
    const FigureText figure = ReadFigure(text);
    if (figure.IsUnreadable())
        ToDouble(text);
    return figure;
}

} // namespace

std::optional<double> ToFigure(std::string_view text)
{
    const FigureText figure = ReadGivenFigure(text);
    return figure.HasValue() ? std::optional(figure.value) : std::nullopt;
}

// The whole of a figure that has a value is what ToInt64 reads from it.
std::optional<std::int64_t> ToWholeFigure(std::string_view text)
{
    const FigureText figure = ReadGivenFigure(text);
    return figure.HasValue() ? std::optional(figure.whole) : std::nullopt;
}

std::optional<std::int64_t> GivenWholeSum(std::string_view first, std::string_view second)
{
    const std::optional<std::int64_t> one = ToWholeFigure(first);
    const std::optional<std::int64_t> other = ToWholeFigure(second);
    if (!one && !other)
        return std::nullopt;
    return SaturatingAdd(one.value_or(0), other.value_or(0));
}

std::string FigureAsWritten(std::string_view text)
{
    return ToFigure(text) ? std::string(text) : std::string();
}

std::optional<int> ToIntFigure(std::string_view text)
{
    if (!ReadFigure(text).HasValue()) {
        ToInt64(text);
        return std::nullopt;
    }
    return ToInt(text);
}
