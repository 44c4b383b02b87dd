// The exchanges' tick sizes.
#pragma once

#include "platform/quotes/SymbolInfo.h"

// The distance from `price` to the next price above it that the exchange accepts.
double PriceStep(const SymbolInfo& symbol, double price);

// The nearest acceptable price strictly above or below; NextPriceDown stops at the lowest one.
double NextPriceUp(const SymbolInfo& symbol, double price);
double NextPriceDown(const SymbolInfo& symbol, double price);

bool IsOnPriceStep(const SymbolInfo& symbol, double price);
