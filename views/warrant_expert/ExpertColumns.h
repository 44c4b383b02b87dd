// The column tables of the expert buy and sell tabs: one entry a column, in the order that the grids show them, and
// the cells of them that a tab reads and writes.
#pragma once

#include "platform/report/ColumnTable.h"
#include "views/warrant_common/PaneRecord.h"
#include "views/warrant_expert/ExpertRows.h"

#include <span>

// Buying shows the amount of each row and the book's nearest bid; selling the holding and what it leaves.
std::span<const RecordColumn<ExpertRow>> ExpertBuyColumns();
std::span<const RecordColumn<ExpertRow>> ExpertSellColumns();

// Where a side's table has the cells that the tab reads and writes, and the cell that its rows sort by.
PaneItems ExpertPaneItems(std::span<const RecordColumn<ExpertRow>> columns);
int ExpertSortItem(std::span<const RecordColumn<ExpertRow>> columns);
