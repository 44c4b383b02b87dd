#include "views/tw_holdings/ClosingOrders.h"

#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "views/tw_holdings/HoldingItems.h"
#include "views/tw_holdings/Holdings.h"

namespace {

constexpr std::int64_t kBoardLot = 1000;

// Only a test for "nothing at all": it weighs the cash shares differently from the orders themselves.
bool HasAnythingToClose(const StockHolding& holding)
{
    const ClosingQuantity& cash = holding.cashToClose;
    return (cash.held - cash.used / kBoardLot) * kBoardLot + holding.marginToClose.Left() +
               holding.shortToClose.Left() !=
           0;
}

// What a link asks for. Whatever is left out stays as the holding has it.
struct LinkTerms
{
    std::int64_t shares = 0;
    std::optional<Side> side = {};
    std::optional<OrderType> orderType = {};
    std::optional<TradeType> tradeType = {};
    std::optional<UnitMode> unitMode = {};
};

std::optional<LinkTerms> TermsOfLink(const COrder& order, int item)
{
    using namespace HoldingItem;
    using enum Side;
    using enum OrderType;
    const StockHolding& holding = *order.holding;
    const bool listed = order.dealKind == DealKind::Stock;
    const bool emerging = order.dealKind == DealKind::Emerging;

    const auto shares = [&](std::int64_t lots) { return LotsToShares(order, lots); };
    const auto ifListed = [&](std::int64_t lots, Side side, OrderType type) {
        return listed ? LinkTerms{shares(lots), side, type} : LinkTerms{shares(lots)};
    };
    // A fill is offset by the opposite credit trade.
    const auto offset = [&](std::int64_t lots, Side side, OrderType type) {
        return listed ? LinkTerms{shares(lots), side, type} : LinkTerms{lots};
    };
    // What there is can be sold in that way; what is lacking is bought back for cash.
    const auto sellOrCover = [&](double lots, OrderType saleType) {
        const std::int64_t quantity = shares(TruncateToInt64(std::abs(lots)));
        return lots > 0 ? LinkTerms{quantity, Sell, saleType} : LinkTerms{quantity, Buy, Cash};
    };

    switch (item) {
    case CashYesterday:
        if (emerging)
            return LinkTerms{.shares = shares(holding.cash.yesterday), .side = Sell, .unitMode = UnitMode::Lots};
        return ifListed(holding.cash.yesterday, Sell, Cash);
    case CashBought:
        return emerging ? std::nullopt : std::optional(ifListed(holding.cash.bought, Sell, Cash));
    case CashSold:
        return emerging ? std::nullopt : std::optional(ifListed(holding.cash.sold, Buy, Cash));
    case CashOrderable:
        return sellOrCover(static_cast<double>(holding.cash.orderable), Cash);
    case BorrowedSellable:
        return sellOrCover(holding.borrowedSellable, BorrowedStock);
    case SellFirstSellable:
        return sellOrCover(holding.sellFirstSellable, DayTradeSellFirst);
    case MarginYesterday:
        return ifListed(holding.margin.yesterday, Sell, Margin);
    case MarginBought:
        return offset(holding.margin.bought, Sell, Short);
    case MarginOrderable:
        return LinkTerms{shares(holding.margin.orderable), Sell, Margin};
    case ShortYesterday:
        return ifListed(holding.shortSale.yesterday, Buy, Short);
    case ShortSold:
        return offset(holding.shortSale.sold, Buy, Margin);
    case ShortOrderable:
        return LinkTerms{shares(holding.shortSale.orderable), Buy, Short};
    case OddYesterday:
        if (listed)
            return LinkTerms{holding.oddLot.yesterday, Sell, Cash, TradeType::OddLot};
        return emerging ? LinkTerms{holding.oddLot.yesterday, Sell} : LinkTerms{holding.oddLot.yesterday};
    case OddOrderable:
        return LinkTerms{holding.oddLot.orderable, Sell, Cash, listed ? TradeType::OddLot : order.tradeType};
    default:
        return LinkTerms{0, Sell};
    }
}

} // namespace

std::vector<COrder> MakeClosingOrders(const COrder& holding, bool emerging)
{
    const StockHolding& held = *holding.holding;
    if (!HasAnythingToClose(held))
        return {};

    const std::pair<OrderType, std::int64_t> parts[] = {
        {OrderType::Cash, held.cashToClose.Left() / kBoardLot * kBoardLot},
        {OrderType::Margin, held.marginToClose.Left()},
        {OrderType::Short, held.shortToClose.Left()},
    };
    std::vector<COrder> orders;
    for (const auto& [type, shares] : parts) {
        if (shares <= 0)
            continue;
        COrder& order = orders.emplace_back(holding);
        order.orderType = type;
        order.volume = shares;
        order.side = holding.side == Side::Sell ? Side::Buy : Side::Sell;
        order.priceKind = PriceKind::Limit;
        order.price = COrderUtil::GetFitPrice(StockMgr()->GetPoolStockKey(order.symbol), Side::Sell);
        order.tradeType = emerging ? TradeType::Emerging : TradeType::RoundLot;
        if (emerging)
            order.unitMode = shares < kBoardLot && !order.IsEmgGoldSymbol() ? UnitMode::Shares : UnitMode::Lots;
    }
    return orders;
}

std::optional<COrder> MakeLinkOrder(const COrder& holding, int item)
{
    const std::optional<LinkTerms> terms = TermsOfLink(holding, item);
    if (!terms)
        return std::nullopt;
    COrder order = holding;
    order.price = holding.holding->price;
    order.volume = std::max<std::int64_t>(terms->shares, 0);
    order.side = terms->side.value_or(order.side);
    order.orderType = terms->orderType.value_or(order.orderType);
    order.tradeType = terms->tradeType.value_or(order.tradeType);
    order.unitMode = terms->unitMode.value_or(order.unitMode);
    return order;
}
