// The customer's stock orders of the last few weeks, from which the histories, the statement and the settlement
// amounts are all worked out.
#pragma once

#include "platform/base/Time.h"
#include "simulator/BookOrder.h"

// Today for 0, and otherwise that many business days ago: no trade falls on a weekend.
CTime SampleTradeDay(int daysBack);

// The milliseconds of a sample step made at that time of day, as HHMMSS: any figure will do, as long as it is the
// same in every reply.
int SampleMilliseconds(int time);

// Oldest first.
std::vector<BookOrder> SamplePastOrders(const CString& accountId);

// What an order of the sample's past says of itself: its account, its symbol as the feed names it, side, price (0 for
// a market order, which is immediate-or-cancel) and volume, entered through the web at that time of its trade day.
BookOrder MakePastOrderEntry(const CString& accountId, const CString& symbol, KXP_BSType side, double price,
                             std::int64_t volume, int tradeDate, int time);
