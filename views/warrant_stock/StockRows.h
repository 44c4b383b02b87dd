// The rows of the warrant-by-stock buy pane: a warrant of the buy query's reply, or the underlying stock itself, with
// the book it shows and what the allocation or the user made of it.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeViewParser.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_common/WarrantFields.h"
#include "views/warrant_common/WarrantQuoteTexts.h"
#include "views/warrant_stock/Allocation.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CStockKey;

namespace warr_stock {

// One warrant of the buy query's first block, as the server wrote it.
struct WarrantReplyRow : WarrantFigures
{
    CString bidImpliedVolatility;
};

// One stock of the second block: the underlying as the account holds it.
struct StockReplyRow
{
    CString symbol;
    CString baseId;
    CString heldLots;
    CString costPrice;
    CString profit;
};

struct BuyReply
{
    std::vector<WarrantReplyRow> warrants;
    std::vector<StockReplyRow> stocks;
};

// Nothing when either block cannot be read: a reply is read whole or not at all. A block that is missing has no
// rows.
std::optional<BuyReply> ParseBuyReply(const CString& xml);
// A buy or a sell reply: the rows of its first block by `warrantTable`, and its second block, which the two queries
// write alike, read from one reading of the reply; nothing when either block cannot be read.
struct WarrantsAndStocks
{
    ReplyRows warrants;
    std::vector<StockReplyRow> stocks;
};
std::optional<WarrantsAndStocks> ParseWarrantsAndStocks(const CString& xml, CTradeViewParser::Table warrantTable);

inline constexpr double kNoSpread = 9999.99;

// "台積電(2330)" for an underlying's id; "-" when the feed does not know it.
CString UnderlyingLabel(const CString& baseId);

// The order of a row: the base's account, a round-lot stock order of the symbol on that side, good for the day.
COrder RowOrder(const COrder& base, const CString& symbol, const CString& name, Side side);

struct StockBuyRow
{
    bool warrant = true;
    int tabType = 1; // 1 buy calls, 2 buy puts
    COrder order;
    CString baseId;
    WarrantReplyRow reply; // empty for a stock row
    double leverage = 0;
    // The reply gives the warrant's leverage: without it the row's value (its amount times the leverage) has none.
    bool leverageGiven = true;
    int issuer = 0;
    CString underlyingLabel;

    BookQuote book;
    std::optional<double> underlyingPrice;
    std::optional<double> underlyingChange;

    // Fixed by the first quote after the rows came or a recompute began.
    bool firstQuoteDone = false;
    bool checkable = false;
    bool spreadsShown = false; // until then the spread of ask 1 is the server's
    std::array<double, kAllocLevels> spread{};
    CString sortKey;
    int ticks = kTicksUnknown;
    WarrantQuoteTexts quoted; // a warrant's, from the first quote: its cells show these over the reply's

    // What the allocation, or the user, made of the row.
    int lots = 0;
    double amount = 0; // units of 10,000
    double leveraged = 0;
    bool ticked = false;

    // Price and lots typed by the user: the order and the amounts follow.
    void SetPrice(double price);
    void SetLots(int lots);
};

// The row of a warrant; `base` has the account. Nothing when the feed does not know the warrant.
std::optional<StockBuyRow> MakeWarrantBuyRow(const WarrantReplyRow& reply, int tabType, const COrder& base);
// The row of a listed stock; nothing for another kind of symbol or one the feed does not know.
std::optional<StockBuyRow> MakeStockBuyRow(const StockReplyRow& reply, const COrder& base);

// What the rows are listed and first priced by, from the quote when they come.
struct RowMeasure
{
    double lastPrice = 0;
    double spread = kNoSpread; // of ask 1 over bid 1, per cent
};
RowMeasure MeasureRow(const CStockKey& key);

// Strict orderings of the rows as listed: the narrowest spread first, the highest last price first, the lowest
// underlying first (in the byte order of its code).
struct ListedRow
{
    RowMeasure measure;
    CString baseId;
};
bool CompareSpreadAsc(const ListedRow& left, const ListedRow& right);
bool CompareLastPriceDesc(const ListedRow& left, const ListedRow& right);
bool CompareUnderlyingAsc(const ListedRow& left, const ListedRow& right);
using CompareListed = bool (*)(const ListedRow& left, const ListedRow& right);

// The rows in the order of their keys, those of equal keys as they came: the places are sorted, not the rows, which
// are large, and each row is moved once.
std::vector<std::size_t> ListedOrder(const std::vector<ListedRow>& keys, CompareListed compare);
template <class Row>
std::vector<Row> InListedOrder(std::vector<Row>&& rows, const std::vector<ListedRow>& keys, CompareListed compare)
{
    std::vector<Row> listed;
    listed.reserve(rows.size());
    for (const std::size_t place : ListedOrder(keys, compare))
        listed.push_back(std::move(rows[place]));
    return listed;
}

// Refreshes the book; the first quote also fixes the spreads, the sort key, the tick count, a warrant's quoted
// figures and whether the row may be ticked. True when this was the row's first quote.
bool TakeRowQuote(StockBuyRow& row, const CStockKey& key, SortMode sort, int maxTicks);

// The warrants of a buy reply that the feed knows, listed in the sort mode's order by their quotes as they stand;
// `follow` is given each symbol first, so that its quote is there.
using FollowSymbol = std::function<void(const CString& symbol)>;
std::vector<StockBuyRow> ListWarrantBuyRows(const BuyReply& reply, int tabType, const COrder& base, SortMode sort,
                                            const FollowSymbol& follow);

// A recompute: the row's quote is taken again as its first.
void RetakeFirstQuote(StockBuyRow& row, SortMode sort, int maxTicks);

// The amount allocated over the rows anew, from their quotes and cells.
void AllocateBuyRows(const std::vector<StockBuyRow*>& rows, const AllocSettings& settings);

// The book of five levels a side that the depth rule reads.
DepthBook ReadDepthBook(const CStockKey& key);

// The row as the allocation sees it, and its result written back.
AllocRow ToAllocRow(const StockBuyRow& row, const CStockKey* key, const AllocSettings& settings);
void ApplyAllocation(StockBuyRow& row, const AllocResult& result);
void ResetAllocation(StockBuyRow& row);

} // namespace warr_stock
