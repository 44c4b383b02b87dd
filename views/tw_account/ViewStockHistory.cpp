#include "views/tw_account/ViewStockHistory.h"

#include "framework/orders/TradeTypeChoices.h"

CViewStockHistory::CViewStockHistory(const Form& form, UINT title, std::span<const StockHistoryColumn> columns)
    : CViewHistoryReport(form, MakeTraits(title), columns), m_columns(columns)
{}

ViewTraits CViewStockHistory::MakeTraits(UINT title)
{
    ViewTraits traits = HistoryTraits(title, IsStockAccount);
    traits.datesEndYesterday = true;
    return traits;
}

void CViewStockHistory::FillFilter()
{
    FillStockKindCombo(m_filter);
    m_filter.AddString(LoadStringById(IDS_FILTER_EMERGING), TradeType::Emerging);
}

StockHistoryFilter CViewStockHistory::GetFilter() const
{
    return {m_filter.GetSelectedData<TradeType>().value_or(TradeType::AllStock), m_symbol.GetReplySymbol(),
            [this](std::string_view account) { return IsAskedAccount(account); }};
}

EntrySortKey TimeSortKey(CTime time, int milliseconds)
{
    return {time.GetTime(), std::int64_t{milliseconds}};
}

EntrySortKey TypeSortKey(const COrder& order)
{
    return {static_cast<std::int64_t>(order.side), static_cast<std::int64_t>(order.orderType)};
}

CellMetrics CViewStockHistory::GetOrderCell(const COrder& order, RowKind, int item) const
{
    const StockHistoryColumn& column = m_columns[item];
    return column.cell ? column.cell({order, GetQvtViewFace()}) : CellMetrics{};
}

CellMetrics CViewStockHistory::GetEntryCell(int entry, RowKind, int item) const
{
    const StockHistoryColumn& column = m_columns[item];
    return column.cell ? column.cell({GetEntryOrder(entry), GetQvtViewFace(), GetGivenFigures(entry)}) : CellMetrics{};
}

EntrySortKey CViewStockHistory::GetOrderSortKey(const COrder& order, int item) const
{
    const StockHistoryColumn& column = m_columns[item];
    return column.sortKey ? column.sortKey(order) : EntrySortKey{};
}
