// The real screens at work on a large account. Each measurement opens its screen in a host of its own, and checks
// afterwards that the screen has done the work.
#pragma once

#include "bench/LargeAccount.h"
#include "bench/Measuring.h"
#include "platform/ui/Form.h"

class CSimulatedBroker;

struct Screen
{
    const char* name; // of its benchmarks
    const char* className;
    const char* service;
    CString (*makeReply)(int rows);
    // How many rows the grid has for a reply, totals included, with everything unfolded.
    int (*gridRows)(int rows) = [](int rows) { return rows; };
    // A combo in which the user must choose something before a query.
    ControlId choice = ControlId::None;
    // The request that a screen sends once the first has been answered; timing starts with the first answer.
    const char* secondService = nullptr;
    CString (*makeSecondReply)(int rows) = nullptr;
    const char* account = kAccount;
};

extern const Screen kFillHistory, kQuotas, kStatement, kDayTrading, kHoldings, kPositions, kOrders, kEstimate,
    kOpenInterest, kHKOrders;

// Made once, and kept.
const CString& ReplyOf(const Screen& screen, int rows);
const CString& SecondReplyOf(const Screen& screen, int rows);

// From the reply's arrival to the painted grid.
Cost Fill(CSimulatedBroker& broker, const Screen& screen, int rows);

enum class Until
{
    Handled,
    Painted
};

// One price change among the positions in that many stocks.
Cost ChangePrice(CSimulatedBroker& broker, int stocks, Until until);
// One price change among that many futures positions, each on a contract of its own.
Cost ChangeOpenInterestPrice(CSimulatedBroker& broker, int positions);

// One pushed order beside that many stored ones, without the rebuild of the rows that a timer starts later.
Cost PushOrder(CSimulatedBroker& broker, int stored);
// One pushed order with its fill to the order estimate, beside that many stocks with a row each.
Cost PushEstimateOrder(CSimulatedBroker& broker, int entries);
