// The customer's stock orders of the last few weeks, from which the histories, the statement and the settlement
// amounts are all worked out.
#pragma once

#include "platform/base/Time.h"
#include "simulator/BookOrder.h"

// Today for 0. The day before is yesterday even at a weekend, so that a history always opens on something.
CTime SampleTradeDay(int daysBack);

// Oldest first.
std::vector<BookOrder> SamplePastOrders(const CString& accountId);
