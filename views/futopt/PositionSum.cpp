/*
 * Works out the figures of positions summed by contract: what was offset, the gain of a side in
 * points, the totals below the grid and the order of the records. The functions share no state and
 * work on the records they are given; SortByTradeType alone changes them. A figure missing from a
 * record is carried along as missing and is not taken for 0 in a result.
 */
#include "views/futopt/PositionSum.h"

#include "framework/controls/CurrencyName.h"
#include "platform/base/FigureValue.h"
#include "platform/proxy/OpenInterestQuery.h"

#include <algorithm>
#include <numeric>

std::optional<int> OffsetQuantity(const PositionSumRecord& record)
{
    if (!record.carried.buy || !record.carried.sell || !record.filled.buy || !record.filled.sell)
        return std::nullopt;
    const BuySellQuantities carried{*record.carried.buy, *record.carried.sell};
    const BuySellQuantities filled{*record.filled.buy, *record.filled.sell};
    if (carried.buy > 0 && carried.sell > 0)
        return 0;
    // What can be offset is the carried purchases with today's, against today's sales: carried 5,
    // bought 2 and sold 10 gives min(7, 10) = 7.
    if (carried.buy > 0)
        return std::min(carried.buy + filled.buy, filled.sell);
    // The mirror case: carried sales of 3, sold 1 and bought 2 gives min(4, 2) = 2.
    if (carried.sell > 0)
        return std::min(carried.sell + filled.sell, filled.buy);
    // Nothing was carried, so the day's fills meet each other: bought 4 and sold 6 gives 4.
    return std::min(filled.buy, filled.sell);
}

SideDifference PriceDifference(KXP_BSType side, std::optional<int> quantity, std::optional<double> reference,
                               std::optional<double> average)
{
    // A missing figure is read as 0 here and so fails the same test as a 0 or a negative one.
    if (quantity.value_or(0) <= 0 || reference.value_or(0) <= 0 || average.value_or(0) <= 0)
        return {};
    // At a reference of 100 and an average of 98 a purchase gains 2, and a sale below loses 2,
    // shown as -2. The other side stays empty.
    if (side == KXP_BSType::Buy)
        return {.buy = *reference - *average};
    if (side == KXP_BSType::Sell)
        return {.sell = *average - *reference};
    return {};
}

SideDifference SecondLegDifference(const PositionSumRecord& record)
{
    return PriceDifference(record.side2, record.quantity2, record.referencePrice2, record.average2);
}

namespace {

std::optional<double> AsFigure(std::optional<int> quantity)
{
    return quantity ? std::optional<double>(*quantity) : std::nullopt;
}

// A count of contracts summed from whole figures, whose sum is whole.
std::optional<std::int64_t> AsCount(std::optional<double> sum)
{
    return sum ? std::optional(static_cast<std::int64_t>(*sum)) : std::nullopt;
}

} // namespace

PositionSumTotals TotalPositionSums(std::span<const PositionSumRecord> records)
{
    struct CurrencySum
    {
        CString currency;
        FigureSum amount;
        // Tells two cases apart at the end: a seeded currency without records totals 0, while one
        // whose records give no amount has no value.
        bool held = false; // a record of the currency is shown
    };
    std::vector<CurrencySum> sums;
    // Seeded before the records are read, which fixes these four at the front of the result.
    for (const char* seeded : {"TWD", "US$", "CN$", "JP$"})
        sums.push_back({.currency = seeded});
    FigureSum longs;
    FigureSum shorts;
    for (const PositionSumRecord& record : records) {
        longs.Add(AsFigure(record.position.buy));
        shorts.Add(AsFigure(record.position.sell));
        // The second leg counts on its own side: a first leg of 2 bought with a second of 2 sold
        // adds 2 to the longs and 2 to the shorts.
        if (IsTwoLeg(record.kind)) {
            if (record.side2 == KXP_BSType::Buy)
                longs.Add(AsFigure(record.quantity2));
            else if (record.side2 == KXP_BSType::Sell)
                shorts.Add(AsFigure(record.quantity2));
        }
        // The seeded US$ is the USD of the records.
        auto total = std::ranges::find_if(
            sums, [&](const CurrencySum& sum) { return SameCurrency(sum.currency, record.currency); });
        // The insertion may move the vector's storage, so the iterator is taken from what insert
        // returns.
        if (total == sums.end())
            total = sums.insert(sums.end(), {.currency = record.currency});
        total->amount.Add(record.amount);
        total->held = true;
    }
    PositionSumTotals totals;
    // Without records the counts keep the 0 that PositionSumTotals starts with.
    if (!records.empty()) {
        totals.longContracts = AsCount(longs.Value());
        totals.shortContracts = AsCount(shorts.Value());
    }
    for (const CurrencySum& sum : sums)
        totals.amounts.emplace_back(sum.currency, sum.held ? sum.amount.Value() : std::optional(0.0));
    return totals;
}

// The places are sorted, not the records, which are large: each record then moves once.
void SortByTradeType(std::vector<PositionSumRecord>& records)
{
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability is what keeps records of one type in their order: kinds 3, 1, 3, 1 give the places
    // 1, 3, 0, 2. The kinds are read here, before a record is moved from.
    std::ranges::stable_sort(order, {}, [&records](std::size_t at) { return static_cast<int>(records[at].kind); });
    std::vector<PositionSumRecord> sorted;
    sorted.reserve(records.size());
    // Each place occurs once in the order, so no record is moved from twice.
    for (const std::size_t at : order)
        sorted.push_back(std::move(records[at]));
    records = std::move(sorted);
}
