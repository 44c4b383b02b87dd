// The closing orders of the order estimate: what each open position would send, in whole units.
#pragma once

#include "platform/trade/TradeSetting.h"
#include "views/tw_margin/Estimate.h"

// Whole units of a number of shares, and the shares of a number of units (cut to whole shares).
std::int64_t WholeUnits(std::int64_t shares, int volUnit);
std::int64_t SharesOfUnits(double units, int volUnit);

inline std::int64_t EstimateUnits(std::int64_t shares, const COrder& order)
{
    return WholeUnits(shares, order.GetVolUnit());
}

// The order that closes what is still open, on the board given: all of the open shares, at no price yet.
COrder MakeClosingOrder(const Estimate& estimate, TradeType board);

// The price kind that a price button gives an order of that side. Button 0 prices at the live price.
PriceKind PriceKindOfButton(int button, Side side);

// The shares of one piece of a closing order that the trade settings split: so many units of the order's; 0 when
// orders are not split.
std::int64_t SplitChunk(const TradeSetting& setting, int volUnit);

// The change from the reference price, of a quote field in hundredths or whatever the decimal base says. Nothing
// when the field is missing or 0, or the base is 0: the cell then shows that there is no change to show.
std::optional<double> QuoteChange(std::optional<int> field, int decimalBase);

// The price buttons, in the order of their controls.
inline constexpr int kPriceButtonCount = 6;
