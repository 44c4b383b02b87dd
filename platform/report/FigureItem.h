// The cell of a figure that may have no value.
#pragma once

#include "platform/report/ColumnTable.h"

#include <optional>

// Empty for a figure without a value; otherwise as NumberItem writes the figure.
inline CellItem NumberItem(std::optional<double> value, const char* format = nullptr)
{
    return value ? NumberItem(*value, format) : TextItem({});
}
