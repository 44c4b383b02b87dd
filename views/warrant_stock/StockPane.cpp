/*
 * Wires a pane's buttons, keys and messages to its queries, its order sending and its cancel-all
 * flow. A new filter, an account change, a recompute or a restored connection ends in Requery,
 * which drops the old rows before the derived pane's query fills new ones. Ticked rows become
 * orders in CollectCheckedOrders, are checked and cut in CheckOrders, and their send result is
 * read in TradeHandleResult; F4 sends the clicked row past that path. Cancel-all is driven by the
 * engine, which calls back here for each user's orders. Pool keys and the trade notification taken
 * on the way must be given back.
 */
#include "views/warrant_stock/StockPane.h"

#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/SymbolGroupDlg.h"
#include "framework/orders/OrderChecks.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_stock/StockOrders.h"

#include <utility>

namespace {

constexpr const char* kMsgNothingToCancel = "無可刪除的委託單!!";
constexpr const char* kMsgOverHolding = "超出可用庫存，請重新輸入委託量!!";
// A printf format: %d takes the number of losing rows, and the doubled %% prints one per cent
// sign.
constexpr const char* kMsgLossFormat = "有%d筆交易,持股虧損10%%以上, 繼續賣出請按[確定],不賣請按[取消]";
constexpr char kCloseAfterSend = 'C';

} // namespace

// The strip is kept by reference, not copied, so it must outlive the pane.
CWarrStockPane::CWarrStockPane(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                               const StockPaneStrip& strip)
    : CViewTitleReport(form, traits, columns), m_strip(strip), m_editByHand(this, IDC_EDIT_BY_HAND),
      m_layoutButton(this, IDC_ENLARGE), m_addToGroup(this, IDC_ADD_TO_GROUP),
      m_cancelSelected(this, IDC_CANCEL_SELECTED), m_cancelEvery(this, IDC_CANCEL_EVERY_ACCOUNT)
{
    SetKeepRequestOnHide(true);
    WatchStockMgr();
    OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
        if (IsQuoteChange(notice) && !symbol.empty())
            OnQuote(symbol);
    });
    if (strip.filterFromContainer) {
        OnMessage(WM_WARR_STOCK_FILTER, [this](int, const warr_stock::WarrFilterInfo& filter) {
            ApplyFilter(filter);
            return LRESULT{1};
        });
    }
    // The symbol is remembered, not the record: a requery destroys the rows, and a kept pointer
    // would dangle by the time F4 is pressed.
    OnMessage(NM_REPORT_ROW_CLICK, [this](const ReportNotify& notify) {
        if (auto* row = dynamic_cast<CWarrPaneRow*>(notify.record); row && row->GetOrder())
            m_clickedSymbol = row->GetOrder()->symbol;
    });
    // Each row is told the new mode first, and the report is then redrawn once for them all.
    OnCommand(IDC_EDIT_BY_HAND, [this] {
        for (const auto& entry : m_report.GetRecords()) {
            if (auto* row = dynamic_cast<CWarrPaneRow*>(entry.get()))
                row->Refresh(EditByHand());
        }
        m_report.Populate();
    });
    OnCommand(IDC_RECALC, [this] { Recalculate(); });
    // Enter is only noted in the close guard, which CloseOwnTab consults later. F4 counts as
    // handled only when a row was found and passed to SendNow.
    OnKeyDown([this](Key key) {
        if (key == Key::Enter) {
            m_closeGuard.OnEnter();
            return false;
        }
        return key == Key::F4 && SendClickedRow();
    });
    OnCommand(IDC_CANCEL_SELECTED, [this] { CancelAll(true); });
    OnCommand(IDC_CANCEL_EVERY_ACCOUNT, [this] { CancelAll(false); });
    // Which accounts answered is not read: the flow asks for the next one on every notice.
    OnMessage(WM_ORDER_QUERY_DONE,
              [this](OrderQueryKind, OrderQueryState) { m_cancel.OnQueryDone(CancelMarket::Stock, true); });
    if (strip.addsToGroups) {
        OnCommand(IDC_ADD_TO_GROUP, [this] {
            if (const CString symbols = Join(GroupSymbols(), ","); !symbols.empty())
                DoGroupSymbolAdd(this, symbols);
        });
    }
    OnCommand(IDC_CLOSE_OWN_TAB, [this] { CloseOwnTab(); });
    OnCommand(IDC_ENLARGE, [this] { ToggleLayout(); });
}

void CWarrStockPane::ApplyFilter(const warr_stock::WarrFilterInfo& filter)
{
    TakeFilter(filter);
    Requery();
}

// `side` comes from the caller, since this shared class does not know whether it buys or sells.
void CWarrStockPane::LogFilter(const char* entry, const warr_stock::WarrFilterInfo& filter, const char* side) const
{
    GetLogMgr()->WriteLog(
        m_strip.logSource, entry,
        Format("%s[%s][%s][%s][%d]", m_caption, filter.strAccount, filter.strUnderlying, side, filter.nTabType));
}

void CWarrStockPane::Recalculate()
{
    if (EditByHand())
        RepriceByHand();
    else
        Requery();
}

void CWarrStockPane::SetLayoutMode(int mode)
{
    m_layoutMode = mode;
    // The button names what the next press does: restore while the pane is enlarged, enlarge
    // otherwise.
    m_layoutButton.SetWindowText(mode == static_cast<int>(m_strip.enlarged) ? "還原" : "放大");
}

void CWarrStockPane::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    ShowTitleBand(false); // the tab's caption names the pane
    m_layoutButton.ShowWindow(m_strip.showsEnlarge);
    m_addToGroup.ShowWindow(m_strip.addsToGroups);
    m_editByHand.SetCheck(false);
    // A tab starts on the stock account last traded in; a filter that names an account moves it there.
    SelectAccount(DealMgr()->GetAccountName("S"), false);
    TradeCenter()->AddNotifyWnd(GetSafeHwnd());
}

void CWarrStockPane::OnDestroy()
{
    // Trade notices are stopped before the rows and the collected cancels go, so that none is sent
    // to a pane half torn down.
    TradeCenter()->RemoveNotifyWnd(GetSafeHwnd());
    m_cancel.ClearCollected();
    ClearRecords();
    ReleaseUnderlying();
    CViewTitleReport::OnDestroy();
}

void CWarrStockPane::EnableDeal(const CString& tsid, bool connected)
{
    CViewTitleReport::EnableDeal(tsid, connected);
    ClearRecords();
    // Back from a lost connection, a tab with a filter asks again as it did when it was opened.
    if (connected && m_lostConnection && m_hasFilter)
        Requery();
    // Set after the test above, which needs the previous state. The flag starts false, so a first
    // connection does not query; a disconnect sets it, and the next connection queries once and
    // clears it.
    m_lostConnection = !connected;
}

void CWarrStockPane::EnableQueryUI(bool enable)
{
    m_cancelSelected.EnableWindow(enable);
    m_cancelEvery.EnableWindow(enable);
    m_accounts.EnableWindow(enable);
}

void CWarrStockPane::HoldUnderlying(const CString& underlying)
{
    // Must come before the new name is stored, because the release uses m_underlying to say which
    // key it gives back.
    ReleaseUnderlying();
    m_underlying = underlying;
    m_underlyingHeld = !underlying.empty() && StockMgr()->AddPoolStockKey(underlying);
}

void CWarrStockPane::ReleaseUnderlying()
{
    // The flag is cleared as it is read, so a second call releases nothing, and a key that the
    // pool refused is never given back.
    if (std::exchange(m_underlyingHeld, false))
        StockMgr()->DelPoolStockKey(m_underlying);
}

// Nothing may touch the pane's members after the message, as the pane may be gone by then.
void CWarrStockPane::CloseOwnTab()
{
    if (m_closeGuard.TakeClose() && m_container != HWND::None)
        SendMessage(m_container, Message<int>{m_strip.closeMessage}, m_strip.closeStrip);
}

// From Both the pane goes to its strip's enlarged layout, from any other mode back to Both. The
// new mode is stored before the container is told of it.
void CWarrStockPane::ToggleLayout()
{
    if (m_container == HWND::None)
        return;
    const int both = static_cast<int>(WarrantLayout::Both);
    SetLayoutMode(m_layoutMode == both ? static_cast<int>(m_strip.enlarged) : both);
    SendMessage(m_container, Message<int>{m_strip.layoutMessage}, m_layoutMode);
}

// The selected account counts only if it is a stock account, so the list may be empty. The full
// list is taken from the account box with no market check here.
std::vector<const TradeAccountRec*> CWarrStockPane::StockAccounts(bool selectedOnly) const
{
    std::vector<const TradeAccountRec*> accounts;
    if (selectedOnly) {
        if (const TradeAccountRec* account = GetSelectedAccount(); account && account->marketKind == MarketKind::Stock)
            accounts.push_back(account);
        return accounts;
    }
    for (const TradeAccountRec& account : m_accounts.GetAccounts())
        accounts.push_back(&account);
    return accounts;
}

// A second start while a flow runs is ignored.
void CWarrStockPane::CancelAll(bool selectedOnly)
{
    GetLogMgr()->WriteLog(m_strip.logSource, "OnDeleteOder", selectedOnly ? "755" : "758");
    if (m_cancel.IsRunning())
        return;
    // Kept for CollectCancellable, which runs later, when a user's orders have been answered. It
    // is set after the running check, so a second press cannot change the scope of a flow under
    // way.
    m_cancelSelectedOnly = selectedOnly;
    m_cancel.Start(CancelUserIds(StockAccounts(selectedOnly), MarketKind::Stock), std::vector<CString>{});
}

void CWarrStockPane::QueryUserOrders(CancelMarket, const CString& userId)
{
    TradeCenter()->QueryStockOrder(userId);
}

std::vector<COrder> CWarrStockPane::CollectCancellable(CancelMarket, const CString& userId)
{
    std::vector<COrder> cancellable;
    // One user may own several accounts, so the accounts are walked again and those of other
    // owners passed over.
    for (const TradeAccountRec* account : StockAccounts(m_cancelSelectedOnly)) {
        if (!EqualsNoCase(account->ownerId, userId))
            continue;
        const std::vector<COrder> orders = TradeCenter()->GetQueryData(account->accountId, OrderQueryKind::Stock);
        GetLogMgr()->WriteLog(m_strip.logSource, "ACCOUNT RPT",
                              Format("%s[%d]", account->accountId, static_cast<int>(orders.size())));
        for (COrder order : orders) {
            if (!order.Allows(OrderAllows::Cancel))
                continue;
            // The account's identity is written over the order's own fields, so each cancel goes
            // out under the account whose report listed it.
            order.accountId = account->accountId;
            order.accountText = account->displayText;
            order.secondAccountId = account->secondId;
            GetLogMgr()->WriteLog(m_strip.logSource, "DELETE RPT", Format("%s[%s]", order.accountId, order.orderNo));
            cancellable.push_back(std::move(order));
        }
    }
    return cancellable;
}

void CWarrStockPane::SendCancels(CancelMarket, const std::vector<COrder>& orders)
{
    SendOrders(RowCommand::Cancel, orders);
    GetLogMgr()->WriteLog(m_strip.logSource, "Send CancelOrder", "OK");
}

void CWarrStockPane::TellNothingToCancel()
{
    ShowViewMessage(this, kMsgNothingToCancel);
}

void CWarrStockPane::TellNotConnected()
{
    ShowViewMessageId(this, IDS_MSG_NOT_CONNECTED);
}

void CWarrStockPane::SelectFilterAccount(const CString& account)
{
    m_hasFilter = true;
    m_takingFilter = true;
    SelectAccount(account, false);
    m_takingFilter = false;
}

// The order matters: the running query is stopped first, so that its answer cannot refill the list
// just cleared.
void CWarrStockPane::Requery()
{
    StopQuery();
    ClearRecords();
    DoQuery();
}

void CWarrStockPane::OnAccountChanged()
{
    // SelectFilterAccount raises the flag while it selects; without this test a filter naming
    // another account would query twice, here and in ApplyFilter.
    if (!m_takingFilter)
        Requery();
}

// Only the warrants are tested, since a holding's account is given for warrants; the stocks pass
// through as they came.
warr_stock::SellReply CWarrStockPane::OfAskedAccount(warr_stock::SellReply reply) const
{
    std::erase_if(reply.warrants,
                  [this](const warr_stock::HoldingReplyRow& holding) { return !IsAskedAccount(holding.account); });
    return reply;
}

void CWarrStockPane::Subscribe(const CString& symbol)
{
    // Only symbols that the pool accepted are listed, which keeps adds and releases in balance.
    // One added twice is listed twice and released twice.
    if (StockMgr()->AddPoolStockKey(symbol))
        m_subscribed.push_back(symbol);
}

void CWarrStockPane::ReleaseSubscriptions()
{
    for (const CString& symbol : m_subscribed)
        StockMgr()->DelPoolStockKey(symbol);
    m_subscribed.clear();
}

std::vector<COrder> CWarrStockPane::CollectCheckedOrders()
{
    std::vector<COrder> orders;
    for (const auto& entry : m_report.GetRecords()) {
        auto* row = dynamic_cast<CWarrPaneRow*>(entry.get());
        if (!row || !row->IsTicked() || !row->GetOrder())
            continue;
        COrder order = *row->GetOrder();
        // The cast picks the pointer type that the origin is later read back as, in FindFault and
        // RecordOfOrder. The order is a copy, so later changes to it leave the row's own order
        // alone.
        order.origin = static_cast<CStockTradeRec*>(row);
        orders.push_back(std::move(order));
    }
    return orders;
}

// A returned outcome ends the send; nullopt means go on with what is left in `orders`. Of three
// orders with the second refused, the first and third go on. When every one is refused the list is
// empty and nullopt is still returned.
std::optional<OrderOutcome> CWarrStockPane::FindFault(std::vector<COrder>& orders)
{
    if (orders.empty()) {
        ShowViewMessageId(this, IDS_MSG_NOTHING_CHECKED);
        return OrderOutcome::NothingChecked;
    }
    bool shown = false;
    std::vector<COrder> sound;
    for (COrder& order : orders) {
        // The trade date is filled in before the checks, so they see the order as it would go out.
        DealMgr()->GetOrderTDate(order);
        const std::optional<std::pair<OrderOutcome, CString>> fault = FindBatchFault(order);
        // Outside the order hours no row is to blame, and nothing goes.
        if (fault && fault->first == OrderOutcome::Blocked) {
            ShowViewMessage(this, fault->second);
            return fault->first;
        }
        if (!fault) {
            sound.push_back(std::move(order));
            continue;
        }
        RefuseRow(order, fault->second);
        // The exchange runs only for an order that has a row, so the focus goes to the first
        // refused order with one, and later refusals do not move it.
        if (auto* const* record = std::get_if<CStockTradeRec*>(&order.origin); record && !std::exchange(shown, true))
            m_report.HandleFocusRow(*record);
    }
    orders = std::move(sound);
    return std::nullopt;
}

OrderOutcome CWarrStockPane::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    if (command != RowCommand::Send)
        return OrderOutcome::Refused;
    if (const std::optional<OrderOutcome> fault = FindFault(orders))
        return *fault;
    // Cutting comes after the checks, so a refusal concerns a row's whole order and not one of its
    // pieces.
    orders = warr_stock::SplitAndGroup(orders);
    return OrderOutcome::Checked;
}

bool CWarrStockPane::ConfirmLosses(int losing)
{
    if (losing == 0)
        return true;
    // Only Cancel stops the sale; any other result of the box counts as consent.
    return ShowViewMessage(this, Format(kMsgLossFormat, losing), MessageIcon::Exclamation, MessageButtons::OkCancel) !=
           DialogResult::Cancel;
}

void CWarrStockPane::TellOverHolding()
{
    ShowViewMessage(this, kMsgOverHolding);
}

void CWarrStockPane::SendTicked(char afterSend)
{
    // Any outcome but Sent leaves the tab open, with its rows still there to correct or send
    // again.
    if (RunOrderCommand() == OrderOutcome::Sent && afterSend == kCloseAfterSend)
        CloseOwnTab();
}

OrderOutcome CWarrStockPane::TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent)
{
    if (orders.empty())
        return OrderOutcome::NothingToSend;
    // The host's trade window goes on with the first order of a send that went out whole. Without a host the orders
    // are still sent, and the send says so.
    if (sent.result && sent.count != 0)
        PostToTradeTab(orders.front());
    // NotSent needs both a failed result and a count of zero. A failed result with a count of 3 is
    // reported as Sent, though the trade window is not moved on.
    if (!sent.result && sent.count == 0)
        return OrderOutcome::NotSent;
    return OrderOutcome::Sent;
}

// Only the single order's own check is made here, and a fault ends the call with its message. An
// order of 1,200,000 shares goes out as 499,000, 499,000 and 202,000.
void CWarrStockPane::SendNow(COrder order)
{
    DealMgr()->GetOrderTDate(order);
    if (const std::optional<OrderFault> fault = FindOrderFault(order)) {
        ShowViewMessageId(this, fault->message);
        return;
    }
    FillOrderAccount(order);
    SendOrders(RowCommand::Send, SplitOrder(order));
}

// Symbols are not made unique: two ticked rows of one symbol give it twice. With no row ticked the
// list is empty, and the button's handler then opens no dialog.
std::vector<CString> CWarrStockPane::GroupSymbols() const
{
    std::vector<CString> symbols;
    for (const auto& entry : m_report.GetRecords()) {
        const auto* row = dynamic_cast<const CWarrPaneRow*>(entry.get());
        if (row && row->IsTicked() && row->GetOrder())
            symbols.push_back(row->GetOrder()->symbol);
    }
    return symbols;
}

// The row need not be ticked. The first row with the remembered symbol is sent, at the price and
// lots its order has now; if a requery has removed that symbol, nothing is sent.
bool CWarrStockPane::SendClickedRow()
{
    if (m_clickedSymbol.empty())
        return false;
    for (const auto& entry : m_report.GetRecords()) {
        const auto* row = dynamic_cast<const CWarrPaneRow*>(entry.get());
        if (row && row->GetOrder() && row->GetOrder()->symbol == m_clickedSymbol) {
            SendNow(*row->GetOrder());
            return true;
        }
    }
    return false;
}
