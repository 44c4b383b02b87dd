// The orders that a pushed trade event names, each fetched as it now stands, while the event is handled.
#pragma once

#include "platform/proxy/OrderLookUps.h"
#include "platform/trade/TradeNotify.h"

// Only the list of the market asked for is filled. An order that the server does not give is left out.
struct PushedOrders
{
    std::vector<StockOrderMatch> stock;
    std::vector<FutOptOrderMatch> futOpt;
};

// The market is the event's own, or the only one that a screen follows. An order event names its orders by id.
PushedOrders LookUpOrderEvent(const TradeNotifyRecord& event, const KXP_ACCOUNT_INFO& account, MarketKind market);
// A fill event names one order by its number, and a futures or options order also by that of its second leg.
PushedOrders LookUpMatchEvent(const TradeNotifyRecord& event, const KXP_ACCOUNT_INFO& account, MarketKind market);
