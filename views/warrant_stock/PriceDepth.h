// How far into an order book the warrant-by-stock panes may buy or sell: the depth that a run of three well-filled
// levels on the other side supports.
#pragma once

#include "platform/quotes/SymbolInfo.h"
#include "views/warrant_common/PriceTicks.h"

#include <array>
#include <optional>

namespace warr_stock {

inline constexpr int kDepthLevels = 5;
struct DepthLevel
{
    std::optional<double> price; // empty without a price
    int volume = 0;              // lots
};

struct DepthBook
{
    std::array<DepthLevel, kDepthLevels> bids{};
    std::array<DepthLevel, kDepthLevels> asks{};
};

struct SupportedDepth
{
    int volume = 0; // lots
    double price = 0;
};

// Buying: three bids, from level 1, 2 or 3, each of 100 lots or more and each a tick below the one before, support
// asks up to two ticks above the first of them; the volume of the first `levels` asks up to that ceiling, with the
// ceiling as the price. Nothing without such a run. The volume may be 0.
std::optional<SupportedDepth> FindSupportedAskDepth(const SymbolInfo& symbol, const DepthBook& book, int levels);

// Selling, the mirror: three asks a tick apart support bids down to two ticks below the first; the bid volume of the
// first `levels` bids down to that floor, stopping once it exceeds the holding, with the lowest bid taken as the
// price (the floor when none). Nothing without such a run or without a holding.
std::optional<SupportedDepth> FindSupportedBidDepth(const SymbolInfo& symbol, const DepthBook& book, int levels,
                                                    int holding);

} // namespace warr_stock
