#include "views/warrant_common/PriceTicks.h"

#include "platform/quotes/PriceSteps.h"

namespace {

// Prices come in cents or finer; two prices closer than this are the same price.
constexpr double kSamePrice = 1e-7;

} // namespace

int CountPriceTicks(const SymbolInfo& symbol, double from, double to)
{
    double price = from;
    for (int ticks = 0; ticks < kMostCountedTicks; ++ticks) {
        price = NextPriceUp(symbol, price);
        if (price > to + kSamePrice)
            return ticks;
    }
    return kMostCountedTicks;
}
