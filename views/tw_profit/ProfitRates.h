// The rates of realised profit and the split of a currency's amounts into gains and losses.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/Types.h"

#include <optional>
#include <span>

// A rate in per cent with two decimals cut, not rounded, and a "%": 12.3456789 shows "12.34%".
CString TruncatedRateText(double rate);

// The rate of a realised row in per cent: the profit over the cost, rounded once to the tenth that the cell shows;
// the server's rate, which comes rounded already, only when the row gives no profit or no cost to work it from. Nothing
// when neither is there: a cost of 0, or a profit or cost without a value, gives no rate.
std::optional<double> RealizedRate(std::optional<double> replyRate, std::optional<double> profit,
                                   std::optional<double> cost);

struct GainLoss
{
    double gain = 0; // of the amounts above 0
    double loss = 0; // of those at 0 or below
};

struct CurrencyAmount
{
    CString currency; // as the server sent it, blanks and all
    double amount = 0;
};

// Adds each amount to its currency's gains or losses; an amount of another currency counts nowhere.
void AccumulateCurrencySums(CurrencyTotals<GainLoss>& totals, std::span<const CurrencyAmount> amounts);
