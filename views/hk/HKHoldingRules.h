// What the Hong Kong holdings screens make of the holding records: which are listed, their figures, the totals by
// currency and the sell orders that start from a row.
#pragma once

#include "platform/proxy/HKHoldings.h"
#include "platform/trade/Order.h"
#include "views/hk/HKMarkets.h"

#include <span>

// The chosen market's own records; every record with the item of all markets. Sub-markets are not the market.
std::vector<KXP_HOLDING_HK> FilterHKHoldings(std::span<const KXP_HOLDING_HK> records,
                                             const std::vector<HKMarket>& markets, int chosenId);

// The server's valuation; none when its text gives no number.
std::optional<double> HKReferenceValue(const KXP_HOLDING_HK& holding);
// The cost less the valuation, and that as a plain fraction of the cost (0 for a cost of 0); none without both.
std::optional<double> HKValueDifference(const KXP_HOLDING_HK& holding);
std::optional<double> HKValueDifferenceRatio(const KXP_HOLDING_HK& holding);

// What the held shares are worth at the price; none without a held quantity or a price above 0.
std::optional<double> HKHoldingValue(const KXP_HOLDING_HK& holding, double livePrice);

// The worth of a currency's holdings that have one; none when none of them has.
struct HKCurrencyTotal
{
    CString currency;
    CString name;
    std::optional<double> value;
};

struct HKPricedHolding
{
    const KXP_HOLDING_HK* holding;
    double livePrice;
};

// One total a currency that has both a code and a name, in the byte order of the codes.
std::vector<HKCurrencyTotal> SumHKHoldingValues(std::span<const HKPricedHolding> holdings);

// The order that a holding is sold with, as yet without a volume or a price.
COrder HKHoldingOrder(const KXP_HOLDING_HK& holding);

// An order of these types is typed in shares; any other in the order's lots.
bool IsTypedInShares(int orderType);
int HKTypingUnit(const COrder& order, int orderType);

// The volume editor shows and takes the volume in the typing unit.
std::int64_t HKVolumeToTyped(const COrder& order, int orderType, std::int64_t volume);
