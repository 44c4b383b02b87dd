// The orders that the holding screen offers the host for a holding. None of them is sent from here.
#pragma once

#include "views/tw_holdings/Holdings.h"

#include <vector>

// One order each for the cash, margin and short shares that are left, at the price that a sale would get now.
std::vector<COrder> MakeClosingOrders(const Holding& holding, bool emerging);

// The first of those orders: what the row's own button and its symbol hand over. Nothing for a holding with nothing
// left to close.
std::optional<COrder> MakeClosingOrder(const Holding& holding, bool emerging);

// What the row's button and its symbol hand over for a holding with nothing left to close: a sale of the kind that it
// holds, for the trader to complete. A margin holding is sold on margin, and a holding of odd shares alone is an
// odd-lot sale of them; any other is a cash sale of none.
COrder MakeEmptyHandover(const Holding& holding);

// The order behind the link in that column of the holding screen; nothing where the holding's market has no such
// trade. The symbol's link stands for the holding as a whole, and closes it as its row's button does.
std::optional<COrder> MakeLinkOrder(const Holding& holding, int item);
