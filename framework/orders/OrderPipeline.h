// What passes between the steps that take orders from a grid's rows to the trade server.
#pragma once

#include "platform/report/Cell.h"
#include "platform/trade/Order.h"

#include <vector>

// How a run of the pipeline, or one of its steps, ended.
enum class OrderOutcome
{
    Refused = 0,
    Sent = 1,
    NothingToSend = 2,
    NotSent = 3,
    NoHost = 4,
    NotCollected = 5,
    NoCommand = 6,
    Checked = 7,  // from CheckOrders only: go on
    Prepared = 8, // from TradeSetOrder only: send these
    NotPrepared = 9,
    NothingChecked = 10,
    BadVolume = 11,
    NoPrice = 13,
    Blocked = 15,
};

struct PreparedOrders
{
    std::vector<COrder> orders;
    OrderOutcome code = OrderOutcome::NotPrepared;
};

// Whether a button in a row may start the pipeline with this command.
bool IsOrderCommand(RowCommand command);

// Nothing for a command that asks nothing of the trade server.
std::optional<OrderAction> ActionOfCommand(RowCommand command);
