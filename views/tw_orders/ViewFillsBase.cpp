#include "views/tw_orders/ViewFillsBase.h"

#include "framework/orders/CellTexts.h"
#include "framework/orders/TradeTypeChoices.h"
#include "resources/common/Strings.h"

namespace {
constexpr ViewTraits kTraits{
    .title = IDS_TITLE_MATCHES, .accounts = IsStockAccount, .allAccountsItem = true, .autoQuery = true};
} // namespace

CViewFillsBase::CViewFillsBase(const Form& form, std::span<const ColumnLook> columns)
    : CViewDayReport(form, kTraits, columns, {MarketKind::Stock})
{
    WatchRequery(RefreshKind::Stock);
}

void CViewFillsBase::SetUpView()
{
    DealMgr()->InitTaxAndFee();
    CViewDayReport::SetUpView();
}

void CViewFillsBase::ShowRows(std::vector<COrder> rows)
{
    m_rows = std::move(rows);
    ShowEntries(m_rows.size());
}

void CViewFillsBase::AnnounceUserQuery()
{
    if (IsUserQueryActive())
        PostRefreshToStockMgr(RefreshKind::Stock);
}

int CViewFillsBase::GetFillDate()
{
    return GetQueryDate(static_cast<TradeType>(GetViewData()));
}

CellMetrics CViewFillsBase::GetCellValue(int entry, RowKind, int item) const
{
    const COrder& row = m_rows[entry];
    return {.text = FormatCell(row, item), .color = CStockTradeRec::GetBSTextColor(row)};
}

CString CViewFillsBase::FormatCell(const COrder& row, int item) const
{
    switch (item) {
    case AccountItem:
        return row.accountText;
    case SymbolItem:
        return row.FormatSymbolString();
    case TradeTypeItem:
        return GetOTText(row.tradeType);
    case OrderTypeItem:
        return row.FormatOTString(DealMgr()->GetCreditType(), true);
    default:
        return FormatOwnCell(row, item);
    }
}

EntrySortKey CViewFillsBase::BuildSortKey(int entry, int item) const
{
    const COrder& row = m_rows[entry];
    switch (item) {
    case AccountItem:
        return {MakeTextKey(row.accountText), {}};
    case SymbolItem:
        return {MakeTextKey(row.symbol), {}};
    case TradeTypeItem:
        return {MakeCodeKey(row.tradeType), {}};
    case OrderTypeItem:
        return {MakeCodeKey(row.side), MakeCodeKey(row.orderType)};
    default:
        return BuildOwnSortKey(row, item);
    }
}
