#include "views/tw_account/OffsetOrders.h"

namespace {

// A short sale of the same day is offset by a margin purchase from the same lender.
OrderType OffsettingType(OrderType sold)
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
    case BorrowedStock:
        return Cash;
    default:
        return sold;
    }
}

} // namespace

std::optional<COrder> MakeOffsetOrder(const COrder& sale, TradeType board)
{
    if (sale.side != Side::Sell || sale.matchedVolume <= 0)
        return std::nullopt;
    const bool roundLot = sale.tradeType == TradeType::RoundLot || sale.tradeType == TradeType::FixedPrice;
    return COrder{.dealKind = sale.dealKind,
                  .tradeType = roundLot ? board : sale.tradeType,
                  .symbol = sale.symbol,
                  .symbolName = sale.symbolName,
                  .side = Side::Buy,
                  .currency = sale.currency,
                  .orderType = OffsettingType(sale.orderType),
                  .volume = sale.matchedVolume,
                  .brokerCode = sale.brokerCode,
                  .accountId = sale.accountId};
}
