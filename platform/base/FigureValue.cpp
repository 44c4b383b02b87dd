#include "platform/base/FigureValue.h"

#include "platform/base/Figure.h"
#include "platform/base/Numbers.h"

#include <string>

std::optional<double> ToFigure(std::string_view text)
{
    if (!ReadFigure(text).HasValue()) {
        ToDouble(text); // which marks a reply with a text that is no figure
        return std::nullopt;
    }
    return ToDouble(text);
}

std::optional<std::int64_t> ToWholeFigure(std::string_view text)
{
    if (!ReadFigure(text).HasValue()) {
        ToInt64(text);
        return std::nullopt;
    }
    return ToInt64(text);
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
