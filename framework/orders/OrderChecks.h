// What keeps a new order from a list of ready-made orders from being sent.
#pragma once

#include "framework/orders/OrderPipeline.h"

#include <initializer_list>

class CWnd;

struct OrderFault
{
    OrderOutcome outcome;
    UINT message; // a string id
};

// The first fault of an order that has been given its trade date; nothing for a sound one.
std::optional<OrderFault> FindOrderFault(const COrder& order);

// Limit up, limit down, the reference price and the market price: the kinds that need no price from the user.
bool IsNamedPrice(PriceKind kind);

// The check of a screen whose rows' buttons act on orders the server holds: a command that the screen does not take
// is refused, and with no row ticked the trader is told so.
OrderOutcome CheckTickedRows(CWnd* view, RowCommand command, std::initializer_list<RowCommand> taken,
                             const std::vector<COrder>& orders);
