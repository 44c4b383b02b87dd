// An account's holdings by stock, and its open positions by trade. Both follow the order book.
#include "platform/base/Percent.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/trade/DayTrade.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Collateral.h"
#include "simulator/OpenPositions.h"
#include "simulator/SamplePast.h"
#include "simulator/ShareTransfers.h"

namespace {

// Two services describe what an account holds. The first starts from the opening positions, adds
// the matched and open volume of the book's stock orders, and only then works out what is held,
// sellable and worth, one record a stock. The second lists the open positions one row a trade,
// with profit and maintenance rate. Both draw on the same open positions and pledges, but the
// first counts pledged shares by stock code and the second pledged value by order number.
constexpr int kCentDecimals = 2;

KXP_HOLDING EmptyHolding(const CString& accountId, const SymbolInfo& symbol)
{
    const bool emerging = symbol.market == SymbolMarket::Emerging;
    KXP_HOLDING holding;
    holding.tradeType = emerging ? KXP_TTType::Emerging : KXP_TTType::RoundLot;
    holding.accountId = accountId;
    holding.symbol = symbol.id;
    holding.symbolName = symbol.name;
    // At least 1, because AddShares and Balance divide by it.
    holding.unitSize = std::max(symbol.lotSize, 1);
    holding.currency = symbol.currency;
    holding.currencyName = Customer::CurrencyName(symbol.currency);
    if (IsDayTradable(symbol))
        holding.dayTrade = DayTradeMark::BothWays;
    return holding;
}

// Whole lots go to the block of their kind, and what is left over to the odd lots.
void AddShares(KXP_HOLDING& holding, OrderType type, std::int64_t PositionBlock::*slot, std::int64_t shares)
{
    // With a lot of 1,000, 2,500 margin shares add 2 to the margin block and 500 to the odd lots.
    // The three kinds share the one odd lot block, which counts shares while the others count
    // lots. The member pointer picks the count to raise.
    const auto lot = static_cast<std::int64_t>(holding.unitSize);
    PositionBlock& block = IsMarginOrder(type) ? holding.margin : IsShortOrder(type) ? holding.shortSale : holding.cash;
    block.*slot += shares / lot;
    holding.oddLot.*slot += shares % lot;
}

void AddOrder(KXP_HOLDING& holding, const BookOrder& order)
{
    const bool buy = order.side == KXP_BSType::Buy;
    // The ordered count includes what is already matched, so a filled share stands in both the
    // ordered and the bought or sold count. BalanceLong therefore takes off one or the other, not
    // both.
    AddShares(holding, order.orderType, buy ? &PositionBlock::buyOrdered : &PositionBlock::sellOrdered,
              order.matchedVolume + order.OpenVolume());
    AddShares(holding, order.orderType, buy ? &PositionBlock::bought : &PositionBlock::sold, order.matchedVolume);
}

// Lots pledged as collateral, or under review for a transfer, stay held but may not be sold.
void BalanceLong(PositionBlock& block, bool resellsToday, std::int64_t heldBack = 0)
{
    // What is held back comes off yesterday's lots alone and cannot take them below 0; today's
    // purchases count only where they may be resold. With 5 lots from yesterday, 2 held back, 3
    // bought, 1 sold, 2 ordered for sale and resale allowed, 6 are sellable, 7 are held, 5
    // closable and 4 orderable.
    const std::int64_t sellable =
        std::max<std::int64_t>(block.yesterday - heldBack, 0) + (resellsToday ? block.bought : 0);
    block.today = block.yesterday + block.bought - block.sold;
    block.closable = std::max<std::int64_t>(sellable - block.sold, 0);
    block.orderable = sellable - block.sellOrdered;
}

// Needs the finished counts, so it runs after the opening positions and the orders have been
// added. Held-back shares are taken from the cash lots only.
void Balance(KXP_HOLDING& holding, std::int64_t heldBackShares)
{
    const bool emerging = holding.tradeType == KXP_TTType::Emerging;
    BalanceLong(holding.cash, emerging || holding.AllowsDayTrade(),
                heldBackShares / static_cast<std::int64_t>(holding.unitSize));
    BalanceLong(holding.margin, false);
    BalanceLong(holding.oddLot, emerging);
    PositionBlock& owed = holding.shortSale;
    // The short block runs the other way: sales raise what is owed and purchases lower it. Shares
    // sold short today add to what is owed but not to what is closable.
    owed.today = owed.yesterday + owed.sold - owed.bought;
    owed.closable = std::max<std::int64_t>(owed.yesterday - owed.bought, 0);
    owed.orderable = owed.yesterday - owed.buyOrdered;
    // Margin purchases and short sales of the same day offset each other up to the smaller: 3 lots
    // bought and 2 sold make 2.
    holding.creditDayTrade = static_cast<double>(std::min(holding.margin.bought, owed.sold));

    const auto lot = static_cast<std::int64_t>(holding.unitSize);
    const auto toClose = [&](const PositionBlock& block, std::int64_t ordered) {
        // Adding the ordered lots back undoes the subtraction made for the orderable count, and
        // the lot size turns lots into shares: 4 orderable and 2 ordered lots of 1,000 give 6,000
        // and 2,000.
        return ClosingQuantity{(block.orderable + ordered) * lot, ordered * lot};
    };
    // The holding is closed as a short only when no cash or margin lots are held; otherwise the
    // long quantities are filled in, even if something is owed too.
    if (owed.today > 0 && holding.cash.today <= 0 && holding.margin.today <= 0) {
        holding.side = KXP_BSType::Sell;
        holding.shortToClose = toClose(owed, owed.buyOrdered);
    } else {
        holding.cashToClose = toClose(holding.cash, holding.cash.sellOrdered);
        holding.marginToClose = toClose(holding.margin, holding.margin.sellOrdered);
    }
}

// The average price of the shares still held, each trade weighing as much as is left of it: the average that the
// holding detail shows of the same positions.
double CostPrice(const std::vector<OpenPosition>& positions, OrderType kind)
{
    // 1,000 shares at 50 and 500 at 56 cost 78,000 and average 52. A kind without shares gets 0.
    double cost = 0;
    double shares = 0;
    for (const OpenPosition& position : positions) {
        if (position.kind == kind) {
            cost += position.price * static_cast<double>(position.shares);
            shares += static_cast<double>(position.shares);
        }
    }
    return shares > 0 ? cost / shares : 0;
}

// Market value and profit add up over all kinds, while each kind gets a cost price of its own. The
// sums add to what the holding has, so it is called once for each holding.
void Value(KXP_HOLDING& holding, const std::vector<OpenPosition>& positions)
{
    for (const OpenPosition& position : positions) {
        holding.marketValue += position.marketValue;
        holding.profit += position.profit;
    }
    holding.cashCostPrice = CostPrice(positions, OrderType::Cash);
    holding.marginCostPrice = CostPrice(positions, OrderType::Margin);
    holding.shortCostPrice = CostPrice(positions, OrderType::Short);
}

// The shares of each stock that the account has pledged for its credit positions, by the stock's code.
std::map<CString, std::int64_t> PledgedShares(const ServiceCall& call)
{
    std::map<CString, std::int64_t> pledged;
    for (const Pledge& pledge : PledgesOf(call))
        pledged[pledge.pledgedCode] += pledge.shares;
    return pledged;
}

TSReply AnswerHoldings(const ServiceCall& call)
{
    // Only the presence of the query info is checked; its fields are not read.
    if (!call.request.GetInfo<KXP_QUERY_INFO2>())
        return ErrorReply(ResultCode::BadRequest);

    const CString accountId = call.AccountId();
    std::map<CString, KXP_HOLDING> bySymbol;
    // Creates the holding at first use, so opening positions and orders of one stock meet in the
    // same record. A stock unknown to the feed gets a bare SymbolInfo made from its id.
    const auto holdingOf = [&](const CString& symbol) -> KXP_HOLDING& {
        if (!bySymbol.contains(symbol))
            bySymbol[symbol] = EmptyHolding(accountId, call.feed.FindSymbol(symbol).value_or(SymbolInfo{symbol}));
        return bySymbol[symbol];
    };
    for (const Customer::Position& position : Customer::OpeningPositions(accountId))
        AddShares(holdingOf(position.symbol), position.orderType, &PositionBlock::yesterday, position.shares);
    for (const BookOrder* order : call.book.GetOrders(accountId)) {
        // An order with nothing matched and nothing open would otherwise add a holding full of
        // zeros.
        if (order->marketKind == MarketKind::Stock && order->matchedVolume + order->OpenVolume() > 0)
            AddOrder(holdingOf(order->symbol), *order);
    }

    std::map<CString, std::vector<OpenPosition>> positions;
    for (const OpenPosition& position : OpenPositionsOf(call, accountId))
        positions[position.symbol.id].push_back(position);
    const std::map<CString, std::int64_t> pledged = PledgedShares(call);
    const int today = SampleTradeDay(0).GetDateNumber();
    std::vector<KXP_HOLDING> holdings;
    for (auto& [symbol, holding] : bySymbol) {
        // Pledges are kept by stock code and holdings by full symbol, hence the conversion before
        // the lookup.
        const auto pledge = pledged.find(SymbolCode(symbol));
        Balance(holding, (pledge == pledged.end() ? 0 : pledge->second) + SharesUnderReview(accountId, symbol, today));
        Value(holding, positions[symbol]);
        holding.price = call.feed.GetPriceNow(symbol);
        holdings.push_back(holding);
    }
    return {WriteRecords(std::move(holdings))};
}

double Percent(double part, double whole)
{
    return whole == 0 ? 0 : CTradeUtility::Rounding(part / whole * kPercentPerWhole, kCentDecimals);
}

// What has been pledged for a credit position stands for its debt, as on the maintenance screens.
ReplyFields PositionRow(const CString& accountId, const OpenPosition& position, double pledged)
{
    // A cash position leaves both at 0, which Percent turns into a rate of 0. For a margin
    // position worth 120,000 on a loan of 60,000, with nothing pledged, the rate is 200.
    double cover = 0;
    double debt = 0;
    if (position.kind == OrderType::Margin) {
        cover = position.marketValue + pledged;
        debt = position.loanOrCollateral;
    } else if (position.kind == OrderType::Short) {
        cover = position.loanOrCollateral + position.ownFunds + pledged;
        debt = position.marketValue;
    }
    return {{"TDate", position.tradeDate},
            {"AID", accountId},
            {"Type", position.kind},
            {"TypeName", COrderUtil::FormatOTString(CreditType::Single, position.kind)},
            {"StockID", SymbolCode(position.symbol.id)},
            {"StockName", position.symbol.name},
            {"MatchQty", position.shares},
            {"OrgMatchQty", position.originalShares},
            {"Price", position.price},
            {"SeqNo", position.orderNo},
            {"CurPrice", position.lastPrice},
            {"NETPL", position.profit},
            {"PNL_RATE", Percent(position.profit, position.outlay)},
            {"ASSET_REAL", position.outlay + position.profit},
            {"CRDBINT", position.interest},
            {"CRSFAMT", position.ownFunds},
            {"CRDBAMT", position.loanOrCollateral},
            {"SUTRATE", Percent(cover, debt)},
            {"SUTRATE_A", cover},
            {"SUTRATE_B", debt},
            {"CURR_NAME", Customer::CurrencyName(position.symbol.currency)},
            {"CURRENCY", position.symbol.currency},
            {"OTDATE", "--"}};
}

TSReply AnswerPositions(const ServiceCall& call)
{
    std::map<CString, double> pledged;
    for (const Pledge& pledge : PledgesOf(call))
        pledged[pledge.orderNo] += pledge.value;
    std::vector<ReplyFields> rows;
    for (const OpenPosition& position : OpenPositionsOf(call, call.AccountId())) {
        const auto pledge = pledged.find(position.orderNo);
        rows.push_back(PositionRow(call.AccountId(), position, pledge == pledged.end() ? 0 : pledge->second));
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kServices[] = {{kServiceQueryHolding, AnswerHoldings},
                                       {"ePositionListEx1000", AnswerPositions}};

} // namespace
