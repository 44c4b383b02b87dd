/*
 * Looks for a run of well-filled levels a tick apart on one side of a DepthBook, sets a limit two
 * ticks from its first price towards the other side, and adds up that other side's volume within
 * the limit. Both public functions share FindRun and differ in the side and tick direction they
 * hand it. Nothing is kept between calls.
 */
#include "views/warrant_stock/PriceDepth.h"

#include "platform/quotes/PriceSteps.h"

#include <algorithm>
#include <cmath>

namespace warr_stock {

namespace {

// A run of this many levels, each with at least kSupportingVolume lots, supports the other side.
constexpr int kRunLevels = 3;
// Five levels leave room for a run of three from index 0, 1 or 2, so this number depends on the
// other two.
constexpr int kRunStarts = 3;
constexpr int kSupportingVolume = 100;
constexpr int kCeilingTicks = 2;
// Prices come in cents or finer; two prices closer than this are the same price.
constexpr double kSamePrice = 1e-7;

bool SamePrice(double left, double right)
{
    return std::fabs(left - right) < kSamePrice;
}

// The first price of a run of levels a tick apart (`next` gives the price a tick further into the book).
template <class Next>
std::optional<double> FindRun(const std::array<DepthLevel, kDepthLevels>& side, Next next)
{
    for (int start = 0; start < kRunStarts; ++start) {
        const DepthLevel& first = side[static_cast<size_t>(start)];
        if (!first.price || first.volume < kSupportingVolume)
            continue;
        int length = 1;
        double previous = *first.price;
        for (int level = start + 1; level < kDepthLevels && length < kRunLevels; ++level) {
            const DepthLevel& at = side[static_cast<size_t>(level)];
            // A gap in the ladder ends the run: 1.00, 0.99, 0.97 at a tick of 0.01 is a run of
            // two, and the search goes on from the next start.
            if (!at.price || at.volume < kSupportingVolume || !SamePrice(*at.price, next(previous)))
                break;
            previous = *at.price;
            ++length;
        }
        if (length >= kRunLevels)
            return *first.price;
    }
    return std::nullopt;
}

int UsedLevels(int levels)
{
    return std::clamp(levels, 0, kDepthLevels);
}

} // namespace

std::optional<SupportedDepth> FindSupportedAskDepth(const SymbolInfo& symbol, const DepthBook& book, int levels)
{
    const std::optional<double> start = FindRun(book.bids, [&](double price) { return NextPriceDown(symbol, price); });
    if (!start)
        return std::nullopt;
    double ceiling = *start;
    for (int tick = 0; tick < kCeilingTicks; ++tick)
        ceiling = NextPriceUp(symbol, ceiling);
    // With a tick of 0.01, a run of bids from 1.00 sets a ceiling of 1.02; asks of 50 at 1.01, 30
    // at 1.02 and 80 at 1.03 then give 80 lots priced at 1.02.
    SupportedDepth depth{.price = ceiling};
    for (int level = 0; level < UsedLevels(levels); ++level) {
        const DepthLevel& ask = book.asks[static_cast<size_t>(level)];
        if (ask.price && *ask.price > ceiling + kSamePrice)
            break;
        depth.volume += ask.volume;
    }
    return depth;
}

std::optional<SupportedDepth> FindSupportedBidDepth(const SymbolInfo& symbol, const DepthBook& book, int levels,
                                                    int holding)
{
    if (holding < 1)
        return std::nullopt;
    const std::optional<double> start = FindRun(book.asks, [&](double price) { return NextPriceUp(symbol, price); });
    if (!start)
        return std::nullopt;
    double floor = *start;
    for (int tick = 0; tick < kCeilingTicks; ++tick)
        floor = NextPriceDown(symbol, floor);
    SupportedDepth depth{.price = floor};
    for (int level = 0; level < UsedLevels(levels); ++level) {
        const DepthLevel& bid = book.bids[static_cast<size_t>(level)];
        // A level without a price reads as 0 and so ends the walk below a positive floor.
        const double price = bid.price.value_or(0);
        if (price < floor - kSamePrice)
            break;
        depth.price = price;
        depth.volume += bid.volume;
        // Checked after adding, so the total may pass the holding, and PriceSell cuts it back:
        // bids of 30 and 40 against 50 held stop at 70.
        if (depth.volume > holding)
            break;
    }
    return depth;
}

} // namespace warr_stock
