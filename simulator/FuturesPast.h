// The futures account's fills of the days before today, from which its fill and order histories, the positions that
// today began with and the positions closed before today are all worked out, so that one trade has one price, lots
// and date on every screen.
#pragma once

#include "platform/proxy/TradeCodes.h"
#include "simulator/BookOrder.h"

#include <span>
#include <vector>

// One order of an earlier day, filled whole at one price a leg; only a two-leg order has a second symbol.
struct FuturesFill
{
    int daysBack; // business days before today
    int orderTime;
    int matchTime;
    const char* orderNo;
    KXP_TTType kind;
    OrderOffset offset; // Open or Close
    const char* symbol;
    KXP_BSType side;
    double price;
    int quantity;
    // The contract's reference price on the fill's trade day, which the sample keeps as the feed keeps only today's:
    // none for a fill of today's trade day.
    double reference = 0;
    const char* symbol2 = "";
    KXP_BSType side2 = KXP_BSType::None;
    double price2 = 0;
    double reference2 = 0;
    int cancelled = 0;  // lots cancelled before the fill
    int cancelTime = 0; // when they were
    const char* source = "網路";
};

// Oldest first.
std::span<const FuturesFill> PastFuturesFills();

// The trade day that a fill is of, in business days before today: a fill of the session after the close is of the
// next trade day, so that one of last night is today's.
int TradeDaysBackOf(const FuturesFill& fill);

// The fills of the session after yesterday's close, which are today's, as orders of today's trade day: their
// listing with the day's own orders, numbered as the histories number them.
std::vector<BookOrder> TodaysNightOrders(const CString& accountId);

// A closing fill and the opening fill that it took lots from.
struct PastFuturesClose
{
    const FuturesFill* opening;
    const FuturesFill* closing;
    int quantity;
};

// What the past left: the lots still open of each opening fill as today began, and the closes.
struct FuturesPast
{
    std::vector<std::pair<const FuturesFill*, int>> open; // the opening fill, and its lots still open
    std::vector<PastFuturesClose> closes;
};

// A close takes from the oldest opening fill of the same single contract on the other side.
FuturesPast WorkOutFuturesPast();
