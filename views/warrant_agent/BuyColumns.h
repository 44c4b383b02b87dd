// The column table of the warrant agent's buy pane, which both its grids share: one entry a column, in the order
// that the grids show them, and the cells of it that the pane reads and writes.
#pragma once

#include "platform/report/ColumnTable.h"
#include "views/warrant_agent/BuyRows.h"

#include <span>

std::span<const RecordColumn<BuyRow>> BuyColumns();

// The tick, and the two cells that edit mode lets the user type in.
inline constexpr int kBuyCheckItem = 0;
extern const int kBuyPriceItem;
extern const int kBuyUnitsItem;

// A figure of the pane, at two decimals.
CString BuyDecimals2(double value);
