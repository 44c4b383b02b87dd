/*
 * Turns the holdings reply into sell rows and sets their price and lots from the order book.
 * ParseSellReply reads the text, and ListHeldRows keeps and sorts the holdings that belong to the
 * tab. TakeSellQuote must then copy the quote into a row before PriceHeldRow works out a SellPick,
 * which ApplySellPick writes back. The row's priced flag links these steps: set at the end of
 * pricing, it freezes the spreads, tick count and sort key until RepriceHeldRow clears it and
 * prices the row again.
 */
#include "views/warrant_stock/SellRows.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeViewParser.h"
#include "views/warrant_common/LossRules.h"
#include "views/warrant_common/QuoteFigures.h"
#include "views/warrant_common/QuotedWarrant.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_stock/StockRows.h"

namespace warr_stock {

namespace {

// After the figures that every warrant reply has, whose code is the holding's symbol.
enum HoldingField
{
    // The values are positions in a ReplyRow, so their order must match the fields that
    // ParseSellReply passes to WarrantFieldTable; a field added to one goes to the same place in
    // the other.
    WarrantBid = kFirstOwnField,
    WarrantAsk,
    InOutOfMoney,
    HeldLots,
    CostPrice,
    Profit,
    Account,
};

constexpr double kThresholdTolerance = 1e-9;
constexpr int kSortByLastPrice = 2;
constexpr int kSortByUnderlying = 3;

bool OfUnderlying(const CString& underlying, const CString& symbol)
{
    return underlying.empty() || EqualsNoCase(underlying, symbol);
}

StockSellRow HeldRow(const HoldingReplyRow& reply, const CStockKey& key, const COrder& base)
{
    const std::optional<int> held = ToIntFigure(reply.heldLots);
    return StockSellRow{.order = RowOrder(base, key.GetInfo().id, key.GetInfo().name, Side::Sell),
                        .reply = reply,
                        .holding = held.value_or(0),
                        .holdingGiven = held.has_value(),
                        .cost = ToDouble(reply.costPrice)};
}

// What a tab that leaves a holding out logs of it: the holding's underlying against the tab's, or its kind against
// the tab's type. Nothing for a holding that the tab lists.
std::optional<CString> UnderlyingSkip(const CString& symbol, const CString& held, const CString& underlying)
{
    if (OfUnderlying(underlying, held))
        return std::nullopt;
    return Format("%s[%s][%s]", symbol, held, underlying);
}

std::optional<CString> WarrantSkip(const CString& symbol, const QuotedWarrant& quoted, const HeldListing& listing)
{
    if (std::optional<CString> skip = UnderlyingSkip(symbol, quoted.underlying, listing.underlying))
        return skip;
    // A quote without a type counts as 0, which is neither 3 (sell calls) nor 4 (sell puts), so
    // such a warrant is left out and logged. The enum's numbers must agree with the tab types.
    const int sellType = quoted.type ? static_cast<int>(*quoted.type) : 0;
    if (sellType != listing.tabType)
        return Format("%s[%d][%d]", symbol, sellType, listing.tabType);
    return std::nullopt;
}

StockSellRow WarrantRow(const HoldingReplyRow& reply, const CStockKey& key, const QuotedWarrant& quoted, int tabType,
                        const COrder& base)
{
    StockSellRow row = HeldRow(reply, key, base);
    row.warrant = true;
    row.tabType = tabType;
    row.baseId = quoted.underlying;
    row.underlyingLabel = UnderlyingLabel(quoted.underlying);
    return row;
}

StockSellRow StockRow(const HoldingReplyRow& reply, const CStockKey& key, const COrder& base)
{
    StockSellRow row = HeldRow(reply, key, base);
    row.warrant = false;
    // A stock is its own underlying, so sorting by underlying uses the same key for it as for its
    // warrants.
    row.baseId = key.GetInfo().id;
    return row;
}

} // namespace

std::optional<SellReply> ParseSellReply(const CString& xml)
{
    const std::optional<WarrantsAndStocks> read =
        ParseWarrantsAndStocks(xml, WarrantFieldTable("STOCK", {{"WBid"},
                                                                {"WAsk"},
                                                                {"IOM"},
                                                                {"AORDQTY0", ReplyFieldKind::Quantity},
                                                                {"ORI_PRICE0"},
                                                                {"NETPL"},
                                                                {"Account", ReplyFieldKind::Text}}));
    if (!read)
        return std::nullopt;
    SellReply reply;
    for (const ReplyRow& row : read->warrants) {
        HoldingReplyRow holding{ReadWarrantFigures(row)};
        holding.symbol = ListedSymbol(holding.id);
        holding.heldLots = row[HeldLots];
        holding.costPrice = row[CostPrice];
        holding.profit = row[Profit];
        holding.account = row[Account];
        reply.warrants.push_back(std::move(holding));
    }
    // Stocks are brought into the same shape as warrants so that one path lists both. Their symbol
    // is taken as it stands, while a warrant's comes from its id through ListedSymbol.
    for (const StockReplyRow& stock : read->stocks) {
        HoldingReplyRow holding;
        holding.id = stock.symbol;
        holding.underlying = stock.baseId;
        holding.symbol = stock.symbol;
        holding.heldLots = stock.heldLots;
        holding.costPrice = stock.costPrice;
        holding.profit = stock.profit;
        reply.stocks.push_back(std::move(holding));
    }
    return reply;
}

// Goes down the bids from the best, collecting volume until the holding is covered, and takes the
// price of the last level used. For 50 held and bids of 30 at 1.00, 40 at 0.99 and 60 at 0.98 it
// stops at 70, so the pick is 50 lots at 0.99.
SellPick PriceSell(const SellPriceInput& input)
{
    SellPick pick;
    int volume = 0;
    const int levels = std::clamp(input.levelCount, 0, kSellLevels);
    for (int at = 0; at < levels; ++at) {
        const SellLevel& level = input.levels[static_cast<size_t>(at)];
        // The bounds are inclusive, and a level outside them is passed over without ending the
        // walk: a deeper level in range can still count.
        if ((input.spreadLow && level.spread < *input.spreadLow) ||
            (input.spreadHigh && level.spread > *input.spreadHigh) || level.price <= 0)
            continue;
        if (volume >= input.holding && pick.price > 0)
            break;
        volume += level.volume;
        pick.price = level.price;
    }
    // A limit of 0 or less switches the tick rule off; a limit of 5 admits 1 to 5 ticks. Price and
    // lots are still worked out for a row that fails.
    pick.checkable = input.maxTicks <= 0 || (input.ticks >= 1 && input.ticks <= input.maxTicks);
    if (input.depthRule) {
        const int depthVolume = input.depth ? input.depth->volume : 0;
        if (!input.depth || depthVolume < 1)
            pick.checkable = false;
        // The lower price and the smaller volume win: 70 lots at 0.99 against a depth of 40 at
        // 0.98 become 40 at 0.98. Without a depth the volume falls to 0.
        if (input.depth && input.depth->price < pick.price)
            pick.price = input.depth->price;
        volume = std::min(volume, depthVolume);
    }
    pick.lots = std::min(volume, input.holding);
    return pick;
}

std::optional<double> StockSellRow::ProfitPercent() const
{
    return ::ProfitPercent(order.price, cost);
}

// Answers whether the wanted number could be taken: with 10 held, 12 gives false and 10 lots,
// while -3 gives true and 0 lots.
bool StockSellRow::SetLots(int newLots)
{
    const bool taken = newLots <= holding;
    lots = taken ? std::max(newLots, 0) : holding;
    // The cast comes first so that the product is made in 64 bits.
    order.volume = static_cast<std::int64_t>(std::max(order.GetVolUnit(), 1)) * lots;
    return taken;
}

// Refreshes the book and the profit on each call, but the measures used for pricing and sorting
// only while the row is not priced. True means that those were taken anew and the row can go to
// PriceHeldRow.
bool TakeSellQuote(StockSellRow& row, const CStockKey& key, int sortMode)
{
    row.book = ReadBookQuote(key);
    if (row.unitShares <= 0)
        row.unitShares = std::max(row.order.GetVolUnit(), 1);
    // The profit covers the whole holding: 1000 units a lot, a bid of 0.95, a cost of 0.80 and 10
    // lots make 1500. The last price stands in when there is no bid.
    const double unit = row.unitShares;
    const double bid = row.book.bids[0].price.value_or(0);
    const double last = row.book.last.value_or(0);
    // A cost of nothing or less is missing or damaged: a profit made of it would be the whole holding's worth. A
    // holding without a figure has no profit either.
    if (!(row.cost > 0) || !row.holdingGiven)
        row.profit.reset();
    else if (bid > 0)
        row.profit = unit * (bid - row.cost) * row.holding;
    else if (last > 0)
        row.profit = unit * (last - row.cost) * row.holding;
    else
        row.profit.reset();
    if (row.priced)
        return false;
    const double ask = row.book.asks[0].price.value_or(0);
    for (size_t level = 0; level < row.spread.size(); ++level) {
        const std::optional<double> bidAt = row.book.bids[level].price;
        // An ask of 1.00 and a bid of 0.98 give 2.00 percent; a missing price gives 0.
        row.spread[level] = ask > 0 && bidAt ? AtTwoDecimals((ask - *bidAt) / ask * kPercentPerWhole) : 0;
    }
    row.ticks = row.book.bids[0].price && row.book.asks[0].price
                    ? CountPriceTicks(key.GetInfo(), *row.book.bids[0].price, *row.book.asks[0].price)
                    : kTicksUnknown;
    // These modes must stay in step with the comparison chosen in ListHeldRows. A spread of 0 may
    // also mean a missing price, and its key is kNoSpread.
    if (sortMode == kSortByLastPrice)
        row.sortKey = FormatDecimals(last, 2);
    else if (sortMode == kSortByUnderlying)
        row.sortKey = SymbolCode(row.baseId);
    else
        row.sortKey = FormatDecimals(row.spread[0] != 0 ? row.spread[0] : kNoSpread, 2);
    if (row.warrant)
        row.quoted = ReadWarrantQuoteTexts(key);
    return true;
}

// A blank bound sets no limit, while a typed 0 is a real bound. Under the depth rule a null key
// leaves the depth empty, which PriceSell answers with no lots and an uncheckable row.
SellPriceInput SellInput(const StockSellRow& row, int levelCount, const CString& spreadLow, const CString& spreadHigh,
                         int maxTicks, bool depthRule, const CStockKey* key)
{
    SellPriceInput input{.levelCount = levelCount,
                         .holding = row.holding,
                         .ticks = row.ticks,
                         .maxTicks = maxTicks,
                         .depthRule = depthRule};
    if (!Trim(spreadLow).empty())
        input.spreadLow = ToDouble(spreadLow);
    if (!Trim(spreadHigh).empty())
        input.spreadHigh = ToDouble(spreadHigh);
    for (size_t level = 0; level < input.levels.size(); ++level) {
        input.levels[level] = {.spread = row.spread[level],
                               .price = row.book.bids[level].price.value_or(0),
                               .volume = row.book.bids[level].volume.value_or(0)};
    }
    if (depthRule && key)
        input.depth = FindSupportedBidDepth(key->GetInfo(), ReadDepthBook(*key), levelCount, row.holding);
    return input;
}

// The rows come back in the tab's order, still to be priced. The follow callback gets each holding
// considered, before the checks that may drop it; skipped hears only of a mismatch with the tab's
// underlying or type.
std::vector<StockSellRow> ListHeldRows(const SellReply& reply, const HeldListing& listing, const COrder& base,
                                       const std::function<void(const CString&)>& follow,
                                       const std::function<void(const CString& detail)>& skipped)
{
    std::vector<ListedRow> keys;
    std::vector<StockSellRow> rows;
    const std::size_t most = reply.warrants.size() + (listing.withStocks ? reply.stocks.size() : 0);
    keys.reserve(most);
    rows.reserve(most);
    const auto add = [&](const HoldingReplyRow& holding, bool warrant) {
        follow(holding.symbol);
        CStockKey* key = StockMgr()->GetPoolStockKey(holding.symbol);
        // Neither a symbol that the feed does not know nor a stock of another kind is the tab's to mention.
        if (!key || (!warrant && key->GetInfo().kind != SymbolKind::Stock))
            return;
        // A warrant's kind and underlying are in its quote as it stands now.
        key->UpdateQuote();
        const QuotedWarrant quoted = ReadQuotedWarrant(*key);
        if (const std::optional<CString> skip =
                warrant ? WarrantSkip(holding.symbol, quoted, listing)
                        : UnderlyingSkip(holding.symbol, key->GetInfo().id, listing.underlying)) {
            skipped(*skip);
            return;
        }
        StockSellRow row =
            warrant ? WarrantRow(holding, *key, quoted, listing.tabType, base) : StockRow(holding, *key, base);
        row.order.condition = listing.condition;
        row.book = ReadBookQuote(*key);
        const double bid = row.book.bids[0].price.value_or(0);
        const double ask = row.book.asks[0].price.value_or(0);
        const RowMeasure measure{.lastPrice = row.book.last.value_or(0),
                                 .spread = ask > 0 ? (ask - bid) / ask * kPercentPerWhole : kNoSpread};
        // A holding must have the same index in keys and rows, as InListedOrder gets them as two
        // lists.
        keys.push_back({measure, row.baseId});
        rows.push_back(std::move(row));
    };
    for (const HoldingReplyRow& warrant : reply.warrants)
        add(warrant, true);
    if (listing.withStocks) {
        for (const HoldingReplyRow& stock : reply.stocks)
            add(stock, false);
    }
    const CompareListed compare = listing.sortMode == kSortByLastPrice    ? CompareLastPriceDesc
                                  : listing.sortMode == kSortByUnderlying ? CompareUnderlyingAsc
                                                                          : CompareSpreadAsc;
    return InListedOrder(std::move(rows), keys, compare);
}

void PriceHeldRow(StockSellRow& row, const WarrFilterInfo& filter, bool depthRule, const CStockKey* key)
{
    if (!row.holdingGiven) {
        // The default pick still goes through ApplySellPick, which marks the row as priced, with 0
        // lots and no tick.
        ApplySellPick(row, SellPick{});
        return;
    }
    const int levels = row.warrant ? filter.nSellLevels : filter.nSellStockLevels;
    ApplySellPick(row, PriceSell(SellInput(row, levels, filter.strSpreadLow, filter.strSpreadHigh, filter.nMaxTicks,
                                           depthRule, key)));
}

void RepriceHeldRow(StockSellRow& row, const WarrFilterInfo& filter, int sortMode, bool depthRule)
{
    // TakeSellQuote would return early on a priced row. When the symbol has no key the flag stays
    // false, and the old price and lots remain in the row.
    row.priced = false;
    if (CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
        key->UpdateQuote();
        TakeSellQuote(row, *key, sortMode);
        PriceHeldRow(row, filter, depthRule, key);
    }
}

// Changes the price only, with the tick limit and the depth rule switched off; the lots and the
// tick stay as they are. The price becomes 0 when no level passes.
void PriceHeldRowByHand(StockSellRow& row, const WarrFilterInfo& filter)
{
    if (!row.holdingGiven)
        return;
    const SellPick pick =
        PriceSell(SellInput(row, filter.nSellLevels, filter.strSpreadLow, filter.strSpreadHigh, 0, false, nullptr));
    row.order.price = pick.price;
}

bool HeldBySellThreshold(double reference, const CString& bidImpliedVolatility, const CString& threshold)
{
    const double bound = ToDouble(threshold);
    // A blank or zero threshold turns the rule off; a reference of 0 or less also ends here, ahead
    // of the division by it.
    if (Trim(threshold).empty() || bound == 0 || reference <= 0)
        return false;
    // A ratio that equals the threshold in decimals, as 2.70 against 3 for 10, is held though binary arithmetic
    // lands just below it.
    return (reference - ToDouble(bidImpliedVolatility)) * kPercentPerWhole / reference >= bound - kThresholdTolerance;
}

void ApplySellPick(StockSellRow& row, const SellPick& pick)
{
    row.checkable = pick.checkable && row.holdingGiven;
    row.eligible = true;
    row.SetLots(pick.lots);
    // A row that may not be ticked keeps the price it had, though its lots are replaced.
    if (row.checkable)
        row.order.price = pick.price;
    row.priced = true;
    // Comes last, since it reads the volume that SetLots wrote and the price set above.
    row.ticked = row.eligible && row.checkable && row.order.price > 0 && row.order.volume > 0;
}

} // namespace warr_stock
