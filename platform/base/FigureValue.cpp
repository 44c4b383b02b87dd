#include "platform/base/FigureValue.h"

#include "platform/base/Figure.h"
#include "platform/base/Numbers.h"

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

std::optional<int> ToIntFigure(std::string_view text)
{
    if (!ReadFigure(text).HasValue()) {
        ToInt64(text);
        return std::nullopt;
    }
    return ToInt(text);
}
