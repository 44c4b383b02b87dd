/*
 * Converts between shares and volume units and prepares the values of closing orders. Quantities
 * are held in shares, and units appear at the edges, for display and typed input.
 */
#include "views/tw_margin/EstimateOrders.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace {

// Shares in one unit of volume. A unit below 1 counts shares, so that no volume is divided by 0 or comes out as 0.
int CountedVolUnit(int volUnit)
{
    return std::max(1, volUnit);
}

} // namespace

std::int64_t WholeUnits(std::int64_t shares, int volUnit)
{
    // Integer division drops the odd shares: 2500 shares at 1000 per unit are 2 units.
    return shares / CountedVolUnit(volUnit);
}

std::int64_t SharesOfUnits(double units, int volUnit)
{
    // Multiplies before cutting, so 1.5 units of 1000 give 1500 shares.
    return TruncateToInt64(static_cast<double>(CountedVolUnit(volUnit)) * units);
}

COrder MakeClosingOrder(const Estimate& estimate, TradeType board)
{
    COrder order;
    order.dealKind = DealKind::Stock;
    order.tradeType = board;
    order.symbol = estimate.symbol;
    order.side = estimate.CloseSide();
    order.orderType = estimate.CloseOrderType();
    order.volume = estimate.pairing.openQuantity;
    order.priceKind = PriceKind::Limit;
    order.price = 0;
    order.condition = OrderCondition::StockRod;
    order.livePrice = estimate.livePrice;
    return order;
}

PriceKind PriceKindOfButton(int button, Side side)
{
    switch (button) {
    case 1:
        return PriceKind::Market;
    case 2:
        return PriceKind::LimitUp;
    case 3:
        return PriceKind::LimitDown;
    case 4:
        return PriceKind::Reference;
    case 5:
        // Picks the limit that favours a fill: the upper one for a buy, the lower one for a sell.
        return side == Side::Buy ? PriceKind::LimitUp : PriceKind::LimitDown;
    default:
        return PriceKind::Limit;
    }
}

std::int64_t SplitChunk(const TradeSetting& setting, int volUnit)
{
    // Widened before multiplying, so that a large unit does not overflow an int.
    return setting.splitOrders ? static_cast<std::int64_t>(CountedVolUnit(volUnit)) * setting.splitUnits : 0;
}

std::optional<double> QuoteChange(std::optional<int> field, int decimalBase)
{
    if (!field || *field == 0 || decimalBase == 0)
        return std::nullopt;
    // The cast keeps the fraction: 150 with a base of 100 gives 1.5.
    return static_cast<double>(*field) / decimalBase;
}
