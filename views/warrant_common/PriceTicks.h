// The price ticks between two prices of a symbol, as the warrant panes count the spread of a book.
#pragma once

#include "platform/quotes/SymbolInfo.h"

// A tick count stops here; it stands for this many ticks or more.
inline constexpr int kMostCountedTicks = 601;
// What the panes show for a symbol that they cannot count for.
inline constexpr int kTicksUnknown = 999;

// The ticks up from `from` to `to`: 0 for equal prices or `to` below `from`, at most kMostCountedTicks.
int CountPriceTicks(const SymbolInfo& symbol, double from, double to);
