// The three summary lists below the open-interest grid: the totals of the open contracts, their value and profit per
// currency; the sums of each underlying; and the counts of long and short positions.
#pragma once

#include "framework/lists/SummaryList.h"
#include "views/futopt/OpenInterest.h"
#include "views/futopt/UnderlyingSums.h"

#include <span>
#include <vector>

// The totals list: two rows of counts, then a row of values and a row of profits, with room for four currencies.
std::span<const ListColumn> TotalsColumns();
inline constexpr int kTotalsRows = 4;
ListStyles TotalsStyles();
CSummaryList::Rows TotalsRows(const PositionCounts& counts, const ProfitTotals& values, const ProfitTotals& profits);

// The underlying list: a row an underlying, its Greeks each beside its caption.
std::vector<ListColumn> UnderlyingListColumns();
inline constexpr int kUnderlyingRows = 4;
ListStyles UnderlyingListStyles();
std::vector<CString> UnderlyingTexts(const UnderlyingSummary& underlying);

// The long and short list: futures, calls and puts, bought and sold, and the options long and short.
std::span<const ListColumn> LongShortColumns();
CSummaryList::Rows LongShortRows(const PositionCounts& counts);
