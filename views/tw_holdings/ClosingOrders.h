// The orders that the holding screen offers the host for a holding. None of them is sent from here.
#pragma once

#include "views/tw_holdings/Holdings.h"

#include <vector>

// One order each for the cash, margin and short shares that are left, at the price that a sale would get now.
std::vector<COrder> MakeClosingOrders(const Holding& holding, bool emerging);

// The order behind the link in that column of the holding screen; nothing where the holding's market has no such
// trade.
std::optional<COrder> MakeLinkOrder(const Holding& holding, int item);
