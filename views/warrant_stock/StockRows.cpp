/*
 * Turns a buy reply into rows that can be priced, listed and ordered, and carries them through
 * quotes and allocation. Parsed texts become rows once the stock pool knows their symbol; the
 * others are dropped. A row's first quote fixes its spreads, tick count and sort key, the
 * allocation reads those figures, and its prices, lots and amounts are written back into the same
 * row. Symbols are followed before the pool is asked for them, and the caller marks the first
 * quote as taken.
 */
#include "views/warrant_stock/StockRows.h"

#include "platform/base/Big5.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeViewParser.h"
#include "views/warrant_common/QuoteFigures.h"
#include "views/warrant_common/RowInfo.h"

#include <numeric>

namespace warr_stock {

namespace {

// After the figures that every warrant reply has.
enum BuyReplyField
{
    // Numbering goes on from the shared warrant figures, so the order here has to match the names
    // that ParseBuyReply adds to the field table.
    WarrantBid = kFirstOwnField,
    WarrantAsk,
    InOutOfMoney,
    BidImpliedVolatility,
};

enum StockField
{
    Stock,
    StockBaseId,
    HeldShares,
    CostPrice,
    Profit,
};

constexpr ViewFieldDef kStockFields[] = {
    {Stock, "STOCK"},
    {StockBaseId, "BaseID"},
    {HeldShares, "AORDQTY0", ReplyFieldKind::Quantity},
    {CostPrice, "ORI_PRICE0", ReplyFieldKind::Figure},
    {Profit, "NETPL", ReplyFieldKind::Figure},
};

// An amount in units of 10,000 of a volume in shares.
constexpr double kAmountPerShareDollar = 0.0001;
constexpr int kUnderlyingCodeChars = 4;

// With a price of 1.25 and a volume of 4000 shares the product is 5000, which gives 0.5.
double AmountOf(const StockBuyRow& row)
{
    return row.order.price * static_cast<double>(row.order.volume) * kAmountPerShareDollar;
}

} // namespace

CString UnderlyingLabel(const CString& baseId)
{
    // The id is completed for the lookup only; the label shows its first four characters as they
    // were given.
    const CStockKey* key = StockMgr()->GetPoolStockKey(ListedSymbol(baseId));
    if (!key)
        return "-";
    return Format("%s(%s)", key->GetInfo().name, baseId.substr(0, kUnderlyingCodeChars));
}

std::optional<WarrantsAndStocks> ParseWarrantsAndStocks(const CString& xml, CTradeViewParser::Table warrantTable)
{
    // Both blocks are asked for in one call, and the results come back in the order of the
    // request: place 0 the warrants, place 1 the stocks.
    const std::optional<std::vector<ReplyRows>> blocks = CTradeViewParser::ParseXmlBlocks(
        xml, {{CTradeViewParser::kFirstBlock, warrantTable}, {CTradeViewParser::kSecondBlock, kStockFields}});
    if (!blocks)
        return std::nullopt;
    WarrantsAndStocks reply{.warrants = std::move((*blocks)[0])};
    for (const ReplyRow& row : (*blocks)[1]) {
        // The symbols are trimmed because they serve as lookup keys later; the figures stay as the
        // reply's texts.
        reply.stocks.push_back({.symbol = Trim(row[Stock]),
                                .baseId = Trim(row[StockBaseId]),
                                .heldLots = row[HeldShares],
                                .costPrice = row[CostPrice],
                                .profit = row[Profit]});
    }
    return reply;
}

std::optional<BuyReply> ParseBuyReply(const CString& xml)
{
    // The four names stand in the order of BuyReplyField: a row is read by index, and the last
    // name is the one behind BidImpliedVolatility.
    std::optional<WarrantsAndStocks> read =
        ParseWarrantsAndStocks(xml, WarrantFieldTable("ID", {{"WBid"}, {"WAsk"}, {"IOM"}, {"BidImpVolalitity"}}));
    if (!read)
        return std::nullopt;
    BuyReply reply{.stocks = std::move(read->stocks)};
    for (const ReplyRow& row : read->warrants)
        reply.warrants.push_back({ReadWarrantFigures(row), row[BidImpliedVolatility]});
    return reply;
}

COrder RowOrder(const COrder& base, const CString& symbol, const CString& name, Side side)
{
    // What is not set below, the price and the volume among it, stays as the base has it.
    COrder order = base;
    order.dealKind = DealKind::Stock;
    order.tradeType = TradeType::RoundLot;
    order.symbol = symbol;
    order.symbolName = name;
    order.side = side;
    order.condition = OrderCondition::Rod;
    return order;
}

// The lots stay and the amounts follow. At a price of 1.2 with 5 lots of 1000 shares the amount is
// 0.6, and a leverage of 4 makes the leveraged value 2.4; a stock row's is 0.
void StockBuyRow::SetPrice(double price)
{
    order.price = price;
    amount = AmountOf(*this);
    leveraged = warrant ? amount * leverage : 0;
}

void StockBuyRow::SetLots(int newLots)
{
    lots = newLots;
    // A unit below 1 counts as 1, so that lots never vanish from the volume. The cast comes before
    // the product, which is therefore worked out in 64 bits.
    order.volume = static_cast<std::int64_t>(std::max(order.GetVolUnit(), 1)) * newLots;
    amount = AmountOf(*this);
    leveraged = warrant ? amount * leverage : 0;
}

std::optional<StockBuyRow> MakeWarrantBuyRow(const WarrantReplyRow& reply, int tabType, const COrder& base)
{
    const CString symbol = ListedSymbol(reply.id);
    const CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
    if (!key)
        return std::nullopt;
    // A leverage text that is no figure counts as 0 in the sums, while leverageGiven keeps it
    // apart from a real 0.
    const std::optional<double> leverage = ToFigure(reply.leverage);
    StockBuyRow row{.warrant = true,
                    .tabType = tabType,
                    .order = RowOrder(base, symbol, key->GetInfo().name, Side::Buy),
                    .baseId = reply.underlying,
                    .reply = reply,
                    .leverage = leverage.value_or(0),
                    .leverageGiven = leverage.has_value(),
                    .issuer = ToInt(reply.issuer),
                    .underlyingLabel = UnderlyingLabel(reply.underlying)};
    return row;
}

std::optional<StockBuyRow> MakeStockBuyRow(const StockReplyRow& reply, const COrder& base)
{
    const CStockKey* key = StockMgr()->GetPoolStockKey(reply.symbol);
    if (!key || key->GetInfo().kind != SymbolKind::Stock)
        return std::nullopt;
    // The stock is its own underlying, which gives it a sort key when the rows go by underlying.
    // Its leverage stays 0 and its reply empty.
    StockBuyRow row{.warrant = false,
                    .order = RowOrder(base, reply.symbol, key->GetInfo().name, Side::Buy),
                    .baseId = reply.symbol,
                    .underlyingLabel = ""};
    return row;
}

RowMeasure MeasureRow(const CStockKey& key)
{
    RowMeasure measure;
    const BookQuote book = ReadBookQuote(key);
    measure.lastPrice = book.last.value_or(0);
    const double bid = book.bids[0].price.value_or(0);
    // A bid of 0 also stands for a missing one, so the test guards the division. Without both
    // sides the spread stays kNoSpread and the row sorts behind the quoted ones. A bid of 2.00 and
    // an ask of 2.05 give 2.5.
    if (book.asks[0].price && bid > 0)
        measure.spread = (*book.asks[0].price - bid) / bid * kPercentPerWhole;
    return measure;
}

bool CompareSpreadAsc(const ListedRow& left, const ListedRow& right)
{
    return left.measure.spread < right.measure.spread;
}

bool CompareLastPriceDesc(const ListedRow& left, const ListedRow& right)
{
    return left.measure.lastPrice > right.measure.lastPrice;
}

bool CompareUnderlyingAsc(const ListedRow& left, const ListedRow& right)
{
    return Big5SortKey(left.baseId) < Big5SortKey(right.baseId);
}

// The flag firstQuoteDone is read here but not set: the caller sets it after a true result, and
// until then each call counts as the first.
bool TakeRowQuote(StockBuyRow& row, const CStockKey& key, SortMode sort, int maxTicks)
{
    row.book = ReadBookQuote(key);
    // Later quotes move the book alone: the spreads and the ticks are the first quote's.
    if (row.firstQuoteDone)
        return false;
    const double bid = row.book.bids[0].price.value_or(0);
    std::array<double, kAllocLevels> spread{};
    for (size_t level = 0; level < spread.size(); ++level) {
        // Each ask level is measured against bid 1: a bid of 2.00 with asks of 2.02 and 2.05 gives
        // 1.00 and 2.50. A level without an ask stays 0, as do all of them without a bid.
        if (bid > 0 && row.book.asks[level].price)
            spread[level] = AtTwoDecimals((*row.book.asks[level].price - bid) / bid * kPercentPerWhole);
    }
    const int ticks = bid > 0 && row.book.asks[0].price ? CountPriceTicks(key.GetInfo(), bid, *row.book.asks[0].price)
                                                        : kTicksUnknown;
    row.spread = spread;
    row.spreadsShown = true;
    switch (sort) {
    case SortMode::LastPrice:
        row.sortKey = FormatDecimals(row.book.last.value_or(0), 2);
        break;
    case SortMode::Underlying:
        row.sortKey = row.baseId;
        break;
    case SortMode::Spread:
        // A spread of 0, which is what a missing side leaves, becomes 9999.99, so that it does not
        // pass for the narrowest.
        row.sortKey = FormatDecimals(spread[0] != 0 ? spread[0] : kNoSpread, 2);
        break;
    }
    row.ticks = ticks;
    // A limit of 0 or less switches the test off. With a limit of 3, counts of 1 to 3 pass, while
    // 0 and 4 do not.
    row.checkable = maxTicks <= 0 || (ticks > 0 && ticks <= maxTicks);
    if (row.warrant)
        row.quoted = ReadWarrantQuoteTexts(key);
    return true;
}

// The result names, for each place in the list, the index of the row that belongs there: spreads
// of 3.0, 1.0 and 2.0 in ascending order give 1, 2, 0.
std::vector<std::size_t> ListedOrder(const std::vector<ListedRow>& keys, CompareListed compare)
{
    std::vector<std::size_t> places(keys.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    std::ranges::stable_sort(
        places, [&keys, compare](std::size_t left, std::size_t right) { return compare(keys[left], keys[right]); });
    return places;
}

std::vector<StockBuyRow> ListWarrantBuyRows(const BuyReply& reply, int tabType, const COrder& base, SortMode sort,
                                            const FollowSymbol& follow)
{
    std::vector<ListedRow> keys;
    std::vector<StockBuyRow> rows;
    keys.reserve(reply.warrants.size());
    rows.reserve(reply.warrants.size());
    for (const WarrantReplyRow& warrant : reply.warrants) {
        const CString symbol = ListedSymbol(warrant.id);
        follow(symbol);
        std::optional<StockBuyRow> row = MakeWarrantBuyRow(warrant, tabType, base);
        const CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
        if (row && key) {
            // Keys and rows grow in step, since InListedOrder uses one index for both. The key
            // copies baseId before the next line moves the row away.
            keys.push_back({MeasureRow(*key), row->baseId});
            rows.push_back(std::move(*row));
        }
    }
    // Any mode other than the two named here lists by spread.
    const CompareListed compare = sort == SortMode::LastPrice    ? CompareLastPriceDesc
                                  : sort == SortMode::Underlying ? CompareUnderlyingAsc
                                                                 : CompareSpreadAsc;
    return InListedOrder(std::move(rows), keys, compare);
}

void RetakeFirstQuote(StockBuyRow& row, SortMode sort, int maxTicks)
{
    // Clearing the flag takes TakeRowQuote past its early return. If the pool has no key the flag
    // stays clear, and the row's next quote counts as its first.
    row.firstQuoteDone = false;
    if (const CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
        TakeRowQuote(row, *key, sort, maxTicks);
        row.firstQuoteDone = true;
    }
}

void AllocateBuyRows(const std::vector<StockBuyRow*>& rows, const AllocSettings& settings)
{
    std::vector<AllocRow> allocRows;
    for (StockBuyRow* row : rows) {
        // The old result goes but the order's price stays, because ToAllocRow hands it to the
        // allocation.
        ResetAllocation(*row);
        allocRows.push_back(ToAllocRow(*row, StockMgr()->GetPoolStockKey(row->order.symbol), settings));
    }
    // Results are matched to rows by index, so the two lists have to keep the same order and
    // length.
    const std::vector<AllocResult> results = Allocate(allocRows, settings);
    for (size_t index = 0; index < rows.size(); ++index)
        ApplyAllocation(*rows[index], results[index]);
}

DepthBook ReadDepthBook(const CStockKey& key)
{
    DepthBook book;
    const auto level = [&key](QuoteField priceField, QuoteField volumeField, int at) {
        DepthLevel depth;
        const double price = key.GetNumber(QuoteLevel(priceField, at));
        // A price of 0 or less is taken as no price at this level, whereas a missing volume counts
        // as 0.
        if (price > 0)
            depth.price = price;
        depth.volume = key.GetField(QuoteLevel(volumeField, at)).value_or(0);
        return depth;
    };
    for (int at = 0; at < kDepthLevels; ++at) {
        book.bids[static_cast<size_t>(at)] = level(QuoteField::BidPrice, QuoteField::BidVolume, at);
        book.asks[static_cast<size_t>(at)] = level(QuoteField::AskPrice, QuoteField::AskVolume, at);
    }
    return book;
}

// The key may be null: hasKey then tells the allocation so, and the depth is not looked up. A
// warrant is numbered by its underlying and a stock by its own symbol.
AllocRow ToAllocRow(const StockBuyRow& row, const CStockKey* key, const AllocSettings& settings)
{
    AllocRow alloc{.warrant = row.warrant,
                   .lastPrice = row.book.last.value_or(0),
                   .ticks = row.ticks,
                   .underlyingNumber = ToInt(SymbolCode(row.warrant ? row.baseId : row.order.symbol)),
                   .issuer = row.issuer,
                   .leverage = row.leverage,
                   .price = row.order.price,
                   .checkable = row.checkable,
                   .hasKey = key != nullptr};
    for (size_t level = 0; level < alloc.levels.size(); ++level) {
        // A missing ask reaches the allocation as price 0 and volume 0.
        alloc.levels[level] = {.spread = row.spread[level],
                               .price = row.book.asks[level].price.value_or(0),
                               .volume = row.book.asks[level].volume.value_or(0)};
    }
    // The depth is worked out only under the depth rule, and the number of levels depends on
    // whether the row is a warrant or a stock.
    if (key && settings.depthRule)
        alloc.depth = FindSupportedAskDepth(key->GetInfo(), ReadDepthBook(*key),
                                            row.warrant ? settings.warrantLevels : settings.stockLevels);
    return alloc;
}

void ApplyAllocation(StockBuyRow& row, const AllocResult& result)
{
    // The price goes in before SetLots, which computes the amounts from it; the allocation's own
    // amounts then replace those.
    row.order.price = result.price;
    row.SetLots(result.lots);
    row.amount = result.amount;
    row.leveraged = row.warrant ? result.leveraged : 0;
    row.ticked = result.ticked;
}

// The price is kept for the next allocation to read, and leveraged is left for ApplyAllocation to
// overwrite.
void ResetAllocation(StockBuyRow& row)
{
    row.ticked = false;
    row.lots = 0;
    row.order.volume = 0;
    row.amount = 0;
}

} // namespace warr_stock
