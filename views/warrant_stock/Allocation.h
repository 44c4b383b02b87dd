// How an amount is spread over the warrants of one underlying (and, when asked, over the underlying stock itself):
// level by level up their first asks, in a chosen order, within a total, a per-order and a per-issuer cap.
#pragma once

#include "views/warrant_common/IssuerCaps.h"
#include "views/warrant_stock/PriceDepth.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace warr_stock {

inline constexpr int kAllocLevels = 3;

// Sort modes of the rows and of the allocation; any other value orders by spread.
enum class SortMode
{
    Spread = 1,
    LastPrice = 2,
    Underlying = 3,
};
SortMode ToSortMode(int value);

// One ask level of a row as its cells show it.
struct AllocLevel
{
    double spread = 0; // per cent, as shown
    double price = 0;  // 0 when the cell shows no price
    int volume = 0;    // lots; 0 when the cell shows none
};

struct AllocRow
{
    bool warrant = true;
    std::array<AllocLevel, kAllocLevels> levels{};
    double lastPrice = 0;
    int ticks = kTicksUnknown; // from bid 1 to ask 1
    int underlyingNumber = 0;  // of a warrant its underlying, of a stock itself: the code read as a number
    int issuer = 0;
    double leverage = 0;
    double price = 0; // the order's price before the run
    bool checkable = false;
    bool hasKey = true; // the depth rule needs the row's quote
    // What the depth rule finds in the row's book, with its pass's level count; nothing when it finds no run.
    std::optional<SupportedDepth> depth;
};

struct AllocSettings
{
    CString spreadLow; // empty: no bound; else the number that the text starts with
    CString spreadHigh;
    int warrantLevels = 1;
    int stockLevels = 0;
    int totalCap = 0; // of the warrant pass, in units of 10,000; 0 or less: none
    int orderCap = 0; // of one warrant row
    int stockOrderCap = 0;
    int maxLots = -1; // of one row; -1: none
    int maxTicks = 0; // less than 1: none
    SortMode sort = SortMode::Spread;
    bool depthRule = false; // the "L-" tab types
    bool stockPass = false;
    IssuerCaps issuerCaps;
    // Lots that one row of an issuer may take; absent, or not above 0: no limit.
    std::map<int, int> issuerLots;
};

// What the run left in a row: a row that it did not write keeps its price and has no lots.
struct AllocResult
{
    double price = 0;
    int lots = 0;
    double amount = 0;    // units of 10,000
    double leveraged = 0; // amount x leverage, warrants only
    bool ticked = false;
};

std::vector<AllocResult> Allocate(const std::vector<AllocRow>& rows, const AllocSettings& settings);

// The order of the warrant candidates of one level: the positions of `rows`, warrants only.
std::vector<size_t> CandidateOrder(const std::vector<AllocRow>& rows, SortMode sort, int level);

} // namespace warr_stock
