// What the warrant agent's sell pane can sell: the warrant holdings of the "eWSellQuery" reply and the stock-futures
// positions of "efQueryFutSumOfPosition", as row information; and the plain rules of the pane: the pick of a price
// and volume over the bid (or ask) levels, the spreads and the profit of a holding.
#pragma once

#include "platform/trade/Order.h"
#include "views/warrant_common/QuoteFigures.h"
#include "views/warrant_common/RowInfo.h"

#include <functional>
#include <optional>
#include <vector>

// One warrant row of the "eWSellQuery" reply, as the server wrote it.
struct WarrantHoldingRow
{
    CString symbol;
    CString volume; // trading units available
    CString price;  // the average cost
    CString netProfit;
    CString account;
    CString impliedVolatility;
    CString leverage;
    CString remainDays;
    CString strike;
};

// Nothing for a reply that is not XML of the service; an empty reply has no rows.
std::optional<std::vector<WarrantHoldingRow>> ParseWarrantHoldings(const CString& reply);

// The sides of a position as the pane's rows name them.
inline constexpr int kLongPosition = 3;
inline constexpr int kShortPosition = 4;

// A stock-futures position, before or after the positions of one account, contract and side are summed.
struct WarrFutPosition
{
    CString strAccount;
    CString strUnderlying;
    CString strQuoteSymbol;
    int nSubType = -1; // of the underlying; -1 when the feed does not know it
    int nSide = kLongPosition;
    // Either has no value where the reply gives none.
    std::optional<int> nVolume = 0;
    std::optional<double> dPrice = 0; // a price per contract; in a merged position, the total cost
};

// What the pane needs to know of a warrant: its underlying and kind; nothing for a symbol that is no warrant.
struct WarrantIdentity
{
    CString underlying;
    int type = 0; // 3 call, 4 put
};
using WarrantLookUp = std::function<std::optional<WarrantIdentity>(const CString& symbol)>;

// The lots of a holding or the contracts of a position as the reply writes them; nothing where it gives none.
std::optional<int> HeldLotsOf(const CString& text);

// The row information of one holding; nothing when the symbol is no warrant.
std::optional<WarrAgentRowInfo> MakeHoldingInfo(const WarrantHoldingRow& row, const WarrantLookUp& lookUp);

// A holding of the reply as the pane reads it, with its row information when it is a warrant.
struct HeldWarrant
{
    WarrantHoldingRow reply;
    std::optional<WarrAgentRowInfo> info;
};
// Every holding of the "eWSellQuery" reply with its figures read; nothing for a reply that is not XML of the service.
// While a reply is read, a figure that is not whole marks it unreadable (ReplyReading.h): the caller asks before it
// acts on any of them.
std::optional<std::vector<HeldWarrant>> ReadWarrantHoldings(const CString& reply, const WarrantLookUp& lookUp);

// The rows of the "efQueryFutSumOfPosition" reply, each with its account, the feed's symbol of its contract, its side,
// volume and price; the underlying is the feed's to tell. Nothing as above.
std::optional<std::vector<WarrFutPosition>> ReadFuturesPositions(const CString& reply);

// The key by which positions merge: account, contract and side.
CString PositionKey(const WarrFutPosition& position);
// Positions of one key become one, whose price is the total cost; the first of each key keeps its place. The merged
// volume adds the volumes given, and has none when no position of the key gives one; the total cost needs the volume
// and the price of every one of them.
std::vector<WarrFutPosition> MergePositions(const std::vector<WarrFutPosition>& positions);
// A merged position as row information: its average price, and the multiplier of its underlying's subtype. A figure
// without a value is an empty text.
WarrAgentRowInfo MakePositionInfo(const WarrFutPosition& merged, int multiplier, int subtypeMultiplier);

// Lots to sell of a holding: the available lots over the ratio, halves up. A ratio below 1 counts as 1.
int SellTargetLots(int availableLots, int sellRatio);

// The spread range that a level must lie in. An empty bound does not test.
struct SpreadRange
{
    std::optional<double> lower;
    std::optional<double> upper;

    bool Contains(double spread) const { return (!lower || spread >= *lower) && (!upper || spread <= *upper); }
};
// The user's bounds, or in an appended IOC from 0.01 to the add-on spread.
SpreadRange SellSpreadRange(const CString& low, const CString& high, bool appended, const CString& addOn);

// One level as the pick sees it: its spread, price and volume (trading units).
struct PickLevel
{
    double spread = 0;
    std::optional<double> price;
    std::optional<int> volume;
};

enum class PickForm
{
    Row,            // a row of the grid, by its cells
    ImmediateStock, // a holding of an immediate round: it takes the price of the level after the one that completes
    ImmediateFuture // a position of an immediate round: as a row, skipping levels without volume
};

struct SellPick
{
    double price = 0;
    int lots = 0;
};

// Walks the first `levels` levels inside the range, up to the target or the available lots.
SellPick PickSell(PickForm form, const std::vector<PickLevel>& levels, int levelCount, const SpreadRange& range,
                  int targetLots, int availableLots);

// Whether a picked row keeps its pick: bid volume over ask volume at most the limit (0: none; an ask volume below 1
// counts as 1), and the profit per cent at least (direction 0) or at most (1) the limit (empty: none).
bool WithinVolumeRatio(int limit, std::optional<int> bidVolume, std::optional<int> askVolume);
bool WithinProfitLimit(const CString& limit, int direction, double profitPercent);

// Per cent spreads of three levels. A warrant: the bids below the best ask. A position against its underlying's
// price: the asks of a long position's side to close (types 1 and 3), the bids of the others.
std::array<double, kBookLevels> WarrantSpreads(std::optional<double> ask1, const BookPrices& bids);
std::array<double, kBookLevels> PositionSpreads(int positionType, std::optional<double> underlyingPrice,
                                                const BookPrices& asks, const BookPrices& bids);

// The profit of closing a holding now: a warrant and a long position at the bid, a short position at the ask, each
// falling back to the last price. A short position gains what the price fell. Nothing without any price.
struct SellProfit
{
    double amount = 0;
    double percent = 0; // 0 without a cost
};
struct ProfitInput
{
    bool future = false;
    int positionType = 0;
    double cost = 0;
    int lots = 0;
    int sharesPerUnit = 1; // the volume unit of a warrant, the multiplier of a contract
    std::optional<double> bid1;
    std::optional<double> ask1;
    std::optional<double> last;
};
// Nothing without a price to value the holding at, or without a cost above zero.
std::optional<SellProfit> ProfitOf(const ProfitInput& input);

// How long the pane waits after a round before it picks: 12 ms a row, from 400 to 1,600 ms.
int SellPickDelay(size_t rows);
