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
    if (!availableLots)
        return std::nullopt;
    return ProfitOf({.future = IsFuture(),
                     .positionType = PositionType(),
                     .cost = cost.value_or(0),
                     .lots = *availableLots,
                     .sharesPerUnit = IsFuture() ? info.nMultiplier : VolumeUnit(),
                     .bid1 = book.bids[0].price,
                     .ask1 = book.asks[0].price,
                     .last = book.last});
}

void SellRow::ClearPick()
{
    SetPick(0, 0);
    picked = false;
}

void SellRow::PickBestLevel()
{
    if (!availableLots) {
        ClearPick();
        return;
    }
    const BookLevel& best = CloseLevel(0);
    SetPick(best.price.value_or(0), std::min(best.volume.value_or(0), *availableLots));
}

void SellRow::SetPick(double price, int pickedLots)
{
    lots = pickedLots;
    order.price = price;
    order.volume = std::int64_t{pickedLots} * VolumeUnit();
}
