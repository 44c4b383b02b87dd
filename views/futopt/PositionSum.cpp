#include "views/futopt/PositionSum.h"

#include "framework/controls/CurrencyName.h"
#include "platform/proxy/OpenInterestQuery.h"

#include <algorithm>

int OffsetQuantity(const PositionSumRecord& record)
{
    const BuySellQuantities& carried = record.carried;
    const BuySellQuantities& filled = record.filled;
    if (carried.buy > 0 && carried.sell > 0)
        return 0;
    if (carried.buy > 0)
        return std::min(carried.buy + filled.buy, filled.sell);
    if (carried.sell > 0)
        return std::min(carried.sell + filled.sell, filled.buy);
    return std::min(filled.buy, filled.sell);
}

SideDifference PriceDifference(KXP_BSType side, int quantity, double reference, double average)
{
    if (quantity <= 0)
        return {};
    if (side == KXP_BSType::Buy)
        return {.buy = reference - average};
    if (side == KXP_BSType::Sell)
        return {.sell = average - reference};
    return {};
}

SideDifference SecondLegDifference(const PositionSumRecord& record)
{
    return PriceDifference(record.side2, record.quantity2, record.referencePrice2, record.average2);
}

PositionSumTotals TotalPositionSums(std::span<const PositionSumRecord> records)
{
    PositionSumTotals totals{.amounts = {{"TWD", 0.0}, {"US$", 0.0}, {"CN$", 0.0}, {"JP$", 0.0}}};
    for (const PositionSumRecord& record : records) {
        totals.longContracts += record.position.buy;
        totals.shortContracts += record.position.sell;
        if (IsTwoLeg(record.kind)) {
            if (record.side2 == KXP_BSType::Buy)
                totals.longContracts += record.quantity2;
            else if (record.side2 == KXP_BSType::Sell)
                totals.shortContracts += record.quantity2;
        }
        // The seeded US$ is the USD of the records.
        const auto total = std::ranges::find_if(
            totals.amounts, [&](const auto& amount) { return SameCurrency(amount.first, record.currency); });
        if (total == totals.amounts.end())
            totals.amounts.emplace_back(record.currency, record.amount);
        else
            total->second += record.amount;
    }
    return totals;
}

void SortByTradeType(std::vector<PositionSumRecord>& records)
{
    std::ranges::stable_sort(records, {},
                             [](const PositionSumRecord& record) { return static_cast<int>(record.kind); });
}
