#include "views/warrant_agent/SellRow.h"

#include <algorithm>

int SellRow::VolumeUnit() const
{
    if (IsFuture())
        return 1;
    if (volumeUnit == 0)
        volumeUnit = std::max(order.GetVolUnit(), 1);
    return volumeUnit;
}

bool SellRow::ClosesAtAsk() const
{
    return IsFuture() && PositionType() != 2 && PositionType() != kLongPosition;
}

const BookLevel& SellRow::CloseLevel(int level) const
{
    return (ClosesAtAsk() ? book.asks : book.bids)[static_cast<size_t>(level)];
}

std::optional<SellProfit> SellRow::ProfitNow() const
{
    return ProfitOf({.future = IsFuture(),
                     .positionType = PositionType(),
                     .cost = cost,
                     .lots = availableLots,
                     .sharesPerUnit = IsFuture() ? info.nMultiplier : VolumeUnit(),
                     .bid1 = book.bids[0].price,
                     .ask1 = book.asks[0].price,
                     .last = book.last});
}

void SellRow::SetPick(double price, int pickedLots)
{
    lots = pickedLots;
    order.price = price;
    order.volume = std::int64_t{pickedLots} * VolumeUnit();
}
