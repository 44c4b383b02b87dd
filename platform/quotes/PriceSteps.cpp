#include "platform/quotes/PriceSteps.h"

#include "platform/base/Clock.h"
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
// Hong Kong's exchange-traded products keep this table; its shares left it on the date of the next one.
constexpr StepBand kHongKongSteps[] = {{0, 0.001}, {0.25, 0.005}, {0.5, 0.01}, {10, 0.02}, {20, 0.05}, {100, 0.1},
                                       {200, 0.2}, {500, 0.5},    {1000, 1},   {2000, 2},  {5000, 5}};
// Finer steps from 10 to 50.
constexpr StepBand kHongKongShareSteps2025[] = {{0, 0.001}, {0.25, 0.005}, {0.5, 0.01}, {20, 0.02},
                                                {50, 0.05}, {100, 0.1},    {200, 0.2},  {500, 0.5},
                                                {1000, 1},  {2000, 2},     {5000, 5}};

// A table in force from a trade date on, until a later row starts.
struct DatedSteps
{
    int from; // yyyymmdd
    std::span<const StepBand> bands;
};
constexpr DatedSteps kHongKongShareTables[] = {{0, kHongKongSteps}, {20250804, kHongKongShareSteps2025}};

std::span<const StepBand> InForceOn(std::span<const DatedSteps> tables, int tradeDate)
{
    std::span<const StepBand> bands;
    for (const DatedSteps& table : tables) {
        if (table.from <= tradeDate)
            bands = table.bands;
    }
    return bands;
}

std::int64_t Scaled(double price)
{
    return RoundToInt64(std::clamp(price, 0.0, kHighestPrice) * kScale);
}

int DateOrToday(int tradeDate)
{
    return tradeDate == 0 ? Clock::Now().GetDateNumber() : tradeDate;
}

// Only Hong Kong's shares have steps that have changed, so only they ask the clock.
std::span<const StepBand> BandsOf(const SymbolInfo& symbol, int tradeDate)
{
    if (symbol.market == SymbolMarket::HongKong)
        return symbol.kind == SymbolKind::Fund ? kHongKongSteps
                                               : InForceOn(kHongKongShareTables, DateOrToday(tradeDate));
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

// A product without bands moves by its last decimal. The bands ask the clock themselves where the date matters: a
// local date made at every step costs a price walk more than its steps.
std::int64_t StepAt(const SymbolInfo& symbol, std::int64_t price, int tradeDate)
{
    // The symbol's smallest decimal where no band holds the price; figured only then, as a count of ticks asks for a
    // step at every tick.
    const StepBand* holding = nullptr;
    for (const StepBand& band : BandsOf(symbol, tradeDate)) {
        if (price >= Scaled(band.from))
            holding = &band;
    }
    const double step = holding ? holding->step : std::pow(10.0, -symbol.decimals);
    return std::max<std::int64_t>(Scaled(step), 1);
}

} // namespace

double PriceStep(const SymbolInfo& symbol, double price, int tradeDate)
{
    return StepAt(symbol, Scaled(price), tradeDate) / kScale;
}

double NextPriceUp(const SymbolInfo& symbol, double price, int tradeDate)
{
    const std::int64_t scaled = Scaled(price);
    const std::int64_t step = StepAt(symbol, scaled, tradeDate);
    return (scaled / step + 1) * step / kScale;
}

double NextPriceDown(const SymbolInfo& symbol, double price, int tradeDate)
{
    const std::int64_t below = std::max<std::int64_t>(Scaled(price) - 1, 0);
    const std::int64_t step = StepAt(symbol, below, tradeDate);
    return std::max(below / step * step, step) / kScale;
}

bool IsOnPriceStep(const SymbolInfo& symbol, double price, int tradeDate)
{
    constexpr double kTolerance = 1e-7;
    const std::int64_t scaled = Scaled(price);
    return scaled > 0 && scaled % StepAt(symbol, scaled, tradeDate) == 0 &&
           std::abs(scaled / kScale - price) < kTolerance;
}

int TicksBetween(const SymbolInfo& symbol, double low, double high, int tradeDate)
{
    if (low <= 0 || high <= 0 || Scaled(high) < Scaled(low))
        return -1;
    const int date = symbol.market == SymbolMarket::HongKong ? DateOrToday(tradeDate) : tradeDate;
    int ticks = 0;
    for (double price = low; Scaled(price) < Scaled(high) && ticks < kMostTicks;
         price = NextPriceUp(symbol, price, date))
        ++ticks;
    return ticks;
}
