// What the warrant panes work out from an order book: spreads, leverage per spread and the small ratios that their
// filters rank and limit by. Every figure is kept at the two decimals that its cell shows.
#pragma once

#include "platform/base/Types.h"

#include <array>
#include <optional>

inline constexpr int kBookLevels = 3;

// Three levels of one side; a price that the book lacks is empty.
using BookPrices = std::array<std::optional<double>, kBookLevels>;

struct LevelFigures
{
    std::array<double, kBookLevels> spread{};         // per cent
    std::array<double, kBookLevels> leverPerSpread{}; // warrants only
};

// The value that a "%.2f" cell shows.
double AtTwoDecimals(double value);

// Each ask level's spread over the best bid, and the effective leverage bought per per cent of it.
LevelFigures WarrantLevelFigures(std::optional<double> bestBid, const BookPrices& asks, double effectiveLeverage);
// A stock future's levels against the underlying's price.
LevelFigures FuturesLevelFigures(double underlyingPrice, const BookPrices& prices);

// The reference price as a per cent of the best bid; -100 without either.
double ReferenceRatio(std::optional<double> bestBid, std::optional<double> referencePrice);

// False when a limit is set and the ask volume is more than that many times the bid volume.
bool VolumeRatioOk(int limit, int askVolume, int bidVolume);

// The value of a 1 % move of the underlying: its price's 1 % (as shown) x the reference factor x 1,000.
double OnePercentValue(double underlyingPrice, double referenceFactor);

// "name(code)", with the first four characters of the code; "-" without a name.
CString UnderlyingLabel(const std::optional<CString>& name, const CString& code);

// The underlying's spread as a per cent of its bid.
double SpreadRatio(double bid, double ask);

// Whether a measured spread breaks the user's limits, and how; nothing when it passes. A spread that cannot be
// measured has a negative tick count.
enum class SpreadFault
{
    NotMeasured,
    RatioAbove,
    TicksAbove
};
std::optional<SpreadFault> CheckUnderlyingSpread(int ticks, double ratio, const CString& ratioLimit, int tickLimit);

// Compares as the user sees both figures, at two decimals: 1.004 is not above 1.00.
bool AboveAtTwoDecimals(double value, double limit);
