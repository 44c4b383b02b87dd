// A row of the holding screen, and the columns that show it.
#pragma once

#include "framework/report/ViewTitleReport.h"
#include "platform/report/ColumnTable.h"
#include "views/tw_holdings/Holdings.h"

// The cells that the view and its links name; the table places them.
namespace HoldingCell {
CellItem Symbol(const Holding& holding);
CellItem SellButton(const Holding& holding); // hidden: the links have taken its place
CellItem Underlying(const Holding& holding);
CellItem CashYesterday(const Holding& holding);
CellItem CashBuyOrdered(const Holding& holding);
CellItem CashBought(const Holding& holding);
CellItem CashSellOrdered(const Holding& holding);
CellItem CashSold(const Holding& holding);
CellItem CashOrderable(const Holding& holding);
CellItem CashToday(const Holding& holding);
CellItem BorrowedSellable(const Holding& holding);
CellItem Transferred(const Holding& holding);
CellItem Earmarked(const Holding& holding);
CellItem SellFirstSellable(const Holding& holding);
CellItem MarginYesterday(const Holding& holding);
CellItem MarginBought(const Holding& holding);
CellItem MarginOrderable(const Holding& holding);
CellItem ShortYesterday(const Holding& holding);
CellItem ShortSold(const Holding& holding);
CellItem ShortOrderable(const Holding& holding);
CellItem ShortToday(const Holding& holding);
CellItem OddYesterday(const Holding& holding);
CellItem OddOrderable(const Holding& holding);
CellItem Price(const Holding& holding);
CellItem MarketValue(const Holding& holding);
CellItem Profit(const Holding& holding);
} // namespace HoldingCell

class CVorlStockHoldingRec : public CTableRecord<Holding>
{
public:
    // The button only brings the holding into the trade bar, where it stands as a sale.
    static constexpr RowCommand kRowButton = RowCommand::Buy;

    explicit CVorlStockHoldingRec(const Holding& holding);

    static std::span<const RecordColumn<Holding>> Columns();
    static std::span<const TreeReportHeaderField> ColumnGroups();
    // The item index of the column whose cells `cell` makes.
    static int ItemOf(ItemMaker<Holding> cell);
    // What makes the cells of that column; null for none.
    static ItemMaker<Holding> CellOf(int item);
    // Nothing for a column whose caption is that of the table.
    static std::optional<CString> TwoLineCaption(int item);
    // The columns of rare figures show only while one of the holdings has such a figure.
    static std::vector<ColumnVisibility> OptionalColumns(const std::vector<const Holding*>& holdings);
};
