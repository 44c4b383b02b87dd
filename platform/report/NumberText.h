// How the grid's number cells write and read their values.
#pragma once

#include "platform/base/Types.h"

#include <optional>

inline constexpr int kMostCellDecimals = 6;

// With the decimals that the value needs, but no fewer than given.
CString FormatCellNumber(double value, int leastDecimals = 0);

// What a user typed: digits, in groups of three or ungrouped, and at most that many decimals. Nothing for any other
// text, since a guess at "1,5" or "-5" could become an order.
std::optional<double> ParseTypedNumber(const CString& text, int mostDecimals);
