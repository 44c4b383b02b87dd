#include "views/tw_account/OffsetOrders.h"

namespace {

// A short sale of the same day is offset by a margin purchase from the same lender, cash shares sold as a day trade
// by a purchase for cash. Any other sale, of shares held or of a margin position, leaves nothing to buy back today.
std::optional<OrderType> OffsettingType(OrderType sold)
{
    using enum OrderType;
    switch (sold) {
    case Short:
        return Margin;
    case AgencyShort:
        return AgencyMargin;
    case OwnShort:
        return OwnMargin;
    case DayTradeShort:
    case DayTradeSellFirst:
        return Cash;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<COrder> MakeOffsetOrder(const COrder& sale, TradeType board)
{
    const std::optional<OrderType> offsetting = OffsettingType(sale.orderType);
    if (sale.side != Side::Sell || sale.matchedVolume <= 0 || !offsetting)
        return std::nullopt;
    const bool roundLot = sale.tradeType == TradeType::RoundLot || sale.tradeType == TradeType::FixedPrice;
    return COrder{.dealKind = sale.dealKind,
                  .tradeType = roundLot ? board : sale.tradeType,
                  .symbol = sale.symbol,
                  .symbolName = sale.symbolName,
                  .side = Side::Buy,
                  .currency = sale.currency,
                  .orderType = *offsetting,
                  .volume = sale.matchedVolume,
                  .brokerCode = sale.brokerCode,
                  .accountId = sale.accountId};
}
