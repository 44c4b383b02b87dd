// What the warrant panes do with their accounts outside a query: the orders of a user that a cancel-all takes, the
// trade centre's order queries, and the delayed-IOC timers that the trading library runs for each account.
#pragma once

#include "views/warrant_common/CancelAll.h"

class CWnd;

// The active trade service's accounts of the market.
std::vector<const TradeAccountRec*> ServiceAccountsOf(MarketKind market);

// Asks the trade centre for the user's day orders on the market, and logs it under the pane's source.
void QueryUserDayOrders(CancelMarket market, const CString& userId, const CString& logSource);

// The cancellable orders that the trade centre holds for the user's accounts among those given, each with its
// account filled in.
std::vector<COrder> CancellableOrdersOf(CancelMarket market, const std::vector<const TradeAccountRec*>& accounts,
                                        const CString& userId, const CString& logSource);

// One timer for each account, keyed by the pane's window.
void ArmDelayedIocTimers(const std::vector<const TradeAccountRec*>& accounts, const CWnd& pane, int delay);
