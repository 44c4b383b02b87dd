// The cell of a figure that may have no value.
#pragma once

#include "platform/report/ColumnTable.h"

#include <cstdint>
#include <optional>

// Empty for a figure without a value; otherwise as NumberItem writes the figure.
inline CellItem NumberItem(std::optional<double> value, const char* format = nullptr)
{
    return value ? NumberItem(*value, format) : TextItem({});
}

// A whole figure, such as a quantity: empty without a value.
inline CellItem NumberItem(std::optional<std::int64_t> value)
{
    return value ? NumberItem(static_cast<double>(*value)) : TextItem({});
}
