#include "views/warrant_common/OrderSplit.h"

std::int64_t OrderVolumeLimit(DealKind kind)
{
    return kind == DealKind::Stock ? kStockOrderLimit : kFuturesOrderLimit;
}

std::vector<std::int64_t> SplitOrderVolume(std::int64_t volume, std::int64_t limit)
{
    std::vector<std::int64_t> pieces;
    if (volume < 1 || limit < 1)
        return pieces;
    pieces.assign(static_cast<size_t>((volume - 1) / limit), limit);
    pieces.push_back(volume - limit * static_cast<std::int64_t>(pieces.size()));
    return pieces;
}

std::vector<COrder> SplitOrder(const COrder& order)
{
    if (order.volume < 1)
        return {order};
    std::vector<COrder> copies;
    for (std::int64_t piece : SplitOrderVolume(order.volume, OrderVolumeLimit(order.dealKind))) {
        COrder& copy = copies.emplace_back(order);
        copy.volume = piece;
    }
    return copies;
}
