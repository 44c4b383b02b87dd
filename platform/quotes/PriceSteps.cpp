#include "platform/quotes/PriceSteps.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Steps are counted in whole ten-thousandths, where they are exact.
constexpr double kScale = 10000;
constexpr double kHighestPrice = 1e9;

struct StepBand
{
    double from;
    double step;
};

constexpr StepBand kStockSteps[] = {{0, 0.01}, {10, 0.05}, {50, 0.1}, {100, 0.5}, {500, 1}, {1000, 5}};
constexpr StepBand kFundSteps[] = {{0, 0.01}, {50, 0.05}};
constexpr StepBand kWarrantSteps[] = {{0, 0.01}, {5, 0.05}, {10, 0.1}, {50, 0.5}, {100, 1}, {500, 5}};
constexpr StepBand kOptionSteps[] = {{0, 0.1}, {10, 0.5}, {50, 1}, {500, 5}, {1000, 10}};
constexpr StepBand kHongKongSteps[] = {{0, 0.001}, {0.25, 0.005}, {0.5, 0.01}, {10, 0.02}, {20, 0.05}, {100, 0.1},
                                       {200, 0.2}, {500, 0.5},    {1000, 1},   {2000, 2},  {5000, 5}};

std::int64_t Scaled(double price)
{
    return RoundToInt64(std::clamp(price, 0.0, kHighestPrice) * kScale);
}

std::span<const StepBand> BandsOf(const SymbolInfo& symbol)
{
    if (symbol.market == SymbolMarket::HongKong)
        return kHongKongSteps;
    switch (symbol.kind) {
    case SymbolKind::Stock:
        return kStockSteps;
    case SymbolKind::Fund:
        return kFundSteps;
    case SymbolKind::Warrant:
        return kWarrantSteps;
    case SymbolKind::Option:
        return kOptionSteps;
    case SymbolKind::Future:
        // A stock future moves by the steps of the share it is written on; an index or a commodity by its last
        // decimal.
        return symbol.spotId.empty() ? std::span<const StepBand>() : kStockSteps;
    default:
        return {};
    }
}

// A product without bands moves by its last decimal.
std::int64_t StepAt(const SymbolInfo& symbol, std::int64_t price)
{
    double step = std::pow(10.0, -symbol.decimals);
    for (const StepBand& band : BandsOf(symbol)) {
        if (price >= Scaled(band.from))
            step = band.step;
    }
    return std::max<std::int64_t>(Scaled(step), 1);
}

} // namespace

double PriceStep(const SymbolInfo& symbol, double price)
{
    return StepAt(symbol, Scaled(price)) / kScale;
}

double NextPriceUp(const SymbolInfo& symbol, double price)
{
    const std::int64_t scaled = Scaled(price);
    const std::int64_t step = StepAt(symbol, scaled);
    return (scaled / step + 1) * step / kScale;
}

double NextPriceDown(const SymbolInfo& symbol, double price)
{
    const std::int64_t below = std::max<std::int64_t>(Scaled(price) - 1, 0);
    const std::int64_t step = StepAt(symbol, below);
    return std::max(below / step * step, step) / kScale;
}

bool IsOnPriceStep(const SymbolInfo& symbol, double price)
{
    constexpr double kTolerance = 1e-7;
    const std::int64_t scaled = Scaled(price);
    return scaled > 0 && scaled % StepAt(symbol, scaled) == 0 && std::abs(scaled / kScale - price) < kTolerance;
}

int TicksBetween(const SymbolInfo& symbol, double low, double high)
{
    if (low <= 0 || high <= 0 || Scaled(high) < Scaled(low))
        return -1;
    int ticks = 0;
    for (double price = low; Scaled(price) < Scaled(high) && ticks < kMostTicks; price = NextPriceUp(symbol, price))
        ++ticks;
    return ticks;
}
