// Which stocks may be bought and sold on the same day, with the day's purchases and sales offset against each other.
#pragma once

#include "platform/quotes/SymbolInfo.h"

#include <array>
#include <optional>

// What a stock's day trades of one kind are called, and whether it may be day-traded that way.
struct DayTradeOption
{
    CString text;
    bool dayTrade = false;
};

// The two kinds of day trade, in the order of a stock's options.
enum class DayTradeCategory
{
    Credit = 0, // a margin purchase offset by a short sale
    Cash = 1    // shares bought and sold, in either order
};

using DayTradeOptions = std::array<DayTradeOption, 2>;

// The exchange lets the stocks and funds of the listed and OTC markets be day-traded, in New Taiwan dollars; not
// warrants, nor the emerging board.
bool IsDayTradable(const SymbolInfo& symbol);

// Both ways for a stock that may be day-traded; nothing for one that may not, or that is not known.
std::optional<DayTradeOptions> DayTradeOptionsOf(const SymbolInfo& symbol);

inline const DayTradeOption& OptionOf(const DayTradeOptions& options, DayTradeCategory kind)
{
    return options[static_cast<size_t>(kind)];
}
