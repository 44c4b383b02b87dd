#include "views/warrant_common/QuoteFigures.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"

#include <cmath>

namespace {

constexpr double kSharesPerLot = 1000;
constexpr double kHundredths = 100;
constexpr double kHalf = 0.5;
constexpr double kWholeFrom = 0x1p52;

} // namespace

// The value as it reads written with two decimals, an exact half away from zero; found without writing it, since a
// quote works out such figures for every level of every row that it reaches.
double AtTwoDecimals(double value)
{
    const double magnitude = std::fabs(value);
    const double scaled = magnitude * kHundredths;
    // From 2^52 on a double has no fraction left to round; so rare a figure is written out.
    if (!std::isfinite(scaled) || scaled >= kWholeFrom)
        return ToDouble(FormatDecimals(value, 2));
    // The product rounded, and what that rounding took off: together they are the exact hundredths.
    const double error = std::fma(magnitude, kHundredths, -scaled);
    const double whole = std::floor(scaled);
    // Exact, and when it is not 0 larger than the error: so it alone says on which side of the half the value lies.
    const double pastHalf = (scaled - whole) - kHalf;
    const bool up = pastHalf > 0 || (pastHalf == 0 && error >= 0);
    const double rounded = (whole + (up ? 1 : 0)) / kHundredths;
    return rounded == 0 ? 0.0 : std::copysign(rounded, value);
}

LevelFigures WarrantLevelFigures(std::optional<double> bestBid, const BookPrices& asks, double effectiveLeverage)
{
    LevelFigures figures;
    if (!bestBid || *bestBid <= 0)
        return figures;
    for (size_t level = 0; level < asks.size(); ++level) {
        if (!asks[level])
            continue;
        const double spread = (*asks[level] - *bestBid) / *bestBid * kPercentPerWhole;
        figures.spread[level] = AtTwoDecimals(spread);
        if (spread > 0)
            figures.leverPerSpread[level] = AtTwoDecimals(effectiveLeverage / spread);
    }
    return figures;
}

LevelFigures FuturesLevelFigures(double underlyingPrice, const BookPrices& prices)
{
    LevelFigures figures;
    if (underlyingPrice <= 0)
        return figures;
    for (size_t level = 0; level < prices.size(); ++level) {
        if (prices[level])
            figures.spread[level] =
                AtTwoDecimals((*prices[level] - underlyingPrice) / underlyingPrice * kPercentPerWhole);
    }
    return figures;
}

double ReferenceRatio(std::optional<double> bestBid, std::optional<double> referencePrice)
{
    if (!bestBid || *bestBid <= 0 || !referencePrice)
        return -kPercentPerWhole;
    return *referencePrice / *bestBid * kPercentPerWhole;
}

bool VolumeRatioOk(int limit, int askVolume, int bidVolume)
{
    if (limit == 0)
        return true;
    const double bid = bidVolume > 0 ? bidVolume : 1;
    return !(limit < askVolume / bid);
}

double OnePercentValue(double underlyingPrice, double referenceFactor)
{
    return AtTwoDecimals(AtTwoDecimals(underlyingPrice * kWholePerPercent) * referenceFactor * kSharesPerLot);
}

CString UnderlyingLabel(const std::optional<CString>& name, const CString& code)
{
    if (!name)
        return "-";
    return Format("%s(%s)", *name, code.substr(0, 4));
}

double SpreadRatio(double bid, double ask)
{
    return bid > 0 ? (ask - bid) / bid * kPercentPerWhole : 0;
}

std::optional<SpreadFault> CheckUnderlyingSpread(int ticks, double ratio, const CString& ratioLimit, int tickLimit)
{
    if (ticks < 0)
        return SpreadFault::NotMeasured;
    if (!ratioLimit.empty() && ratio > ToDouble(ratioLimit))
        return SpreadFault::RatioAbove;
    if (tickLimit >= 1 && ticks > tickLimit)
        return SpreadFault::TicksAbove;
    return std::nullopt;
}

bool AboveAtTwoDecimals(double value, double limit)
{
    return AtTwoDecimals(value) > AtTwoDecimals(limit);
}
