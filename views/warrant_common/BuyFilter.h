// Which warrants and stock futures a buy run picks, and how many, level by level of their order books.
#pragma once

#include "platform/base/Text.h"
#include "views/warrant_common/IssuerCaps.h"

#include <array>
#include <optional>
#include <vector>

inline constexpr int kFilterLevels = 3;

// A saved level count outside 1 to 3 counts as the nearest of them.
int ClampFilterLevels(int levels);

// A bound that is not given does not apply.
struct Bound
{
    std::optional<double> low;
    std::optional<double> high;

    bool Holds(double value) const { return (!low || value >= *low) && (!high || value <= *high); }
    // A figure without a value holds no bound that is set.
    bool Holds(std::optional<double> value) const { return value ? Holds(*value) : !low && !high; }
};

// One end of a bound as the user typed it or a filter saved it: none when the text is blank.
std::optional<double> BoundText(const CString& text);

// One level of a row as the run sees it: the ask (or, for sold futures, the bid) price and volume shown, and the
// figures that were worked out from the book when the run began.
struct FilterLevel
{
    double price = 0; // 0 when the book has none
    int volume = 0;   // trading units of warrants, contracts of futures
    double spread = 0;
    std::optional<double> leverPerSpread; // none without the row's effective leverage
};

struct FilterRow
{
    std::array<FilterLevel, kFilterLevels> levels{};
    double orderPrice = 0; // what the row's order holds before the run
    // The reply's figures: none where it gives none.
    std::optional<double> impliedVolatility;
    std::optional<double> remainDays;
    double lastPrice = 0;
    std::optional<double> outstandingRate;
    std::optional<double> effectiveLeverage;
    double priceDiffRatio = 0;
    int issuer = 0;
    double referenceRatio = -100;
    bool volumeRatioOk = true;
    double underlyingPrice = 0; // futures
    int multiplier = 0;         // futures
};

struct WarrantFilterSettings
{
    int levels = 1;
    Bound spread;
    std::optional<double> leverPerSpreadLow;
    Bound impliedVolatility;
    Bound remainDays;
    // Only a preset sets these.
    Bound lastPrice;
    Bound outstandingRate;
    Bound leverage;
    Bound priceDiffRatio;
    double totalCap = 0;  // units of 10,000; 0 or less: none
    double singleCap = 0; // of one row
    int buyVolume = -1;   // trading units of one row; -1: none
    // A row whose reference ratio is above this has no cap of its own, its issuer's included.
    std::optional<double> referenceRatioBound;
    IssuerCaps issuerCaps;
};

struct FuturesFilterSettings
{
    int levels = 1;
    bool sold = false; // walks the bids, widest spread first
    Bound spread;
    double totalCap = 0;
    double singleCap = 0;
};

// What a run leaves in a row. A row that no level wrote keeps its order's price and has no volume.
struct FilterPick
{
    int units = 0; // trading units of warrants, contracts of futures
    double price = 0;
    double amount = 0;                 // units of 10,000
    std::optional<double> value = 0.0; // amount x effective leverage; none without the leverage
    bool ticked = false;
    bool capped = false;
    bool written = false;
};

std::vector<FilterPick> RunWarrantFilter(const std::vector<FilterRow>& rows, const WarrantFilterSettings& settings);
std::vector<FilterPick> RunFuturesFilter(const std::vector<FilterRow>& rows, const FuturesFilterSettings& settings);

// The pick waits for the rows' first quotes: 12 ms a row, from 400 to 1,600 ms.
int FilterDelayMs(size_t rows);
