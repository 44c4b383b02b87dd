/*
 * Asks the trade server for the orders that an event names and sorts the answers by market. Both
 * functions choose the stock or the futures and options call by the market passed in, and Keep
 * files what comes back. For another market both lists stay empty.
 */
#include "platform/trade/PushedOrders.h"

#include "platform/trade/DealMgr.h"

namespace {

template <class Answer>
void Keep(std::vector<Answer>& list, std::optional<Answer> answer)
{
    // An empty answer adds no entry, so a list can be shorter than the event's orders.
    if (answer)
        list.push_back(std::move(*answer));
}

} // namespace

PushedOrders LookUpOrderEvent(const TradeNotifyRecord& event, const KXP_ACCOUNT_INFO& account, MarketKind market)
{
    PushedOrders found;
    const std::shared_ptr<ITSObject> server = DealMgr()->GetTSObject();
    for (const auto& [tradeDate, orderId] : event.orders) {
        if (market == MarketKind::Stock)
            Keep(found.stock, KXPGet_QueryOrderMatch(server, account, {tradeDate, orderId}));
        else if (market == MarketKind::FutOpt)
            Keep(found.futOpt, KXPGet_TFXQueryOrderMatch(server, account, {tradeDate, orderId}));
    }
    return found;
}

PushedOrders LookUpMatchEvent(const TradeNotifyRecord& event, const KXP_ACCOUNT_INFO& account, MarketKind market)
{
    PushedOrders found;
    const std::shared_ptr<ITSObject> server = DealMgr()->GetTSObject();
    // The bindings go by position, so they depend on the order in which the match record declares
    // its members.
    const auto& [tradeDate, orderNo, orderNo2, orderId] = event.match;
    if (market == MarketKind::Stock)
        Keep(found.stock, KXPGet_QueryOrderMatch2(server, account, {tradeDate, orderNo, {}, orderId}));
    else if (market == MarketKind::FutOpt)
        Keep(found.futOpt, KXPGet_TFXQueryOrderMatch2(server, account, {tradeDate, orderNo, orderNo2, orderId}));
    return found;
}
