// What the histories of stock orders and of stock fills share beyond the frame of all histories.
#pragma once

#include "framework/history/ViewHistoryReport.h"
#include "platform/report/ColumnTable.h"
#include "views/tw_account/StockHistory.h"

// What a cell is made of: the entry's order, the host, which names the order's source, and which of the entry's
// figures the reply gave.
struct StockHistoryCell
{
    const COrder& order;
    CQvtViewInterface* host;
    unsigned given = HistoryFigure::All;

    bool Gives(unsigned figures) const { return (given & figures) == figures; }
};

// A column of a history; its sort key comes from the entry's order.
using StockHistoryCellMaker = CellMetrics (*)(const StockHistoryCell&);
using StockHistoryKey = EntrySortKey (*)(const COrder&);
using StockHistoryColumn = QvqFieldReport<StockHistoryCellMaker, StockHistoryKey>;

// The sort keys that both histories have.
EntrySortKey TimeSortKey(CTime time, int milliseconds);
// By side, and then by order type.
EntrySortKey TypeSortKey(const COrder& order);
// A key of one part.
inline EntrySortKey SingleKey(SortKey key)
{
    return {std::move(key), {}};
}

class CViewStockHistory : public CViewHistoryReport
{
public:
    CViewStockHistory(const Form& form, UINT title, std::span<const StockHistoryColumn> columns);

protected:
    // Both services take this in a place that the screens never use.
    static constexpr int kUnusedParam = -1;

    StockHistoryFilter GetFilter() const;
    // The HistoryFigure bits of the entry's row.
    virtual unsigned GetGivenFigures(int entry) const = 0;

private:
    static ViewTraits MakeTraits(UINT title);
    void FillFilter() override;

    CellMetrics GetOrderCell(const COrder& order, RowKind kind, int item) const final;
    CellMetrics GetEntryCell(int entry, RowKind kind, int item) const final;
    EntrySortKey GetOrderSortKey(const COrder& order, int item) const final;

    std::span<const StockHistoryColumn> m_columns;
};
