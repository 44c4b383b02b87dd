// The column table of the warrant agent's sell pane, which both its grids share: one entry a column, in the order
// that the grids show them, and the cells of it that the pane reads and writes.
#pragma once

#include "platform/report/ColumnTable.h"
#include "views/warrant_agent/SellRow.h"

#include <span>

std::span<const RecordColumn<SellRow>> SellColumns();

// The tick, and the two cells that edit mode lets the user type in.
inline constexpr int kSellCheckItem = 0;
extern const int kSellPriceItem;
extern const int kSellLotsItem;
