// The road of a batch of orders: check, confirm, hand over.
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/proxy/TSObject.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderCheck.h"
#include "platform/trade/OrderConfirmDlg.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/SendReport.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/StandardDialogs.h"

namespace {

// What an instruction asks of the order's volume: a reduction takes off its own amount.
std::int64_t VolumeOf(const COrder& order, OrderAction action)
{
    return action == OrderAction::Reduce ? order.reduceVolume : order.volume;
}

// A new order goes out with an empty id and number even when the order passed in holds them; every
// other action sends them, since they name the order it acts on. An unset trade date is sent as 0.
KXP_ORDER_TICKET MakeTicket(const COrder& order, OrderAction action, KXP_ACCOUNT_INFO account)
{
    return {.action = action,
            .account = std::move(account),
            .tradeDate = order.tradeDate.IsSet() ? order.tradeDate.GetDateNumber() : 0,
            .orderId = action == OrderAction::New ? CString() : order.orderId,
            .orderNo = action == OrderAction::New ? CString() : order.orderNo,
            .tradeType = COrderUtil::Transform(order.tradeType),
            .symbol = COrderUtil::ConvertSymbol(order.symbol, order.dealKind).symbol,
            .side = COrderUtil::Transform(order.side),
            .symbol2 = COrderUtil::ConvertSymbol(order.symbol2, order.dealKind).symbol,
            .side2 = COrderUtil::Transform(order.side2),
            .orderType = order.orderType,
            .condition = LetterCondition(order.condition),
            .offset = order.offset,
            .priceKind = order.priceKind,
            .price = order.price,
            .volume = VolumeOf(order, action),
            .brokerCode = order.brokerCode};
}

// Gives the reason why the order cannot go out, or an empty text when it can. SendOrder relies on
// the empty text to mean that both the service and the account were found.
CString CheckRoute(const CTradeServiceInterface* service, const COrder& order)
{
    if (!service || !service->object || !IsConnected(service->state))
        return "尚未連線至交易主機";
    const TradeAccountRec* account = service->FindAccount(order.accountId);
    return account && account->TradesOn(MarketOf(order.dealKind)) ? "" : "此帳號無法交易這項商品";
}

void ShowFailure(CWnd* owner, const CString& text)
{
    qvShowMessageStr(owner, text, MessageButtons::Ok, MessageIcon::Error);
}

// Said over the sender at once, what was taken as well as what was refused: the trader otherwise has to find the
// answer in the list of the day's orders, long after looking.
void ShowAnswer(CWnd* owner, const SendReport& report, const CString& more = {})
{
    // The line break is put in only when both parts have text, so neither stands beside an empty
    // line.
    const CString text = report.text.empty() || more.empty() ? report.text + more : report.text + "\n" + more;
    qvShowMessageStr(owner, text, MessageButtons::Ok,
                     report.refused || !more.empty() ? MessageIcon::Error : MessageIcon::Information);
}

} // namespace

// Works in two passes. The first checks and completes every order, and one failure ends the call
// before anything is sent. The second sends the orders one at a time in batch order and stops at
// the first without a receipt. `result` becomes true once each order has a receipt, refusals
// included, so callers must read `refused` as well.
SendResult CDealMgr::SendOrder(const std::vector<COrder>& orders, OrderAction action, CWnd* host, CWnd* sendWnd,
                               bool confirm, TakenNotice taken)
{
    CWnd* owner = host ? host : sendWnd;
    // A copy, so that nothing which happens while the user reads can change what was confirmed.
    std::vector<COrder> batch = orders;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // A reference, so that what is filled in below stays in the batch for the dialog, the
        // tickets and the report.
        COrder& order = batch[i];
        const CTradeServiceInterface* service = ServiceOf(order);
        CString reason = CheckOrder(order, action);
        // The route is looked at only when the order itself passed, so the trader reads one reason
        // at a time.
        if (reason.empty())
            reason = CheckRoute(service, order);
        if (!reason.empty()) {
            // A single order shows its bare reason. In a batch the place is counted from 1: a
            // failure at i = 2 is reported as 第 3 筆.
            ShowFailure(owner, batch.size() == 1 ? reason
                                                 : Format("第 %d 筆 %s：%s\n所有委託均未送出。", i + 1,
                                                          order.FormatSymbolString(), reason));
            return {};
        }
        // Neither pointer is null here, because CheckRoute gave no reason.
        order.serviceId = service->id;
        order.accountText = service->FindAccount(order.accountId)->displayText;
        // Done before the dialog opens, so that the user confirms the order as this call leaves
        // it.
        if (action == OrderAction::New && !(order.flags & OrderFlag::KeepsDate))
            GetOrderTDate(order);
    }
    // With `confirm` false the dialog is never opened. An empty batch ends here too, without a
    // message.
    if (batch.empty() || (confirm && COrderConfirmDlg(batch, action, owner).DoModal() != DialogResult::Ok))
        return {};

    SendResult sent;
    for (const COrder& order : batch) {
        // The line may have dropped since the check.
        const std::shared_ptr<ITSObject> object = GetTSObject(order.serviceId);
        // Without account data PlaceOrder is not called, and the order ends in the same branch as
        // one that got no receipt.
        std::optional<KXP_ACCOUNT_INFO> account = BuildRequestAccInfo(object, order.accountId, order.secondAccountId);
        const std::optional<KXP_ORDER_RECEIPT> receipt =
            account ? object->PlaceOrder(MakeTicket(order, action, std::move(*account))) : std::nullopt;
        // Orders already answered stay in the report. If the third of five gets no receipt, count
        // is 2 and the message says 2 sent and 3 not sent.
        if (!receipt) {
            ShowAnswer(
                owner, DescribeSend(batch, action, sent),
                Format("無法連線至交易主機：已送出 %d 筆，其餘 %d 筆未送出。", sent.count, batch.size() - sent.count));
            return sent;
        }
        // Each earlier order raised the count by one, so the count is also this order's place in
        // the batch. The report finds the order again by this index.
        const auto index = static_cast<std::size_t>(sent.count);
        // A change or a cancel is about the order's own number, whether or not the server repeats it.
        const CString orderNo = receipt->orderNo.empty() ? order.orderNo : receipt->orderNo;
        if (receipt->IsRefused())
            sent.refused.push_back({index, receipt->errorCode, receipt->errorMessage});
        else
            sent.taken.push_back({index, orderNo});
        // Must follow the filing above: for a refused order, `refused.back()` is the entry just
        // added.
        if (m_log)
            m_log->WriteLog("CDealMgr", "SendOrder",
                            Format("%s [%s] [%s] %s -> %s", CTradeFormatUtil::GetActionString(action), order.accountId,
                                   orderNo, OrderTermsText(order, action),
                                   receipt->IsRefused() ? RefusalText(sent.refused.back()) : CString("OK")));
        // Refused orders count as well, so the count is the taken and the refused together.
        ++sent.count;
    }
    sent.result = true;
    // A refusal is shown whatever `taken` asks for; that setting matters only when every order was
    // taken.
    if (!sent.refused.empty() || taken == TakenNotice::Message)
        ShowAnswer(owner, DescribeSend(batch, action, sent));
    return sent;
}
