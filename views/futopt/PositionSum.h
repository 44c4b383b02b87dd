// A futures account's positions summed by contract: what the day has offset, what each side stands at against the
// reference price, and the totals below the grid.
#pragma once

#include "platform/proxy/PositionSumQuery.h"

#include <span>
#include <vector>

// Each figure as the reply gives it, or none.
using PositionSumRecord = PositionSumFigures;

// The contracts offset today: the day's fills on the other side of what was carried from the day before, or of each
// other when nothing was carried. A contract carried on both sides offsets nothing. None unless the reply gives all
// four of the carried and filled quantities.
std::optional<int> OffsetQuantity(const PositionSumRecord& record);

// The points that a side has gained against the reference price: the reference less the average for a purchase, the
// average less the reference for a sale. Nothing without contracts held on that side, or without both prices above 0:
// an average or a reference that the reply does not give makes no gain.
struct SideDifference
{
    std::optional<double> buy;
    std::optional<double> sell;
};
SideDifference PriceDifference(KXP_BSType side, std::optional<int> quantity, std::optional<double> reference,
                               std::optional<double> average);

// The second leg of a combination, whose quantity and prices stand on its own side.
SideDifference SecondLegDifference(const PositionSumRecord& record);

// The long and short contracts and the amount of each currency, over the rows shown. Each adds only the figures
// given: without rows it is 0, and with rows none of which gives it, it has no value.
struct PositionSumTotals
{
    std::optional<std::int64_t> longContracts = 0;
    std::optional<std::int64_t> shortContracts = 0;
    // Always TWD, US$, CN$ and JP$ first, then as the records bring them.
    std::vector<std::pair<CString, std::optional<double>>> amounts;
};
PositionSumTotals TotalPositionSums(std::span<const PositionSumRecord> records);

// By trade type; records of one type keep their order.
void SortByTradeType(std::vector<PositionSumRecord>& records);
