// The grid of the day's orders: its columns, and what an order shows in each and sorts by.
#pragma once

#include "framework/report/ViewVirtualReport.h"

namespace OrderGrid {

enum Item
{
    SequenceItem,
    CheckItem,
    ActionsItem,
    AccountItem,
    StatusItem,
    TimeItem,
    KindItem,
    SideItem,
    SymbolItem,
    VolumeItem,
    PriceItem,
    CancelledItem,
    MatchedItem,
    MatchPriceItem,
    OffsetItem,
    ConditionItem,
    OrderNoItem,
    BrokerItem,
    SourceItem,
    UpdateTimeItem,
    DetailItem,
    EstimateItem,
    NetAmountItem
};

std::span<const ColumnLook> GetColumns();

// Any cell but the row's number and its check box, which are the view's. The host may be null.
CellMetrics MakeCell(const COrder& order, RowKind kind, int item, CQvtViewInterface* host);

EntrySortKey MakeSortKey(const COrder& order, int item);

} // namespace OrderGrid
