// What an immediate round of the warrant agent's sell pane sends from what it has gathered of the answers so far.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/WarrantArgv.h"
#include "views/warrant_agent/SellRow.h"

#include <vector>

// Each holding and position not yet taken is picked once from its book as it stands, and marked so; only one that the
// pick took, with lots and a price, becomes orders, cut at the exchange's limit. The appended and the delayed rounds
// sell warrants only; the delayed one sends day orders.
std::vector<COrder> PickImmediateSales(std::vector<SellRow>& gathered, SellSendMode mode, const CWarrantArgv& argv);
