// The checks of a warrant pane's send, before anything leaves: nothing ticked, a trade date that the order cannot
// have, no volume or no price. The first fault is told, its row is shown and the send stops; a sound list comes back
// as copies split into orders that the exchange takes, the rows keeping their whole volumes.
#pragma once

#include "framework/orders/OrderPipeline.h"

#include <functional>
#include <optional>
#include <vector>

class CWnd;

using FocusOrderRow = std::function<void(const COrder& order)>;
// A pane's own check of one order; nothing when it passes.
using ExtraOrderCheck = std::function<std::optional<OrderOutcome>(const COrder& order)>;

OrderOutcome CheckAndSplitOrders(CWnd& pane, std::vector<COrder>& orders, const FocusOrderRow& focus,
                                 const ExtraOrderCheck& extra = {});
