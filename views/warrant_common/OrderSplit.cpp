/*
 * Copies an order once for each piece of its volume, with the piece size capped by deal kind.
 */
#include "views/warrant_common/OrderSplit.h"

#include "framework/orders/VolumeSplit.h"

std::int64_t OrderVolumeLimit(DealKind kind)
{
    // Every kind other than Stock gets the futures limit.
    return kind == DealKind::Stock ? kStockOrderLimit : kFuturesOrderLimit;
}

std::vector<COrder> SplitOrder(const COrder& order)
{
    if (order.volume < 1)
        return {order};
    std::vector<COrder> copies;
    for (std::int64_t piece : SplitVolume(order.volume, OrderVolumeLimit(order.dealKind))) {
        COrder& copy = copies.emplace_back(order);
        copy.volume = piece;
    }
    return copies;
}
