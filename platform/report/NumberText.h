// How the grid's number cells write and read their values.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string_view>

inline constexpr int kMostCellDecimals = 6;

// With the decimals that the value needs, but no fewer than given.
CString FormatCellNumber(double value, int leastDecimals = 0);

// The figure that a cell's caption starts with, for sorting only: "500股" sorts as 500 and "18.4%" as 18.4, "-" and
// text as 0. Whether a reply's figure is sound is decided where the reply is read, not here.
double CaptionSortValue(std::string_view caption);

// What a user typed: digits, in groups of three or ungrouped, and at most that many decimals. Nothing for any other
// text, since a guess at "1,5" or "-5" could become an order.
std::optional<double> ParseTypedNumber(const CString& text, int mostDecimals);
