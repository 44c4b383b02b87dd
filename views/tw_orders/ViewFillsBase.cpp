#include "views/tw_orders/ViewFillsBase.h"

#include "framework/orders/CellTexts.h"
#include "framework/orders/TradeTypeChoices.h"

namespace {
// Each screen is headed by the title that the host lists it under.
constexpr ViewTraits kTraits{.accounts = IsStockAccount, .allAccountsItem = true, .autoQuery = true};
} // namespace

CViewFillsBase::CViewFillsBase(const Form& form, std::span<const FillColumn> columns)
    : CViewDayReport(form, kTraits, columns, {MarketKind::Stock}), m_columns(columns)
{
    WatchRequery(RefreshKind::Stock);
}

void CViewFillsBase::SetUpView()
{
    DealMgr()->InitTaxAndFee();
    CViewDayReport::SetUpView();
}

void CViewFillsBase::ShowRows(std::vector<FillRow> rows)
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

void CViewFillsBase::SetUpForAccount()
{
    ShowColumnWhenManyAccounts(ItemOf(m_columns, &AccountCell));
}

CellMetrics CViewFillsBase::GetCellValue(int entry, RowKind, int item) const
{
    return CellOf(m_columns, item, FillLine{m_rows[entry], GetMode()});
}

EntrySortKey CViewFillsBase::BuildSortKey(int entry, int item) const
{
    return SortKeyOf(m_columns, item, FillLine{m_rows[entry], GetMode()});
}

CellMetrics CViewFillsBase::SideColored(const FillLine& line, CString text)
{
    return {.text = std::move(text), .color = CStockTradeRec::GetBSTextColor(line.row.first)};
}

CellMetrics CViewFillsBase::AccountCell(const FillLine& line)
{
    return SideColored(line, line.row.first.accountText);
}

CellMetrics CViewFillsBase::SymbolCell(const FillLine& line)
{
    return SideColored(line, line.row.first.FormatSymbolString());
}

CellMetrics CViewFillsBase::TradeTypeCell(const FillLine& line)
{
    return SideColored(line, GetOTText(line.row.first.tradeType));
}

CellMetrics CViewFillsBase::OrderTypeCell(const FillLine& line)
{
    return SideColored(line, line.row.first.FormatOTString(DealMgr()->GetCreditType(), true));
}

EntrySortKey CViewFillsBase::AccountKey(const FillLine& line)
{
    return {MakeTextKey(line.row.first.accountText), {}};
}

EntrySortKey CViewFillsBase::SymbolKey(const FillLine& line)
{
    return {MakeTextKey(line.row.first.symbol), {}};
}

EntrySortKey CViewFillsBase::TradeTypeKey(const FillLine& line)
{
    return {MakeCodeKey(line.row.first.tradeType), {}};
}

EntrySortKey CViewFillsBase::OrderTypeKey(const FillLine& line)
{
    return {MakeCodeKey(line.row.first.side), MakeCodeKey(line.row.first.orderType)};
}
