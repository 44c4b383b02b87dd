/*
 * Turns a reply's XML into rows that carry a ready order, and keeps that order in step with the
 * price and units chosen for the row. ParseExpertReply yields plain reply rows, and MakeExpertRow
 * joins each with its stock key and the shared base order. TakeExpertQuote then fills the book
 * and, once per recomputation, the spreads and ticks. The ToExpert functions copy a row into the
 * shape that the rules read, and the ApplyExpert functions write the resulting pick back. Order
 * price, order volume and amount change together in SetExpertPrice and SetExpertUnits, so later
 * changes go through these two.
 */
#include "views/warrant_expert/ExpertRows.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/TradeViewParser.h"
#include "views/warrant_common/QuoteFigures.h"
#include "views/warrant_common/QuotedWarrant.h"
#include "views/warrant_common/RowInfo.h"

namespace {

// Unscoped, because the values serve directly as indexes into a reply row's fields.
enum ReplyField
{
    Symbol,
    BaseId,
    WarrantBid,
    WarrantAsk,
    InOutOfMoney,
    BidAskRatio,
    ImpliedVolatility,
    Leverage,
    RemainDays,
    Strike,
    BrokerId,
    Ratio, // the buy reply's exercise ratio, the sell reply's holding
    BidImpliedVolatility,
    Profit,
    Account,
};
// The holding borrows the slot of Ratio, which works only while the sell table lists no ratio of
// its own.
constexpr ReplyField kSellHolding = Ratio;

// Every figure is declared as one, so that a reply with a damaged figure lists, and sends, nothing.
constexpr ViewFieldDef kBuyFields[] = {
    {Symbol, "ID"},
    {BaseId, "BaseID"},
    {WarrantBid, "WBid", ReplyFieldKind::Figure},
    {WarrantAsk, "WAsk", ReplyFieldKind::Figure},
    {InOutOfMoney, "IOM", ReplyFieldKind::Figure},
    {BidAskRatio, "BARatio", ReplyFieldKind::Figure},
    {ImpliedVolatility, "ImpVolalitity", ReplyFieldKind::Figure},
    {Leverage, "ValidLeverRatio", ReplyFieldKind::Figure},
    {RemainDays, "RemainDay", ReplyFieldKind::Quantity},
    {Strike, "XPrice", ReplyFieldKind::Figure},
    {BrokerId, "BrokerID"},
    {Ratio, "Ratio", ReplyFieldKind::Figure},
    {BidImpliedVolatility, "BidImpVolalitity", ReplyFieldKind::Figure},
};

// The symbol is called STOCK here and ID in the buy reply; both fill the same slot, so one reading
// step serves both sides.
constexpr ViewFieldDef kSellFields[] = {
    {Symbol, "STOCK"},
    {BaseId, "BaseID"},
    {WarrantBid, "WBid", ReplyFieldKind::Figure},
    {WarrantAsk, "WAsk", ReplyFieldKind::Figure},
    {InOutOfMoney, "IOM", ReplyFieldKind::Figure},
    {BidAskRatio, "BARatio", ReplyFieldKind::Figure},
    {ImpliedVolatility, "ImpVolalitity", ReplyFieldKind::Figure},
    {Leverage, "ValidLeverRatio", ReplyFieldKind::Figure},
    {RemainDays, "RemainDay", ReplyFieldKind::Quantity},
    {Strike, "XPrice", ReplyFieldKind::Figure},
    {kSellHolding, "AORDQTY0", ReplyFieldKind::Quantity},
    {BidImpliedVolatility, "ORI_PRICE0", ReplyFieldKind::Figure},
    {Profit, "NETPL", ReplyFieldKind::Figure},
    {Account, "Account"},
};

// An order has no market kind here: a market buy leaves as limit up and a market sell as limit
// down, whatever number the row holds.
PriceKind OrderPriceKind(ExpertPriceKind kind)
{
    switch (kind) {
    case ExpertPriceKind::MarketBuy:
        return PriceKind::LimitUp;
    case ExpertPriceKind::MarketSell:
        return PriceKind::LimitDown;
    case ExpertPriceKind::Limit:
        break;
    }
    return PriceKind::Limit;
}

} // namespace

std::optional<std::vector<ExpertReplyRow>> ParseExpertReply(ExpertSide side, const CString& xml)
{
    const bool buy = side == ExpertSide::Buy;
    // Read in place: a row keeps three or four of the reply's texts, and every field is still checked for its kind.
    // A row's number is read once the whole reply is found sound, so that a damaged reply is told of by the first
    // flaw that reading it finds, as before any number is read.
    std::vector<ExpertReplyRow> parsed;
    std::vector<CString> numbers; // the issuer of a buy row, the holding of a sell row
    // Adds one entry to both lists for every row, so that a number is matched to its row by index
    // alone. The account is read on the sell side only, as the buy table declares none.
    const auto take = [&](const ReplyFieldViews& row) {
        parsed.push_back({.symbol = ListedSymbol(Trim(row[Symbol])),
                          .bidAskRatio = CString(row[BidAskRatio]),
                          .account = buy ? CString() : CString(row[Account])});
        numbers.emplace_back(row[buy ? BrokerId : kSellHolding]);
    };
    const auto expect = [&](std::size_t rows) {
        parsed.reserve(rows);
        numbers.reserve(rows);
    };
    const std::optional<std::size_t> read = CTradeViewParser::ReadXml(
        xml, CTradeViewParser::kFirstBlock,
        buy ? CTradeViewParser::Table(kBuyFields) : CTradeViewParser::Table(kSellFields), take, expect);
    // A reply without rows counts as a failure too, so ParseReply returns before it clears the
    // rows already listed.
    if (!read || parsed.empty())
        return std::nullopt;
    // An issuer that is no number becomes 0, but an unreadable holding stays empty: MakeExpertRow
    // must tell it from a holding of 0.
    for (size_t index = 0; index < parsed.size(); ++index) {
        if (buy)
            parsed[index].issuer = ToIntFigure(numbers[index]).value_or(0);
        else
            parsed[index].holding = ToIntFigure(numbers[index]);
    }
    return parsed;
}

ExpertRow MakeExpertRow(ExpertSide side, const ExpertReplyRow& reply, const CStockKey& key, const COrder& base)
{
    ExpertRow row{.side = side, .order = base, .issuer = reply.issuer};
    row.order.dealKind = DealKind::Stock;
    row.order.tradeType = TradeType::RoundLot;
    // The symbol and the trade type must be set before the volume unit is asked for, since the
    // unit depends on both.
    row.order.symbol = key.GetInfo().id;
    row.order.symbolName = key.GetInfo().name;
    row.order.side = side == ExpertSide::Buy ? Side::Buy : Side::Sell;
    row.order.priceKind = PriceKind::Limit;
    row.order.price = 0;
    // From the listing at hand: looked up by the symbol's id later, a list of thousands of rows would find each of
    // them again when the choice first sizes it.
    row.volumeUnit = row.order.GetVolUnit(key.GetInfo());
    // A buy row starts with no units and no price; the filter's walk supplies them. Underlying,
    // kind and holding keep their defaults, as they describe holdings only.
    if (side == ExpertSide::Buy) {
        row.firstSpreadText = reply.bidAskRatio;
        return row;
    }
    const QuotedWarrant quoted = ReadQuotedWarrant(key);
    row.underlying = quoted.underlying;
    row.kind = quoted.type ? static_cast<int>(*quoted.type) : 0;
    // Remembers whether a figure came at all, because the next step turns a missing or negative
    // holding into 0.
    row.holdingGiven = reply.holding.has_value();
    row.holding = std::max(reply.holding.value_or(0), 0);
    // The whole holding until a choice is made.
    SetExpertUnits(row, row.holding);
    return row;
}

// Underlyings are compared without regard to case, and an empty one matches every holding. A
// holding of kind 0, neither call nor put, passes under kExpertSellAll but not under a filter for
// calls or puts.
std::optional<CString> ExpertHoldingSkip(const ExpertRow& row, const CString& underlying, int kind)
{
    if (!underlying.empty() && !EqualsNoCase(underlying, row.underlying))
        return Format("%s[%s][%s]", row.order.symbol, row.underlying, underlying);
    if (kind != kExpertSellAll && row.kind != kind)
        return Format("%s[%d][%d]", row.order.symbol, row.kind, kind);
    return std::nullopt;
}

bool TakeExpertQuote(ExpertRow& row, const CStockKey& key, int maxTicks)
{
    row.book = ReadBookQuote(key);
    // Later quotes move the book alone: the spreads and the ticks are the first quote's.
    if (row.figured)
        return false;
    const std::optional<double> bid = row.book.bids[0].price;
    const std::optional<double> ask = row.book.asks[0].price;
    // Starts at 0 on every level, and a sell level without a bid or an ask stays there;
    // ExpertSortKey reads a first spread of 0 as none.
    std::array<double, kBookLevels> spread{};
    int ticks = kTicksUnknown;
    if (row.side == ExpertSide::Buy) {
        spread = WarrantLevelFigures(bid, row.book.AskPrices(), 0).spread;
        if (bid && ask)
            ticks = CountPriceTicks(key.GetInfo(), *bid, *ask);
    } else {
        // Each bid is measured down from the best ask, not from the level above: with an ask of
        // 1.00, bids of 0.98 and 0.95 give 2.00 and 5.00.
        for (size_t level = 0; level < spread.size(); ++level) {
            const std::optional<double> levelBid = row.book.bids[level].price;
            if (levelBid && ask)
                spread[level] = AtTwoDecimals((*ask - *levelBid) / *ask * kPercentPerWhole);
        }
        if (bid && ask)
            ticks = CountPriceTicks(key.GetInfo(), *bid, *ask);
    }
    row.spread = spread;
    row.ticks = ticks;
    // Only the buy side is judged here. A sell row's flag comes from its pick, in
    // ApplyExpertSellPick.
    if (row.side == ExpertSide::Buy)
        row.eligible = ExpertTickEligible(ticks, maxTicks);
    row.figured = true;
    return true;
}

// The amount uses the units the row has at this moment, so a caller that changes both must have
// the new units in place by the last of its calls.
void SetExpertPrice(ExpertRow& row, const ExpertPrice& price)
{
    row.price = price;
    row.order.price = price.price;
    row.order.priceKind = OrderPriceKind(price.kind);
    row.amount = ExpertAmount(row.units, price.AmountPrice());
}

void SetExpertUnits(ExpertRow& row, int units)
{
    row.units = std::max(units, 0);
    // The fallback looks the unit up through the order, which therefore needs its symbol by now.
    if (row.volumeUnit <= 0)
        row.volumeUnit = row.order.GetVolUnit();
    // Widened before multiplying, so that a large holding does not overflow an int. With 1,000
    // shares a unit, 3 units become 3,000 shares.
    row.order.volume = static_cast<std::int64_t>(row.units) * row.volumeUnit;
    row.amount = ExpertAmount(row.units, row.price.AmountPrice());
}

// Prices and volumes come from the latest book, while spreads and ticks are those of the quote
// that fixed them. A missing price or volume becomes 0, which the walk knows: it skips a level
// without volume and uses the held price for one without a price.
ExpertBuyRow ToExpertBuyRow(const ExpertRow& row)
{
    ExpertBuyRow rule{.ticks = row.ticks, .tickEligible = row.eligible, .issuer = row.issuer, .price = row.price};
    for (size_t level = 0; level < rule.asks.size(); ++level) {
        const BookLevel& ask = row.book.asks[level];
        rule.asks[level] = {
            .price = ask.price.value_or(0), .volume = ask.volume.value_or(0), .spread = row.spread[level]};
    }
    return rule;
}

ExpertSellRow ToExpertSellRow(const ExpertRow& row)
{
    ExpertSellRow rule{.ticks = row.ticks, .holding = row.holding, .price = row.price};
    // The same index reads the book, the spreads and the rule's levels, so the rule may not have
    // more levels than the book.
    for (size_t level = 0; level < rule.bids.size(); ++level) {
        const BookLevel& bid = row.book.bids[level];
        rule.bids[level] = {
            .price = bid.price.value_or(0), .volume = bid.volume.value_or(0), .distance = row.spread[level]};
    }
    return rule;
}

void ApplyExpertBuyPick(ExpertRow& row, const ExpertBuyPick& pick)
{
    // Set ahead of the price, so that the amount is never figured from the new price and the old
    // units. SetExpertUnits below still has to run, as it alone updates the order's volume.
    row.units = pick.units;
    SetExpertPrice(row, pick.price);
    SetExpertUnits(row, pick.units);
    // Comes last because both setters write an amount of their own.
    row.amount = pick.amount;
    row.ticked = pick.ticked;
}

void ApplyExpertSellPick(ExpertRow& row, const ExpertSellPick& pick)
{
    // Kept on the row even when nothing is ticked, so that a row outside the tick limit stays
    // marked as not to be sent.
    row.eligible = pick.sendable;
    SetExpertUnits(row, pick.units);
    SetExpertPrice(row, pick.price);
    row.ticked = pick.Ticked();
}
