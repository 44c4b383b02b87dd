// The exchanges' tick sizes, as they stand on a trade date (yyyymmdd; 0 is the clock's today).
#pragma once

#include "platform/quotes/SymbolInfo.h"

// The distance from `price` to the next price above it that the exchange accepts.
double PriceStep(const SymbolInfo& symbol, double price, int tradeDate = 0);

// The nearest acceptable price strictly above or below; NextPriceDown stops at the lowest one.
double NextPriceUp(const SymbolInfo& symbol, double price, int tradeDate = 0);
double NextPriceDown(const SymbolInfo& symbol, double price, int tradeDate = 0);

bool IsOnPriceStep(const SymbolInfo& symbol, double price, int tradeDate = 0);

// How many steps up lead from `low` to `high`; -1 when the two make no spread (either not above 0, or high below
// low). Counting stops at kMostTicks.
inline constexpr int kMostTicks = 100000;
int TicksBetween(const SymbolInfo& symbol, double low, double high, int tradeDate = 0);
