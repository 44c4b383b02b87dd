// What the histories of stock orders and of stock fills share beyond the frame of all histories.
#pragma once

#include "framework/history/ViewHistoryReport.h"
#include "views/tw_account/StockHistory.h"

class CViewStockHistory : public CViewHistoryReport
{
public:
    CViewStockHistory(const Form& form, UINT title, std::span<const ColumnLook> columns);

protected:
    // Both services take this in a place that the screens never use.
    static constexpr int kUnusedParam = -1;

    StockHistoryFilter GetFilter() const;

    static EntrySortKey TimeSortKey(CTime time, int milliseconds);
    // By side, and then by order type.
    static EntrySortKey TypeSortKey(const COrder& order);

private:
    static ViewTraits MakeTraits(UINT title);
    void FillFilter() override;
};
