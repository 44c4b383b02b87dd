// The orders that the holding screen offers the host for a holding. None of them is sent from here.
#pragma once

#include "platform/trade/Order.h"

#include <vector>

// One order each for the cash, margin and short shares that are left, at the price that a sale would get now.
std::vector<COrder> MakeClosingOrders(const COrder& holding, bool emerging);

// The order behind the link in that cell (a HoldingItem); nothing where the holding's market has no such trade.
std::optional<COrder> MakeLinkOrder(const COrder& holding, int item);
