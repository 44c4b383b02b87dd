// The cells of the open-interest grid: one row a position, and a second for the second leg of a two-leg position.
#pragma once

#include "framework/report/ViewVirtualReport.h"
#include "platform/report/ColumnTable.h"
#include "platform/trade/OrderUtil.h"
#include "views/futopt/OpenInterest.h"

#include <span>

// One row of the grid, as its cells see it.
struct PositionRow
{
    const OpenInterestRecord& record;
    RowKind kind;
    bool checked;
    double livePrice;      // of the row's own leg; 0 when unknown
    double profit;         // of the whole position, unrounded
    int decimals;          // of the row's prices; kUnsetDecimals when unknown
    bool optionsPositions; // as the exchange counts them: closed whole, at the price that it gives

    bool IsSecondLeg() const { return kind == RowKind::SecondLeg; }
    int Closable() const
    {
        if (optionsPositions)
            return record.quantity;
        return ClosableQuantity(COrderUtil::Transform(record.side), record.quantity, record.day);
    }
};

using PositionColumn = VirtualColumn<PositionRow, EntrySortKey>;

std::span<const PositionColumn> PositionColumns();

// The cells that the screen acts on or hides.
extern const int kPositionCheckItem;
extern const int kPositionCloseItem;
extern const int kPositionOpenDateItem;
extern const int kPositionOptionsCountItem;
extern const int kPositionOptionsCount2Item;
// The export leaves out the check boxes and the buttons.
extern const int kFirstExportedPositionItem;
