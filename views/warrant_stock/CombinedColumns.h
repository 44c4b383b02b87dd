// The column table of the second generation's warrant-by-stock pane, whose one grid lists buy and sell rows alike:
// one entry a column, in the order that the grid shows them, and the cells of it that the pane reads and writes.
#pragma once

#include "platform/report/ColumnTable.h"
#include "views/warrant_stock/CombinedRows.h"

#include <span>

std::span<const RecordColumn<warr_stock::CombinedRow>> CombinedColumns();

// The tick, and the two cells that the user may type in.
extern const int kCombinedCheckItem;
extern const int kCombinedPriceItem;
extern const int kCombinedLotsItem;
