#include "views/tw_holdings/ListRows.h"

#include "platform/base/Numbers.h"
#include "platform/quotes/StockKey.h"

#include <algorithm>

namespace {

struct RowTerms
{
    Side side;
    OrderType orderType;
    TradeType tradeType = TradeType::RoundLot;
    UnitMode unitMode = UnitMode::Undecided;
};

ListRow MakeRow(const Holding& holding, const RowTerms& terms, std::int64_t quantity, std::int64_t held)
{
    COrder order = OrderOf(holding);
    order.side = terms.side;
    order.orderType = terms.orderType;
    order.tradeType = terms.tradeType;
    order.unitMode = terms.unitMode;
    order.unitSize = LotSize(holding);
    order.volume = SaturatingMultiply(quantity, order.GetVolUnit());
    order.condition = OrderCondition::StockRod;
    order.price = holding.price;
    const double& costPrice = IsMarginOrder(terms.orderType) ? holding.marginCostPrice : holding.cashCostPrice;
    return {std::move(order), quantity, held, holding.ValueOf(holding.price), holding.ValueOf(costPrice)};
}

bool IsSoldFirst(const StockHolding& holding)
{
    return holding.AllowsSellFirst() && holding.cash.today < 0;
}

ListRow MakeSoldFirstRow(const Holding& holding)
{
    const std::int64_t lots = -holding.cash.today;
    return MakeRow(holding, {Side::Sell, OrderType::DayTradeShort}, lots, lots);
}

void AddListedSellRows(std::vector<ListRow>& rows, const Holding& holding)
{
    if (const PositionBlock& cash = holding.cash; cash.today > 0)
        rows.push_back(MakeRow(holding, {Side::Sell, OrderType::Cash}, cash.orderable, cash.today));
    if (const PositionBlock& odd = holding.oddLot; odd.today > 0) {
        rows.push_back(MakeRow(holding, {Side::Sell, OrderType::Cash, TradeType::OddLot},
                               odd.yesterday - odd.sellOrdered, odd.today));
    }
    if (const PositionBlock& margin = holding.margin; margin.today > 0) {
        rows.push_back(
            MakeRow(holding, {Side::Sell, OrderType::Margin}, margin.yesterday - margin.sellOrdered, margin.today));
    }
}

void AddEmergingSellRows(std::vector<ListRow>& rows, const Holding& holding)
{
    for (const auto& [block, unit] :
         {std::pair{holding.cash, UnitMode::Lots}, std::pair{holding.oddLot, UnitMode::Shares}}) {
        if (block.closable > 0) {
            rows.push_back(MakeRow(holding, {Side::Sell, OrderType::Cash, TradeType::Emerging, unit}, block.orderable,
                                   block.closable));
        }
    }
}

std::optional<PriceKind> PriceKindOf(DefaultPrice choice)
{
    switch (choice) {
    case DefaultPrice::LimitUp:
        return PriceKind::LimitUp;
    case DefaultPrice::LimitDown:
        return PriceKind::LimitDown;
    case DefaultPrice::Reference:
        return PriceKind::Reference;
    case DefaultPrice::Market:
        return PriceKind::Market;
    default:
        return std::nullopt;
    }
}

// 0 when the side of the book that was chosen is empty; nothing when the symbol has no price at all.
std::optional<double> QuotedPrice(const CStockKey& quote, DefaultPrice choice, bool oddLot)
{
    using enum QuoteField;
    if (choice == DefaultPrice::Ask)
        return quote.GetNumber(oddLot ? OddLotAskPrice : AskPrice);
    if (choice == DefaultPrice::Bid)
        return quote.GetNumber(oddLot ? OddLotBidPrice : BidPrice);
    for (const QuoteField field : {oddLot ? OddLotLastPrice : LastPrice, ReferencePrice}) {
        if (const double price = quote.GetNumber(field); price > 0)
            return price;
    }
    return std::nullopt;
}

} // namespace

std::vector<ListRow> MakeBuyRows(const std::vector<Holding>& holdings)
{
    std::vector<ListRow> rows;
    for (const Holding& holding : holdings) {
        if (const PositionBlock& owed = holding.shortSale; owed.closable > 0)
            rows.push_back(
                MakeRow(holding, {Side::Sell, OrderType::Short}, owed.yesterday - owed.buyOrdered, owed.today));
        if (IsSoldFirst(holding))
            rows.push_back(MakeSoldFirstRow(holding));
    }
    return rows;
}

COrder BuyOrderOf(COrder row)
{
    row.side = Side::Buy;
    if (row.orderType == OrderType::DayTradeShort)
        row.orderType = OrderType::Cash;
    return row;
}

std::vector<ListRow> MakeEqualRows(const std::vector<Holding>& holdings)
{
    std::vector<ListRow> purchases;
    std::vector<ListRow> sales;
    for (const Holding& holding : holdings) {
        const std::int64_t lots = holding.margin.bought - holding.shortSale.sold;
        if (lots > 0)
            purchases.push_back(MakeRow(holding, {Side::Buy, OrderType::Margin}, lots, lots));
        else if (lots < 0)
            sales.push_back(MakeRow(holding, {Side::Sell, OrderType::Short}, -lots, -lots));
    }
    for (const Holding& holding : holdings) {
        const std::int64_t lots = holding.AllowsDayTrade() ? holding.cash.bought - holding.cash.sellOrdered : 0;
        if (lots > 0)
            purchases.push_back(MakeRow(holding, {Side::Buy, OrderType::Cash}, lots, lots));
        if (IsSoldFirst(holding) && (lots > 0 || holding.cash.orderable < 0))
            sales.push_back(MakeSoldFirstRow(holding));
    }
    std::move(sales.rbegin(), sales.rend(), std::back_inserter(purchases));
    return purchases;
}

COrder EqualOrderOf(COrder row)
{
    row.side = Opposite(row.side);
    if (row.orderType == OrderType::Margin)
        row.orderType = OrderType::Short;
    else if (row.orderType == OrderType::Short)
        row.orderType = OrderType::Margin;
    else if (row.orderType == OrderType::DayTradeShort)
        row.orderType = OrderType::Cash;
    return row;
}

std::vector<ListRow> MakeSellRows(const std::vector<Holding>& holdings)
{
    std::vector<ListRow> rows;
    for (const Holding& holding : holdings) {
        if (holding.dealKind == DealKind::Stock)
            AddListedSellRows(rows, holding);
        else if (holding.tradeType == TradeType::Emerging)
            AddEmergingSellRows(rows, holding);
    }
    return rows;
}

COrder SellOrderOf(COrder row)
{
    return row;
}

bool IsRowOfList(const ListRow& row, TradeType listType)
{
    if (listType == TradeType::FixedPrice)
        return row.order.tradeType == TradeType::RoundLot;
    return row.order.tradeType == (IsOddLot(listType) ? TradeType::OddLot : listType);
}

void ApplyDefaultPrice(COrder& order, DefaultPrice choice, const CStockKey* quote)
{
    const std::optional<PriceKind> kind = PriceKindOf(choice);
    order.defaultPrice = choice;
    order.priceKind = kind.value_or(PriceKind::Limit);
    if (kind)
        order.price = 0;
    else if (quote)
        order.price = QuotedPrice(*quote, choice, IsOddLot(order.tradeType)).value_or(order.price);
}
