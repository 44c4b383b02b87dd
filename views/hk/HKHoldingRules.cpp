/*
 * Computes what the holdings screens show from the records and a live price, without touching a
 * window or asking the server. A missing figure travels as an empty optional: no valuation means
 * no difference, and no difference means no ratio. HKPricedHolding only points at its record, so
 * the records must live through the call to SumHKHoldingValues. The typing functions turn shares
 * into the unit that the volume editor shows.
 */
#include "views/hk/HKHoldingRules.h"

#include "platform/base/FigureValue.h"
#include "platform/trade/OrderUtil.h"

#include <map>

namespace {

constexpr int kOddLotOrderType = 1;
constexpr int kOddLotTransferOrderType = 9;

} // namespace

std::vector<KXP_HOLDING_HK> FilterHKHoldings(std::span<const KXP_HOLDING_HK> records,
                                             const std::vector<HKMarket>& markets, int chosenId)
{
    std::vector<KXP_HOLDING_HK> kept;
    for (const KXP_HOLDING_HK& record : records) {
        if (PassesHKMarket(markets, chosenId, record.market, false))
            kept.push_back(record);
    }
    return kept;
}

std::optional<double> HKReferenceValue(const KXP_HOLDING_HK& holding)
{
    return ToFigure(holding.referenceValue);
}

std::optional<double> HKValueDifference(const KXP_HOLDING_HK& holding)
{
    const std::optional<double> reference = HKReferenceValue(holding);
    // The given flag is tested, not the cost itself, because a cost of 0 that the server gave is a
    // real figure.
    if (!holding.given.cost || !reference)
        return std::nullopt;
    return holding.cost - *reference;
}

std::optional<double> HKValueDifferenceRatio(const KXP_HOLDING_HK& holding)
{
    const std::optional<double> difference = HKValueDifference(holding);
    if (!difference)
        return std::nullopt;
    // A cost of 1000 and a valuation of 1200 differ by -200, a ratio of -0.2; the test for 0
    // avoids a division by zero.
    return holding.cost == 0 ? 0 : *difference / holding.cost;
}

std::optional<double> HKHoldingValue(const KXP_HOLDING_HK& holding, double livePrice)
{
    if (!holding.given.held || livePrice <= 0)
        return std::nullopt;
    return livePrice * static_cast<double>(holding.held);
}

std::vector<HKCurrencyTotal> SumHKHoldingValues(std::span<const HKPricedHolding> holdings)
{
    struct Sum
    {
        CString name;
        FigureSum value;
    };
    std::map<CString, Sum> byCode;
    for (const HKPricedHolding& priced : holdings) {
        const KXP_HOLDING_HK& holding = *priced.holding;
        if (holding.currency.empty() || holding.currencyName.empty())
            continue;
        // The entry is made whether or not the holding has a value, so a currency whose holdings
        // all lack one is still listed, with no total.
        Sum& sum = byCode[holding.currency];
        sum.name = holding.currencyName; // a later row's name stands
        sum.value.Add(HKHoldingValue(holding, priced.livePrice));
    }
    std::vector<HKCurrencyTotal> totals;
    for (const auto& [code, sum] : byCode)
        totals.push_back({.currency = code, .name = sum.name, .value = sum.value.Value()});
    return totals;
}

COrder HKHoldingOrder(const KXP_HOLDING_HK& holding)
{
    COrder order;
    order.dealKind = DealKind::HongKong;
    order.tradeType = TradeType::RoundLot;
    order.accountId = holding.accountId;
    order.symbol = holding.symbol;
    order.symbolName = holding.symbolName;
    order.currency = holding.currency;
    order.currencyName = holding.currencyName;
    order.side = Side::Sell;
    order.unitSize = holding.unitSize;
    order.unitMode = UnitMode::Lots;
    return order;
}

bool IsTypedInShares(int orderType)
{
    return orderType == kOddLotOrderType || orderType == kOddLotTransferOrderType;
}

int HKTypingUnit(const COrder& order, int orderType)
{
    return IsTypedInShares(orderType) ? 1 : order.GetVolUnit();
}

std::int64_t HKVolumeToTyped(const COrder& order, int orderType, std::int64_t volume)
{
    // The division is whole: with a unit of 500, 1250 shares become 2 lots, while an odd-lot
    // order, with a unit of 1, shows 1250.
    return volume / HKTypingUnit(order, orderType);
}
