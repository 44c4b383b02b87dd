#include "views/tw_holdings/ClosingOrders.h"

#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "views/tw_holdings/VorlStockHoldingRec.h"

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

// Whether the holding has had any of that kind of position today.
bool Holds(const PositionBlock& block)
{
    return block.yesterday != 0 || block.bought != 0 || block.sold != 0 || block.today != 0 || block.orderable != 0;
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

std::optional<LinkTerms> TermsOfLink(const Holding& holding, int item)
{
    using namespace HoldingCell;
    using enum Side;
    using enum OrderType;
    const bool listed = holding.dealKind == DealKind::Stock;
    const bool emerging = holding.dealKind == DealKind::Emerging;
    const ItemMaker<Holding> cell = CVorlStockHoldingRec::CellOf(item);

    const auto shares = [&](std::int64_t lots) { return LotsToShares(holding, lots); };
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

    if (cell == CashYesterday) {
        if (emerging)
            return LinkTerms{.shares = shares(holding.cash.yesterday), .side = Sell, .unitMode = UnitMode::Lots};
        return ifListed(holding.cash.yesterday, Sell, Cash);
    }
    if (cell == CashBought)
        return emerging ? std::nullopt : std::optional(ifListed(holding.cash.bought, Sell, Cash));
    if (cell == CashSold)
        return emerging ? std::nullopt : std::optional(ifListed(holding.cash.sold, Buy, Cash));
    if (cell == CashOrderable)
        return sellOrCover(static_cast<double>(holding.cash.orderable), Cash);
    if (cell == BorrowedSellable)
        return sellOrCover(holding.borrowedSellable, BorrowedStock);
    if (cell == SellFirstSellable)
        return sellOrCover(holding.sellFirstSellable, DayTradeSellFirst);
    if (cell == MarginYesterday)
        return ifListed(holding.margin.yesterday, Sell, Margin);
    if (cell == MarginBought)
        return offset(holding.margin.bought, Sell, Short);
    if (cell == MarginOrderable)
        return LinkTerms{shares(holding.margin.orderable), Sell, Margin};
    if (cell == ShortYesterday)
        return ifListed(holding.shortSale.yesterday, Buy, Short);
    if (cell == ShortSold)
        return offset(holding.shortSale.sold, Buy, Margin);
    if (cell == ShortOrderable)
        return LinkTerms{shares(holding.shortSale.orderable), Buy, Short};
    if (cell == OddYesterday) {
        if (listed)
            return LinkTerms{holding.oddLot.yesterday, Sell, Cash, TradeType::OddLot};
        return emerging ? LinkTerms{holding.oddLot.yesterday, Sell} : LinkTerms{holding.oddLot.yesterday};
    }
    if (cell == OddOrderable)
        return LinkTerms{holding.oddLot.orderable, Sell, Cash, listed ? TradeType::OddLot : holding.tradeType};
    return LinkTerms{0, Sell};
}

} // namespace

std::vector<COrder> MakeClosingOrders(const Holding& holding, bool emerging)
{
    if (!HasAnythingToClose(holding))
        return {};

    const std::pair<OrderType, std::int64_t> parts[] = {
        {OrderType::Cash, holding.cashToClose.Left() / kBoardLot * kBoardLot},
        {OrderType::Margin, holding.marginToClose.Left()},
        {OrderType::Short, holding.shortToClose.Left()},
    };
    std::vector<COrder> orders;
    for (const auto& [type, shares] : parts) {
        if (shares <= 0)
            continue;
        COrder& order = orders.emplace_back(OrderOf(holding));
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

std::optional<COrder> MakeClosingOrder(const Holding& holding, bool emerging)
{
    std::vector<COrder> orders = MakeClosingOrders(holding, emerging);
    if (orders.empty())
        return std::nullopt;
    return std::move(orders.front());
}

COrder MakeEmptyHandover(const Holding& holding)
{
    COrder order = OrderOf(holding);
    order.side = Side::Sell;
    order.volume = 0;
    const bool cash = Holds(holding.cash);
    const bool margin = Holds(holding.margin);
    const bool shortSale = Holds(holding.shortSale);
    if (margin && !cash && !shortSale) {
        order.orderType = OrderType::Margin;
    } else if (!cash && !margin && !shortSale && Holds(holding.oddLot)) {
        order.volume = std::max<std::int64_t>(holding.oddLot.orderable, 0);
        if (holding.dealKind == DealKind::Stock)
            order.tradeType = TradeType::OddLot;
    }
    return order;
}

std::optional<COrder> MakeLinkOrder(const Holding& holding, int item)
{
    if (CVorlStockHoldingRec::CellOf(item) == HoldingCell::Symbol) {
        if (std::optional<COrder> closing = MakeClosingOrder(holding, holding.tradeType == TradeType::Emerging))
            return closing;
        COrder order = MakeEmptyHandover(holding);
        order.price = holding.price;
        return order;
    }
    const std::optional<LinkTerms> terms = TermsOfLink(holding, item);
    if (!terms)
        return std::nullopt;
    COrder order = OrderOf(holding);
    order.price = holding.price;
    order.volume = std::max<std::int64_t>(terms->shares, 0);
    order.side = terms->side.value_or(order.side);
    order.orderType = terms->orderType.value_or(order.orderType);
    order.tradeType = terms->tradeType.value_or(order.tradeType);
    order.unitMode = terms->unitMode.value_or(order.unitMode);
    return order;
}
