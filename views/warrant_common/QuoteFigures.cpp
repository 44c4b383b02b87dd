#include "views/warrant_common/QuoteFigures.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double kPercent = 100;
constexpr double kOnePercent = 0.01;
constexpr double kSharesPerLot = 1000;

} // namespace

double AtTwoDecimals(double value)
{
    return ToDouble(FormatDecimals(value, 2));
}

LevelFigures WarrantLevelFigures(std::optional<double> bestBid, const BookPrices& asks, double effectiveLeverage)
{
    LevelFigures figures;
    if (!bestBid || *bestBid <= 0)
        return figures;
    for (size_t level = 0; level < asks.size(); ++level) {
        if (!asks[level])
            continue;
        const double spread = (*asks[level] - *bestBid) / *bestBid * kPercent;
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
            figures.spread[level] = AtTwoDecimals((*prices[level] - underlyingPrice) / underlyingPrice * kPercent);
    }
    return figures;
}

double ReferenceRatio(std::optional<double> bestBid, std::optional<double> referencePrice)
{
    if (!bestBid || *bestBid <= 0 || !referencePrice)
        return -kPercent;
    return *referencePrice / *bestBid * kPercent;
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
    return AtTwoDecimals(AtTwoDecimals(underlyingPrice * kOnePercent) * referenceFactor * kSharesPerLot);
}

CString UnderlyingLabel(const std::optional<CString>& name, const CString& code)
{
    if (!name)
        return "-";
    return Format("%s(%s)", *name, code.substr(0, 4));
}

double SpreadRatio(double bid, double ask)
{
    return bid > 0 ? (ask - bid) / bid * kPercent : 0;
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
