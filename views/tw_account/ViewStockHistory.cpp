#include "views/tw_account/ViewStockHistory.h"

#include "framework/orders/TradeTypeChoices.h"

CViewStockHistory::CViewStockHistory(const Form& form, UINT title, std::span<const ColumnLook> columns)
    : CViewHistoryReport(form, MakeTraits(title), columns)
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
    return {m_filter.GetSelectedData<TradeType>().value_or(TradeType::AllStock), m_symbol.GetReplySymbol()};
}

EntrySortKey CViewStockHistory::TimeSortKey(CTime time, int milliseconds)
{
    return {time.GetTime(), std::int64_t{milliseconds}};
}

EntrySortKey CViewStockHistory::TypeSortKey(const COrder& order)
{
    return {static_cast<std::int64_t>(order.side), static_cast<std::int64_t>(order.orderType)};
}
