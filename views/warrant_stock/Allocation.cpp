#include "views/warrant_stock/Allocation.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "views/warrant_common/LossRules.h"

#include <algorithm>

namespace warr_stock {

namespace {

// An amount in units of 10,000 of lots of 1,000 shares: price x lots x 0.1.
constexpr double kAmountPerLot = 0.1;

struct RunState
{
    std::vector<AllocResult> results;
    std::vector<bool> done;
    double total = 0;
};

std::optional<double> BoundOf(const CString& text)
{
    if (Trim(text).empty())
        return std::nullopt;
    return ToDouble(text);
}

double Amount(double price, int lots)
{
    return price * lots * kAmountPerLot;
}

// One candidate of one level; false when the total cap stops the run.
bool Serve(const AllocRow& row, size_t index, int level, bool warrantPass, const AllocSettings& settings,
           RunState& state)
{
    const AllocLevel& at = row.levels[static_cast<size_t>(level)];
    const std::optional<double> low = BoundOf(settings.spreadLow);
    const std::optional<double> high = BoundOf(settings.spreadHigh);
    if ((low && at.spread < *low) || (high && at.spread > *high) ||
        (settings.maxTicks >= 1 && row.ticks > settings.maxTicks) || at.volume <= 0 || state.done[index])
        return true;
    AllocResult& result = state.results[index];
    const double currentPrice = result.price;
    const int counted = result.lots; // the lots that earlier levels wrote, already in the total
    double price = at.price > 0 ? at.price : currentPrice;
    int lots = counted + at.volume;
    if (settings.depthRule) {
        if (!row.hasKey)
            return true;
        if (!row.depth || row.depth->volume <= 0 || price > row.depth->price) {
            state.done[index] = true;
            return true;
        }
        lots = row.depth->volume;
    }
    double cap = warrantPass ? settings.orderCap : settings.stockOrderCap;
    if (warrantPass) {
        // An issuer's limit of 0 lifts every cap of its rows.
        const std::optional<double> issuerCap = LookupIssuerCap(settings.issuerCaps, row.issuer);
        if (issuerCap && (cap <= 0 || *issuerCap < cap))
            cap = *issuerCap;
    }
    // A capped row that gains nothing at this level keeps the price of the level that gave it its lots.
    const auto limitTo = [&](int most) {
        lots = most;
        if (lots <= counted)
            price = currentPrice;
        state.done[index] = true;
    };
    if (cap > 0 && Amount(price, lots) > cap)
        limitTo(LotsWithinAmount(cap, price));
    if (settings.maxLots != -1 && lots > settings.maxLots)
        limitTo(settings.maxLots);
    if (const auto issuerLots = settings.issuerLots.find(row.issuer);
        warrantPass && issuerLots != settings.issuerLots.end() && issuerLots->second > 0 && lots > issuerLots->second)
        limitTo(issuerLots->second);
    // Each level counts at its own price; only the lots that it adds are new to the total.
    const double increment = Amount(price, lots - counted);
    if (warrantPass) {
        state.total += increment;
        if (settings.totalCap > 0 && state.total > settings.totalCap)
            return false;
    }
    result.price = price;
    result.lots = lots;
    result.amount = Amount(price, lots);
    if (warrantPass)
        result.leveraged = result.amount * row.leverage;
    if (row.checkable && price > 0)
        result.ticked = true;
    return true;
}

} // namespace

SortMode ToSortMode(int value)
{
    switch (value) {
    case static_cast<int>(SortMode::LastPrice):
        return SortMode::LastPrice;
    case static_cast<int>(SortMode::Underlying):
        return SortMode::Underlying;
    default:
        return SortMode::Spread;
    }
}

std::vector<size_t> CandidateOrder(const std::vector<AllocRow>& rows, SortMode sort, int level)
{
    std::vector<size_t> order;
    for (size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].warrant)
            order.push_back(index);
    }
    const size_t at = static_cast<size_t>(level);
    std::stable_sort(order.begin(), order.end(), [&](size_t left, size_t right) {
        switch (sort) {
        case SortMode::LastPrice:
            return rows[left].lastPrice > rows[right].lastPrice;
        case SortMode::Underlying:
            // Allocated from the highest underlying, though the grid lists them from the lowest.
            return rows[left].underlyingNumber > rows[right].underlyingNumber;
        case SortMode::Spread:
            break;
        }
        return rows[left].levels[at].spread < rows[right].levels[at].spread;
    });
    return order;
}

std::vector<AllocResult> Allocate(const std::vector<AllocRow>& rows, const AllocSettings& settings)
{
    RunState state;
    state.results.resize(rows.size());
    state.done.assign(rows.size(), false);
    for (size_t index = 0; index < rows.size(); ++index)
        state.results[index].price = rows[index].price;
    const int warrantLevels = std::clamp(settings.warrantLevels, 0, kAllocLevels);
    bool stopped = false;
    for (int level = 0; level < warrantLevels && !stopped; ++level) {
        for (size_t index : CandidateOrder(rows, settings.sort, level)) {
            if (!Serve(rows[index], index, level, true, settings, state)) {
                stopped = true;
                break;
            }
        }
    }
    if (!settings.stockPass)
        return state.results;
    // The stock rows, in row order; they stay outside the total.
    const int stockLevels = std::clamp(settings.stockLevels, 0, kAllocLevels);
    for (size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index].warrant)
            state.done[index] = false;
    }
    for (int level = 0; level < stockLevels; ++level) {
        for (size_t index = 0; index < rows.size(); ++index) {
            if (!rows[index].warrant)
                Serve(rows[index], index, level, false, settings, state);
        }
    }
    return state.results;
}

} // namespace warr_stock
