// The columns of the warrant-by-stock sell pane, in the two generations' orders, with the cells that the user ticks
// and types in.
#pragma once

#include "platform/report/ColumnTable.h"
#include "views/warrant_common/PaneRecord.h"
#include "views/warrant_stock/SellRows.h"

#include <span>

namespace warr_stock {

// The type of a tab that sells puts; any other sells calls.
inline constexpr int kSellPuts = 4;

// The first generation's columns, and the second's, which has no threshold reference and shows whether its order is
// immediate-or-cancel.
std::span<const RecordColumn<StockSellRow>> SellColumns();
std::span<const RecordColumn<StockSellRow>> SecondSellColumns();

// The items are the same in both.
extern const int kSellCheckItem;
extern const int kSellPriceItem;
extern const int kSellLotsItem;
extern const int kSellReferenceItem; // the first generation's only

extern const PaneItems kSellItems;
extern const PaneItems kSecondSellItems;

} // namespace warr_stock
