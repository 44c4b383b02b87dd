// The expert tab's sending: the orders of the ticked rows, checked, put in the filter's order of issuers when buying
// and sent; the row clicked last sent at once by F4; and the tab closed after a send by hand when its filter says so.
#include "views/warrant_expert/WarrExpertView.h"

#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/orders/OrderChecks.h"
#include "platform/base/Format.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/IssuerOrder.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/SendOutcome.h"

std::vector<COrder> CWarrExpertView::CollectCheckedOrders()
{
    std::vector<COrder> orders;
    for (CExpertRec* record : Records()) {
        if (!record->IsTicked())
            continue;
        COrder order = record->Row().order;
        order.origin = static_cast<CStockTradeRec*>(record);
        orders.push_back(std::move(order));
    }
    return orders;
}

OrderOutcome CWarrExpertView::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    return CheckWarrantBatch(*this, command, orders, [this](const COrder& order) {
        if (auto* const* record = std::get_if<CStockTradeRec*>(&order.origin))
            m_report.HandleFocusRow(*record);
    });
}

// Buying, the orders go out issuer by issuer in the filter's order, and those of issuers that it does not list
// stay at home. Selling sends them as they are.
PreparedOrders CWarrExpertView::TradeSetOrder(RowCommand, const std::vector<COrder>& orders)
{
    if (!Buying())
        return {orders, OrderOutcome::Prepared};
    const std::optional<std::vector<COrder>> ordered =
        OrderByIssuers(orders, "S", m_filter.strIssuers, [](const COrder& order) {
            auto* const* record = std::get_if<CStockTradeRec*>(&order.origin);
            auto* row = record ? dynamic_cast<CExpertRec*>(*record) : nullptr;
            return row ? row->Row().issuer : 0;
        });
    GetLogMgr()->WriteLog(
        m_pane.logSource, "TradeSetOrder",
        Format("%d , %d ", ordered ? static_cast<int>(ordered->size()) : 0, static_cast<int>(orders.size())));
    if (!ordered)
        return {orders, OrderOutcome::NotPrepared};
    return {*ordered, OrderOutcome::Prepared};
}

OrderOutcome CWarrExpertView::TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent)
{
    return LogSendOutcome(m_pane.logSource, "SUCCESS [%d]", orders, sent);
}

void CWarrExpertView::Send(bool byHand)
{
    m_filter.chSendMode = m_keepTab.GetCheck() ? kKeepAfterSend : kCloseAfterSend;
    SyncedRecords();
    const OrderOutcome outcome = RunOrderCommand();
    if (byHand && outcome == OrderOutcome::Sent && m_filter.chSendMode == kCloseAfterSend && !m_autoSend)
        CloseOwnTab();
}

// The guard is read and cleared before the close goes out: the container deletes the tab once it returns.
void CWarrExpertView::CloseOwnTab()
{
    if (m_closeGuard.TakeClose() && m_container != HWND::None)
        SendMessage(m_container, WM_EXPERT_CLOSE_TAB, 1);
}

// F4: the row last clicked goes out at once, cut at the exchange's limit, without the send's regrouping.
bool CWarrExpertView::SendClickedRow()
{
    if (m_clickedSymbol.empty())
        return false;
    for (CExpertRec* record : Records()) {
        if (record->Row().order.symbol != m_clickedSymbol)
            continue;
        COrder order = record->Row().order;
        DealMgr()->GetOrderTDate(order);
        std::optional<OrderFault> fault = FindOrderFault(order);
        // Not even a limit kind leaves without a price of its own here.
        if (!fault && order.price <= 0)
            fault = OrderFault{.outcome = OrderOutcome::NoPrice, .message = IDS_MSG_ENTER_PRICE};
        if (fault) {
            ShowViewMessageId(this, fault->message);
            return true;
        }
        FillOrderAccount(order);
        SendOrders(RowCommand::Send, SplitOrder(order));
        return true;
    }
    return false;
}
