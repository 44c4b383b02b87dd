/*
 * Carries the work common to the agent panes and leaves their differences to virtual calls. Ticked
 * rows of both grids are gathered into one batch and checked together, while the row chosen last
 * goes out by a shorter way of its own. Cancel-all is driven by m_cancel, which calls back into
 * the pane to query, collect and send, and is moved on by the order-query notices. The send
 * buttons are held from its start until it reports its end.
 */
#include "views/warrant_common/WarrantPane.h"

#include "framework/Library.h"
#include "framework/accounts/AccountKinds.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "resources/common/Strings.h"
#include "resources/warrant_common/Forms.h"
#include "views/warrant_common/PaneAccounts.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/SendOutcome.h"

#include <utility>

namespace {

constexpr UINT kCancelEndTimer = 30;
constexpr int kCancelEndDelay = 100;
constexpr const char* kMsgNothingToCancel = "[證券]無可刪除的委託單!!";

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .rememberedAccount = false};

} // namespace

std::vector<CString> StockFuturesOf(const CString& underlying)
{
    const CStockKey* key = underlying.empty() ? nullptr : StockMgr()->GetPoolStockKey(underlying);
    return key ? StockMgr()->GetGroupSymbols(key->GetInfo().futuresGroup) : std::vector<CString>{};
}

// The side is kept by reference, so the caller's object must outlive the pane.
CWarrantPane::CWarrantPane(const Form& form, const ColumnLooks& columns, const WarrantPaneSide& side)
    : CViewTitleReport(form, kTraits, columns), m_futReport(this, IDC_FUTURES_REPORT),
      m_futAccounts(this, IDC_FUTURES_ACCOUNT), m_spreadLowEdit(this, IDC_SPREAD_LOW),
      m_spreadHighEdit(this, IDC_SPREAD_HIGH), m_spreadAddEdit(this, IDC_SPREAD_ADD),
      m_targetRatioEdit(this, IDC_TARGET_SPREAD_RATIO), m_targetTicksEdit(this, IDC_TARGET_SPREAD_TICKS),
      m_editMode(this, IDC_EDIT_MODE), m_levels{CCheckButton(this, IDC_LEVELS_1, CCheckButton::Look::Radio),
                                                CCheckButton(this, IDC_LEVELS_2, CCheckButton::Look::Radio),
                                                CCheckButton(this, IDC_LEVELS_3, CCheckButton::Look::Radio)},
      m_layoutButton(this, IDC_LAYOUT), m_closeButton(this, IDC_CLOSE_TAB), m_iocButton(this, IDC_IOC),
      m_appendButton(this, IDC_APPEND_IOC), m_delayButton(this, IDC_DELAY_IOC), m_side(side)
{
    // Both grids are built from one column table, so the index from GetCheckColumn finds the tick
    // in either.
    m_futReport.InitHeader(columns);
    // Hiding a tab does not stop the query that it runs.
    SetKeepRequestOnHide(true);
    WatchStockMgr();
    OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
        if (IsQuoteChange(notice))
            OnQuote(symbol);
    });
    // Each kind other than Stock counts as futures, and each state other than Complete reaches the
    // engine as false.
    OnMessage(WM_ORDER_QUERY_DONE, [this](OrderQueryKind kind, OrderQueryState state) {
        m_cancel.OnQueryDone(kind == OrderQueryKind::Stock ? CancelMarket::Stock : CancelMarket::Futures,
                             state == OrderQueryState::Complete);
    });
    OnCommand(IDC_CLOSE_TAB, [this] { CloseTab(); });
    OnCommand(IDC_LAYOUT, [this] { ToggleLayout(); });
    // Enter is only noted by the close guard, which CloseTab asks later, and counts as not taken.
    // Another key that arrives here goes to SendChosenRow, whose result says whether it was taken.
    OnKeyDown([this](Key key) {
        if (key == Key::Enter) {
            m_closeGuard.OnEnter();
            return false;
        }
        return SendChosenRow();
    });
}

void CWarrantPane::OnCreate()
{
    CViewTitleReport::OnCreate();
    // One level is checked from the start, because ReadPriceLevels leaves the setting as it was
    // when it finds none.
    m_levels[0].SetCheck(true);
}

void CWarrantPane::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    ShowTitleBand(false); // the tab's caption names the pane
    m_editMode.SetCheck(false);
    // Paired with RemoveNotifyWnd in OnDestroy.
    TradeCenter()->AddNotifyWnd(GetSafeHwnd());
    ShowGrids();
    UpdateSummary();
}

void CWarrantPane::OnDestroy()
{
    KillTimer(m_side.pickTimer);
    ClearRecords();
    // This timer's callback uses the pane and its buttons, so it must not fire once the pane is
    // going away.
    KillTimer(kCancelEndTimer);
    TradeCenter()->RemoveNotifyWnd(GetSafeHwnd());
    m_cancel.ClearCollected();
    CViewTitleReport::OnDestroy();
}

void CWarrantPane::EnableDeal(const CString& tsid, bool connected)
{
    CViewTitleReport::EnableDeal(tsid, connected);
    // Emptied before the service is looked up, so a lost connection leaves no futures accounts to
    // choose.
    m_futAccounts.ResetContent();
    if (const CTradeServiceInterface* service = connected ? DealMgr()->GetTradeService(tsid) : nullptr) {
        for (const TradeAccountRec& account : service->accounts) {
            // The number passed along counts the listed accounts, not the service's: for a stock
            // account followed by two futures accounts it is 0 and 1.
            if (account.marketKind == MarketKind::FutOpt)
                m_futAccounts.AddString(account.displayText, m_futAccounts.GetCount());
        }
        if (m_futAccounts.GetCount() > 0)
            m_futAccounts.SetCurSel(0);
    }
    ClearRecords();
    ShowSummaryOfNoRows();
}

void CWarrantPane::ShowGrids()
{
    m_report.ShowWindow(!m_argv.futuresOnly);
    // `futuresOnly` alone is enough to show this grid, so at least one of the two is always shown.
    m_futReport.ShowWindow(m_argv.stockFutures || m_argv.futuresOnly);
    ShowPaneControls();
}

void CWarrantPane::EnableSendButtons(bool enable)
{
    for (CButton* button : m_sendButtons)
        button->EnableWindow(enable);
}

void CWarrantPane::EnableQueryUI(bool enable)
{
    m_queryButton.EnableWindow(enable);
    m_accounts.EnableWindow(enable);
}

// Stores the mode and labels the button, but sends no message, so the container can call it
// without getting one back. The caption names what the next click brings: "還" while enlarged, "大"
// otherwise.
void CWarrantPane::SetLayoutMode(int mode)
{
    m_layoutMode = mode;
    m_layoutButton.SetWindowText(mode == static_cast<int>(m_side.enlarged) ? "還" : "大");
}

void CWarrantPane::ToggleLayout()
{
    if (m_container == HWND::None)
        return;
    const int enlarged = static_cast<int>(m_side.enlarged);
    // Set before the message, which carries m_layoutMode. A layout other than the pane's own
    // enlarged one leads to that one first; a second click leads back to Both.
    SetLayoutMode(m_layoutMode == enlarged ? static_cast<int>(WarrantLayout::Both) : enlarged);
    SendMessage(m_container, WM_WARRANT_LAYOUT, m_layoutMode);
}

void CWarrantPane::CloseTab()
{
    if (m_closeGuard.TakeClose() && m_container != HWND::None)
        SendMessage(m_container, WM_WARRANT_CLOSE_TAB, m_side.closeStrip);
}

std::vector<const TradeAccountRec*> CWarrantPane::StockAccounts() const
{
    std::vector<const TradeAccountRec*> records;
    // The pointers go into the list that GetAccounts gives and hold only as long as it does.
    for (const TradeAccountRec& account : m_accounts.GetAccounts())
        records.push_back(&account);
    return records;
}

std::vector<const TradeAccountRec*> CWarrantPane::FuturesAccounts() const
{
    return ServiceAccountsOf(MarketKind::FutOpt);
}

std::vector<COrder> CWarrantPane::CollectCheckedOrders()
{
    std::vector<COrder> orders;
    for (CStockTradeRec* record : RecordsOfGrid<CStockTradeRec>(m_report)) {
        if (!IsItemChecked(*record, GetCheckColumn()))
            continue;
        COrder order = *record->GetOrder();
        // The origin ties the copy to its grid row, which CheckOrders needs to focus the row of a
        // faulty order.
        order.origin = record;
        // One refusal drops the whole batch, including the orders of rows already gathered.
        if (!AddWarrantOrders(*record, std::move(order), orders))
            return {};
    }
    // Asked once for the batch: without a condition the warrants go alone, otherwise it replaces
    // the one in each futures row's order.
    const std::optional<OrderCondition> condition = FuturesCondition();
    if (!condition)
        return orders;
    for (CStockTradeRec* record : RecordsOfGrid<CStockTradeRec>(m_futReport)) {
        if (!IsItemChecked(*record, GetCheckColumn()))
            continue;
        COrder order = *record->GetOrder();
        order.condition = *condition;
        order.origin = record;
        orders.push_back(std::move(order));
    }
    return orders;
}

OrderOutcome CWarrantPane::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    // Copies are split: the row keeps its whole volume for a send after a declined confirmation.
    const auto showRow = [this](const COrder& order) {
        // An order whose origin is not a grid row moves no focus. The deal kind picks the grid
        // that holds the row.
        if (auto* const* record = std::get_if<CStockTradeRec*>(&order.origin))
            (IsFutOpt(order.dealKind) ? m_futReport : m_report).HandleFocusRow(*record);
    };
    return CheckWarrantBatch(*this, command, orders, showRow, [this](const COrder& order) { return PaneFault(order); });
}

bool CWarrantPane::SendChosenRow()
{
    std::optional<std::vector<COrder>> orders = ChosenRowOrders();
    if (!orders)
        return false;
    // An empty list still takes the key, unlike a missing one, which leaves it to others.
    if (orders->empty())
        return true;
    // Every copy is checked, the allotted ones too: a share of nothing or a missing price never goes out.
    for (COrder& copy : *orders) {
        // GetOrderTDate is given the copy itself before the check, so whatever it sets is both
        // checked and sent.
        DealMgr()->GetOrderTDate(copy);
        // Sending waits until the loop is through: a fault in the third of three copies keeps the
        // first two back as well.
        if (const std::optional<OrderFault> fault = FindOrderFault(copy)) {
            TellTraderId(this, fault->message);
            return true;
        }
    }
    SendOrders(RowCommand::Send, *orders);
    return true;
}

PreparedOrders CWarrantPane::TradeSetOrder(RowCommand, const std::vector<COrder>& orders)
{
    // The batch passes unchanged, as the orders were completed when they were collected.
    return {orders, OrderOutcome::Prepared};
}

OrderOutcome CWarrantPane::TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent)
{
    return LogSendOutcome(m_side.orderLog, m_side.sentLog, orders, sent);
}

void CWarrantPane::ArmDelayedIoc(bool usersOwnOnly)
{
    std::vector<const TradeAccountRec*> accounts;
    // `usersOwnOnly` has no effect on a single chosen account. With no account chosen the list
    // stays empty.
    if (!m_accounts.IsAllAccountsSelected()) {
        if (const TradeAccountRec* account = GetSelectedAccount())
            accounts.push_back(account);
    } else {
        const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
        for (const TradeAccountRec* account : StockAccounts()) {
            // Without an active service no owner can be compared, so `usersOwnOnly` then leaves no
            // account.
            const bool own = !usersOwnOnly || (service && account->ownerId == service->userId);
            if (account->marketKind == MarketKind::Stock && own)
                accounts.push_back(account);
        }
    }
    ArmDelayedIocTimers(accounts, *this, m_argv.delayIoc);
}

void CWarrantPane::CancelAll(int sendMode)
{
    GetLogMgr()->WriteLog(m_side.orderLog, "OnDeleteOder", Format("IOC[%d]", sendMode));
    // No value differs from an empty list: it tells the engine to keep the futures' list it has,
    // where an empty one would replace it.
    std::optional<std::vector<CString>> futures;
    if (sendMode == 0)
        futures = CancelUserIds(FuturesAccounts(), MarketKind::FutOpt);
    // Held before Start, so that a release through CancelPassesEnded during that call would not be
    // undone.
    EnableSendButtons(false);
    // A refused start gives the buttons back only when no cancel-all is running; otherwise the
    // running one releases them at its end.
    if (!m_cancel.Start(CancelUserIds(StockAccounts(), MarketKind::Stock), std::move(futures)))
        EnableSendButtons(!m_cancel.IsRunning());
}

void CWarrantPane::QueryUserOrders(CancelMarket market, const CString& userId)
{
    QueryUserDayOrders(market, userId, m_side.orderLog);
}

std::vector<COrder> CWarrantPane::CollectCancellable(CancelMarket market, const CString& userId)
{
    return CancellableOrdersOf(market, market == CancelMarket::Stock ? StockAccounts() : FuturesAccounts(), userId,
                               m_side.orderLog);
}

void CWarrantPane::SendCancels(CancelMarket market, const std::vector<COrder>& orders)
{
    GetLogMgr()->WriteLog(
        m_side.orderLog, "Send CancelOrder",
        Format(market == CancelMarket::Stock ? "[證券] OK [%d]" : "[期貨] OK [%d]", static_cast<int>(orders.size())));
    SendOrders(RowCommand::Cancel, orders);
}

void CWarrantPane::TellNothingToCancel()
{
    TellTrader(this, kMsgNothingToCancel);
}

void CWarrantPane::TellNotConnected()
{
    TellTraderId(this, IDS_MSG_NOT_CONNECTED);
}

void CWarrantPane::CancelPassesEnded(bool lastPassSent)
{
    // After a last pass that sent cancels the buttons come back at once; otherwise they wait for
    // kCancelEndDelay.
    if (lastPassSent) {
        EnableSendButtons(true);
        return;
    }
    SetTimer(kCancelEndTimer, kCancelEndDelay, [this] {
        // Stopped in its own callback, so that it fires once.
        KillTimer(kCancelEndTimer);
        EnableSendButtons(true);
    });
}

CWarrantArgv CWarrantPane::SavedArgv(bool allAccounts) const
{
    CWarrantArgv argv = m_argv;
    // "2330.TW" is saved as "2330"; m_argv itself keeps the market.
    argv.underlying = ReplaceAll(m_argv.underlying, ".TW", "");
    if (allAccounts) {
        argv.account = LoadStringById(IDS_ALL_ACCOUNTS);
        argv.allAccounts = true;
    } else {
        // With no account chosen, the copy keeps the account that m_argv held.
        if (const TradeAccountRec* account = GetSelectedAccount())
            argv.account = account->accountId;
        argv.allAccounts = false;
    }
    return argv;
}
