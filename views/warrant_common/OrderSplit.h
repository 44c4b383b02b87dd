// Cutting a large warrant or stock-future order into orders that the exchange accepts.
#pragma once

#include "platform/trade/Order.h"

#include <vector>

// Shares of one stock order, and contracts of one futures order.
inline constexpr std::int64_t kStockOrderLimit = 499000;
inline constexpr std::int64_t kFuturesOrderLimit = 199;

std::int64_t OrderVolumeLimit(DealKind kind);

// Copies of the order, one a piece; the order itself is left as it is, so that a declined confirmation or a failed
// check sends the whole volume again next time.
// An order without volume stays one copy, for the checks to refuse.
std::vector<COrder> SplitOrder(const COrder& order);
