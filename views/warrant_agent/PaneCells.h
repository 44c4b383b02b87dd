// The cells that the rows of the agent's buy and sell panes make alike. Both rows hold the `book` of their symbol,
// their `order`, their tab's kind and whether they are a stock future.
#pragma once

#include "platform/report/ColumnTable.h"
#include "platform/report/EditItems.h"
#include "views/warrant_common/QuoteCells.h"

inline CellItem PaneTextCell(CString text)
{
    return TextItem(std::move(text));
}

// In the colour of the day's change.
template <class Row>
CellItem ChangeColouredCell(CString text, const Row& row)
{
    CellItem cell = TextItem(std::move(text));
    cell->SetTextColor(ChangeColor(row.book.change));
    return cell;
}

template <class Row>
CellItem BookBidVolumeCell(const Row& row, int level)
{
    return PaneTextCell(QuoteText(row.book.bids[static_cast<size_t>(level)].volume));
}

template <class Row>
CellItem BookAskVolumeCell(const Row& row, int level)
{
    return PaneTextCell(QuoteText(row.book.asks[static_cast<size_t>(level)].volume));
}

inline constexpr int kOrderPriceDecimals = 2;

// The two cells that edit mode lets the user type in.
template <class Row>
CellItem OrderPriceCell(const Row& row)
{
    auto cell = std::make_unique<CQvtRecItemEdit>(row.order.price);
    cell->SetDP(kOrderPriceDecimals);
    return cell;
}
// Either of them, empty, for a row that has nothing to show in it.
inline CellItem EmptyEditCell(int decimals)
{
    auto cell = std::make_unique<CQvtRecItemEdit>();
    cell->SetDP(decimals);
    return cell;
}
inline CellItem TradingUnitsCell(int units)
{
    auto cell = std::make_unique<CQvtRecItemEdit>(units);
    cell->SetDP(0);
    return cell;
}

// Tabs of kinds 1 and 3 trade calls.
template <class Row>
CString RowKindText(const Row& row)
{
    if (row.IsFuture())
        return "股期";
    return row.tabKind == 1 || row.tabKind == 3 ? "認購" : "認售";
}
