/*
 * Tells whether a pushed event concerns one sent order and, if so, reads that order's status from
 * the server. The tests that need only the event come first, so that events of other orders cost
 * no request. What is left goes through the look-ups for pushed orders, and StatusOf picks the
 * order out by its number.
 */
#include "platform/trade/SentOrderStatus.h"

#include "platform/trade/DealMgr.h"
#include "platform/trade/PushedOrders.h"

namespace {

template <class Found>
std::optional<CString> StatusOf(const std::vector<Found>& found, const CString& orderNo)
{
    for (const Found& entry : found) {
        if (entry.order.orderNo == orderNo)
            return entry.order.statusText;
    }
    return std::nullopt;
}

} // namespace

std::optional<CString> SentOrderStatus(const COrder& sent, const CString& orderNo, const CString& serviceId,
                                       TradeNotifyKind kind, const TradeNotifyRecord& event)
{
    // An empty number would otherwise equal an unset number in a fill event or a fetched order.
    if (orderNo.empty() || (kind != TradeNotifyKind::Order && kind != TradeNotifyKind::Match))
        return std::nullopt;
    // An event that names no account passes; the look-up then uses the sent order's account.
    if (event.serviceId != serviceId || (!event.accountId.empty() && event.accountId != sent.accountId))
        return std::nullopt;
    // A fill event names its order by number: one of another order needs no look-up.
    if (kind == TradeNotifyKind::Match && event.match.orderNo != orderNo && event.match.orderNo2 != orderNo)
        return std::nullopt;
    const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject(serviceId);
    const std::optional<KXP_ACCOUNT_INFO> account =
        object ? DealMgr()->BuildRequestAccInfo(object, sent.accountId, {}) : std::nullopt;
    if (!account)
        return std::nullopt;
    const MarketKind market = MarketOf(sent.dealKind);
    const PushedOrders found = kind == TradeNotifyKind::Order ? LookUpOrderEvent(event, *account, market)
                                                              : LookUpMatchEvent(event, *account, market);
    // An order event may name several orders, so the fetched list is still searched by number. For
    // a market that is neither stock nor futures and options the stock list is empty, and the
    // answer is nothing.
    return market == MarketKind::FutOpt ? StatusOf(found.futOpt, orderNo) : StatusOf(found.stock, orderNo);
}
