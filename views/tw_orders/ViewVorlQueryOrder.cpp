/*
 * Lists the day's stock, futures and options orders in a filtered grid, next to a budget and what
 * the stock orders leave of it. The store owns the orders, and m_rows points at those that pass
 * the trade type, status and symbol filters, so RefreshRows has to run after the store or a filter
 * changes. Cells and sort keys are then built by MakeLine from an entry of m_rows. The selected
 * account decides which trade types, columns and totals appear. The budget totals read the whole
 * store, so filtering leaves them alone.
 */
#include "views/tw_orders/ViewVorlQueryOrder.h"

#include "framework/controls/ComboChoices.h"
#include "framework/lists/StockCurrency.h"
#include "framework/orders/TradeTypeChoices.h"
#include "framework/view/ViewClass.h"
#include "platform/base/FigureValue.h"
#include "resources/tw_orders/Forms.h"
#include "resources/tw_orders/Strings.h"
#include "views/tw_orders/Budget.h"
#include "views/tw_orders/OrderGrid.h"
#include "views/tw_orders/RowFilters.h"
#include "views/tw_orders/StockAmountDlg.h"

using namespace OrderGrid;

namespace {

const ViewClass<CViewVorlQueryOrder> kClass{"CViewVorlQueryOrder", kOrdersFamily, IDS_TITLE_ORDERS};

bool IsStockOrFutOptAccount(const TradeAccountRec& account)
{
    return IsStockAccount(account) || IsFutOptAccount(account);
}

// One view takes both kinds of account, so the methods below tell them apart by the market kind of
// the selected account.
constexpr ViewTraits kTraits{.title = IDS_TITLE_ORDERS,
                             .accounts = IsStockOrFutOptAccount,
                             .allAccountsItem = true,
                             .autoQuery = true,
                             .requeryAfterOrders = true};

constexpr Choice<TradeType> kStockTradeTypes[] = {
    {IDS_FILTER_ALL_TRADE_TYPES, TradeType::AllStock},        {IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
    {IDS_FILTER_FIXED_PRICE, TradeType::FixedPrice},          {IDS_FILTER_ODD_LOT, TradeType::OddLot},
    {IDS_FILTER_INTRADAY_ODD_LOT, TradeType::IntradayOddLot}, {IDS_FILTER_EMERGING, TradeType::Emerging},
};

// Used when all accounts are selected, so the labels for round lot and fixed price name the stock
// market too. The first item has the same value as in the stock list, which is the one
// OnTradeTabChanged selects outside the emerging tab.
constexpr Choice<TradeType> kAllTradeTypes[] = {
    {IDS_FILTER_ALL_TRADE_TYPES, TradeType::AllStock},
    {IDS_FILTER_STOCK_ROUND_LOT, TradeType::RoundLot},
    {IDS_FILTER_STOCK_FIXED_PRICE, TradeType::FixedPrice},
    {IDS_FILTER_INTRADAY_ODD_LOT, TradeType::IntradayOddLot},
    {IDS_FILTER_ODD_LOT, TradeType::OddLot},
    {IDS_FILTER_EMERGING, TradeType::Emerging},
    {IDS_FILTER_SINGLE_FUTURES, TradeType::Futures},
    {IDS_FILTER_FUTURES_SPREAD, TradeType::FuturesSpread},
    {IDS_FILTER_SINGLE_OPTIONS, TradeType::Option},
    {IDS_FILTER_OPTION_COMBO, TradeType::OptionCombo},
};

constexpr Choice<StatusFilter> kStatuses[] = {
    {IDS_FILTER_ALL_ORDERS, StatusFilter::All},
    {IDS_FILTER_WORKING_ORDERS, StatusFilter::Working},
    {IDS_FILTER_FAILED_ORDERS, StatusFilter::Failed},
    {IDS_FILTER_FILLED_ORDERS, StatusFilter::Filled},
};

// Two pairs of caption and right-aligned figure, in the order in which UpdateBudgetTotals fills
// its single row: budget left, then budget used.
constexpr ListColumn kTotalsColumns[] = {
    {.width = 140},
    {.align = Align::Right, .width = 80},
    {.width = 140},
    {.align = Align::Right, .width = 80},
};

// Every stored order counts, whether the filters show it or not. The budget is in Taiwan dollars: an order paid in
// another currency takes nothing from it, and neither does one whose amount cannot be estimated. Without any order
// nothing is used; orders of which none can be estimated use what is not known.
std::optional<double> SumTwdOrderAmount(const COrderStore& store)
{
    FigureSum sum;
    // The sum has no value both when nothing was added and when no amount could be estimated. The
    // flag tells these apart: no matching order gives 0, one matching order without an estimate
    // gives no value.
    bool anyOrder = false;
    for (const StoredOrder& stored : store) {
        if (IsTaiwanStock(stored.order.dealKind) && StockCurrencyOf(stored.order) == kTaiwanDollar) {
            anyOrder = true;
            sum.Add(EstimateOpenAmount(stored.order));
        }
    }
    return anyOrder ? sum.Value() : std::optional<double>(0);
}

} // namespace

CViewVorlQueryOrder::CViewVorlQueryOrder()
    : CViewDayReport(kQueryOrderForm, kTraits, GetColumns(), {MarketKind::Stock, MarketKind::FutOpt}),
      m_tradeType(this, IDC_TRADE_TYPE), m_status(this, IDC_ORDER_STATUS), m_symbolEdit(this, IDC_SYMBOL),
      m_checkMenu(this, IDC_CHECK_MENU), m_cancelButton(this, IDC_CANCEL_CHECKED), m_budgetButton(this, IDC_BUDGET),
      m_totals(this, IDC_SUMMARY, kTotalsColumns)
{
    // The statuses are the same for every account and are filled once; the trade types depend on
    // the account and wait for SetUpForAccount.
    FillCombo<StatusFilter>(m_status, kStatuses);
    // Enter in the symbol box acts as the query command, whereas the two combos below go straight
    // to ApplyFilters.
    m_symbolEdit.SetEnterCommand(IDC_QUERY);

    OnCommand(IDC_TRADE_TYPE, [this] { ApplyFilters(); });
    OnCommand(IDC_ORDER_STATUS, [this] { ApplyFilters(); });
    OnCommand(IDC_BUDGET, [this] { OnBudgetButton(); });
    ConnectActions();
    WatchTradeEvents(kEveryOrderCategory);
    WatchRequery(RefreshKind::Stock);
}

void CViewVorlQueryOrder::SetUpView()
{
    // The budget is read before the base set-up, so totals drawn during that set-up would already
    // use it. A missing or unreadable file leaves the budget as it is, which is 0 at first and
    // shows as not set.
    if (const std::optional<std::string> file = ReadUserFile(kBudgetFileName))
        m_dBudget = ReadBudgetXml(*file).value_or(m_dBudget);
    CViewDayReport::SetUpView();
    UpdateBudgetTotals();
}

void CViewVorlQueryOrder::SetUpForAccount()
{
    // May be null, hence the test before its market kind is read. The case of all accounts is
    // decided first, and a selection that fits no case leaves the trade type list empty.
    const TradeAccountRec* account = GetSelectedAccount();
    if (m_accounts.IsAllAccountsSelected())
        FillCombo<TradeType>(m_tradeType, kAllTradeTypes);
    else if (IsFutOptAccountSelected())
        FillFutOptKindCombo(m_tradeType, true);
    else if (account && account->marketKind == MarketKind::Stock)
        FillCombo<TradeType>(m_tradeType, kStockTradeTypes);
    else
        m_tradeType.ResetContent();

    if (!m_accounts.IsAllAccountsSelected())
        m_budgetButton.ShowWindow(!IsFutOptAccountSelected());
    m_cancelButton.EnableWindow(m_accounts.GetCount() > 0);
}

bool CViewVorlQueryOrder::IsFutOptAccountSelected() const
{
    // False also when no single account is selected, so callers treat that case like a view that
    // is not limited to futures and options.
    return GetSelectedAccount() && GetSelectedAccount()->marketKind == MarketKind::FutOpt;
}

void CViewVorlQueryOrder::OnTradeTabChanged()
{
    m_tradeType.SelectData(IsEmergingTabShown() ? TradeType::Emerging : TradeType::AllStock);
}

void CViewVorlQueryOrder::SaveCacheChoices(CQvtCacheItem& item) const
{
    // The order here, trade type and then status, must match the unpacking in RestoreCacheChoices.
    // A combo without a selection is stored as 0.
    item.choices = {m_tradeType.GetSelectedData().value_or(0), m_status.GetSelectedData().value_or(0)};
}

void CViewVorlQueryOrder::RestoreCacheChoices(const CQvtCacheItem& item)
{
    const auto [tradeType, status] = item.choices;
    m_tradeType.SelectData(tradeType);
    m_status.SelectData(status);
}

std::vector<ColumnVisibility> CViewVorlQueryOrder::GetColumnVisibility() const
{
    // With neither kind selected both flags are false, and the account column appears to tell the
    // rows apart. Broker and estimate are hidden only for a futures and options account.
    const bool futOpt = IsFutOptAccountSelected();
    const bool stock = GetSelectedAccount() && GetSelectedAccount()->marketKind == MarketKind::Stock;
    return {
        {ItemOf(&AccountCell), !stock && !futOpt}, {ItemOf(&BrokerCell), !futOpt}, {ItemOf(&EstimateCell), !futOpt}};
}

void CViewVorlQueryOrder::ClearRecords()
{
    CViewDayReport::ClearRecords();
    CheckAllRows(false);
    m_rows.clear();
}

void CViewVorlQueryOrder::RefreshRows()
{
    const std::optional<TradeType> tradeType = m_tradeType.GetSelectedData<TradeType>();
    const StatusFilter status = m_status.GetSelectedData<StatusFilter>().value_or(StatusFilter::All);
    // Ticking serves to act on orders, so the menu is disabled while the filter shows just failed
    // or just filled ones.
    m_checkMenu.EnableWindow(status != StatusFilter::Failed && status != StatusFilter::Filled);

    m_rows.clear();
    // Taken by reference because m_rows keeps the address of each stored order and the tick is
    // written back to it; a copy would be gone after its pass.
    for (StoredOrder& stored : m_store) {
        const COrder& order = stored.order;
        // Done before the filters, so stock orders that are hidden add their symbol as well.
        if (IsTaiwanStock(order.dealKind))
            m_quotes.AddPoolStockKey(order.symbol);
        // All three filters must pass. An order that drops out loses its tick, so no order stays
        // ticked where the user cannot see it, and it returns unticked when the filter is widened.
        if (PassesTradeTypeFilter(order, tradeType) && PassesStatusFilter(order, status) &&
            PassesSymbolFilter(order, m_strSymbolFilter))
            m_rows.push_back(&stored);
        else
            stored.checked = false;
    }
    m_bRowsDirty = false;
    // Comes after the loop, because the grid's entries are indexes into the finished m_rows.
    ShowEntries(m_rows.size());
    UpdateBudgetTotals();
}

OrderGrid::Line CViewVorlQueryOrder::MakeLine(int entry, RowKind kind, int row) const
{
    // The entry must be a valid index into m_rows; it is not checked here.
    const StoredOrder& stored = *m_rows[entry];
    return {
        .order = stored.order, .kind = kind, .host = GetQvtViewFace(), .number = row + 1, .checked = stored.checked};
}

CellMetrics CViewVorlQueryOrder::GetRowCell(int row, int item) const
{
    // A place on the screen without a line gives an empty cell. Otherwise the line supplies the
    // entry, which differs from the row once the grid is sorted, and the row supplies the number:
    // row 0 is numbered 1.
    const Line* line = GetLine(row);
    return line ? CellOf(GetColumns(), item, MakeLine(line->entry, line->kind, row)) : CellMetrics{};
}

CellMetrics CViewVorlQueryOrder::GetCellValue(int entry, RowKind kind, int item) const
{
    // No screen row is known here, so the entry stands in for it and the line number follows the
    // unsorted order.
    return CellOf(GetColumns(), item, MakeLine(entry, kind, entry));
}

EntrySortKey CViewVorlQueryOrder::BuildSortKey(int entry, int item) const
{
    return SortKeyOf(GetColumns(), item, MakeLine(entry, RowKind::Order, entry));
}

SortOrder CViewVorlQueryOrder::GetDefaultSort() const
{
    return {ItemOf(&TimeCell), SortDirection::Descending};
}

void CViewVorlQueryOrder::OnBudgetButton()
{
    CStockAmountDlg dialog(m_dBudget, this);
    // Leaving the dialog in another way than Ok keeps both the budget and its file unchanged.
    if (dialog.DoModal() != DialogResult::Ok)
        return;
    m_dBudget = dialog.GetAmount();
    SaveUserFile(kBudgetFileName, WriteBudgetXml(m_dBudget));
    UpdateBudgetTotals();
}

void CViewVorlQueryOrder::UpdateBudgetTotals()
{
    // The budget concerns stock orders, so without accounts, or with a futures and options
    // account, the totals are emptied.
    if (m_accounts.GetCount() == 0 || IsFutOptAccountSelected()) {
        m_totals.Clear();
        return;
    }
    const std::optional<double> used = SumTwdOrderAmount(m_store);
    // An unknown used amount makes the remainder unknown as well, and both figures are then left
    // blank rather than shown as 0.
    const std::optional<double> left = used ? BudgetLeft(m_dBudget, *used) : std::nullopt;
    CString leftText = left ? FormatTotal(*left) : CString();
    // Written as a negation so that a budget that is not a number counts as not set, like 0 and
    // negative ones. The used amount is still shown beside it.
    if (!(m_dBudget > 0))
        leftText = LoadStringById(IDS_BUDGET_NOT_SET);
    m_totals.SetRows({{LoadStringById(IDS_BUDGET_LEFT), leftText, LoadStringById(IDS_BUDGET_USED),
                       used ? FormatTotal(*used) : CString()}});
}
