// The rows of the warrant-by-stock sell pane: a warrant (or the underlying) that the account holds, with the book
// it shows and the bid levels that it is sold into, never more than the holding.
#pragma once

#include "framework/host/WarrStockMessages.h"
#include "platform/trade/Order.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_common/WarrantFields.h"
#include "views/warrant_common/WarrantQuoteTexts.h"
#include "views/warrant_stock/PriceDepth.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CStockKey;

namespace warr_stock {

inline constexpr int kSellLevels = 3;

// One holding of the sell query's reply.
struct HoldingReplyRow : WarrantFigures
{
    CString symbol;  // "030001.TW"
    CString account; // of a warrant: whose holding it is
    CString heldLots;
    CString costPrice;
    CString profit;
};

struct SellReply
{
    std::vector<HoldingReplyRow> warrants;
    std::vector<HoldingReplyRow> stocks;
};

// Nothing when either block cannot be read: a reply is read whole or not at all. A block that is missing has no
// rows.
std::optional<SellReply> ParseSellReply(const CString& xml);

// One bid level of a row as its cells show it.
struct SellLevel
{
    double spread = 0; // per cent of ask 1, as shown
    double price = 0;  // 0 without a bid
    int volume = 0;    // lots
};

struct SellPriceInput
{
    std::array<SellLevel, kSellLevels> levels{};
    int levelCount = 1;
    std::optional<double> spreadLow;
    std::optional<double> spreadHigh;
    int holding = 0; // lots
    int ticks = kTicksUnknown;
    int maxTicks = 0;
    bool depthRule = false;
    std::optional<SupportedDepth> depth; // what the bid-depth rule found, with the holding as its bound
};

struct SellPick
{
    double price = 0;
    int lots = 0;
    bool checkable = false;
};

// The bids walked from the best down, each level within the bounds adding its volume, until the holding is covered;
// the price is the lowest bid taken. The depth rule may lower the price and the volume, or make the row uncheckable.
SellPick PriceSell(const SellPriceInput& input);

struct StockSellRow
{
    bool warrant = true;
    int tabType = 3; // 3 sells calls, 4 puts
    COrder order;
    CString baseId;          // "2330.TW"
    CString underlyingLabel; // of a warrant: "台積電(2330)"
    HoldingReplyRow reply;
    int holding = 0; // lots
    // A holding that the reply gives no figure for has no lots to sell: the row is priced, sized and ticked by no rule.
    bool holdingGiven = true;
    double cost = 0;

    BookQuote book;
    std::optional<double> underlyingPrice;
    std::optional<double> underlyingChange;

    bool priced = false;
    bool checkable = false;
    std::array<double, kSellLevels> spread{};
    CString sortKey;
    int ticks = kTicksUnknown;
    WarrantQuoteTexts quoted; // a warrant's, from the first quote: its cells show these over the reply's

    int lots = 0;
    bool ticked = false;
    std::optional<double> profit; // at the best bid, or the last price without one
    int unitShares = 0;           // of a lot, found at the first quote: the profit of every quote needs it
    double reference = 0;         // typed by the user in hand pricing: what the sell threshold measures against
    bool eligible = true;         // false while the sell threshold holds the row at its price

    // Per cent against the cost; nothing without a cost.
    std::optional<double> ProfitPercent() const;
    // What the user typed; false when it is more than the holding, which the lots are set back to.
    bool SetLots(int lots);
};

// Refreshes the book and the profit; true when it was the row's first quote, which fixes its spreads, sort key,
// tick count and a warrant's quoted figures.
bool TakeSellQuote(StockSellRow& row, const CStockKey& key, int sortMode);

// The holdings of a sell reply that the tab lists, in the sort mode's order by their quotes as they stand, each
// ordering with `condition`: its warrants whose call or put kind and whose underlying, by the warrant's quote, are the
// tab's (any underlying, when it has none), and when asked its stocks of the tab's underlying. `follow` is given each
// symbol first; of a holding of another kind or underlying `skipped` is told what the log says of it. A symbol that
// the feed does not know is left out without a word.
struct HeldListing
{
    int tabType = 3;
    CString underlying; // empty: every one
    int sortMode = 1;
    bool withStocks = false;
    OrderCondition condition = OrderCondition::Rod;
};
std::vector<StockSellRow> ListHeldRows(const SellReply& reply, const HeldListing& listing, const COrder& base,
                                       const std::function<void(const CString&)>& follow,
                                       const std::function<void(const CString& detail)>& skipped);

// A row's first pricing into the bids, by the filter's levels and bounds, with the depth rule on the liquidity tabs. A
// holding without its lots has no price and no lots, and is not ticked.
void PriceHeldRow(StockSellRow& row, const WarrFilterInfo& filter, bool depthRule, const CStockKey* key);
// The row's quote taken again as its first, and the row priced anew.
void RepriceHeldRow(StockSellRow& row, const WarrFilterInfo& filter, int sortMode, bool depthRule);
// By hand: the price from the bids as they stand, the lots as the user left them.
void PriceHeldRowByHand(StockSellRow& row, const WarrFilterInfo& filter);

// The sell threshold of hand pricing: a row whose reference r and bid implied volatility q give (r - q) x 100 / r at
// or above the threshold keeps the price it has. An empty or zero threshold, or r of 0 or below, holds no row; a
// missing q reads as 0.
bool HeldBySellThreshold(double reference, const CString& bidImpliedVolatility, const CString& threshold);

SellPriceInput SellInput(const StockSellRow& row, int levelCount, const CString& spreadLow, const CString& spreadHigh,
                         int maxTicks, bool depthRule, const CStockKey* key);
void ApplySellPick(StockSellRow& row, const SellPick& pick);

} // namespace warr_stock
