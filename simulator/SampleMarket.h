// The symbols that the simulated feed starts with. The prices, warrants and market makers are invented.
#pragma once

#include "platform/quotes/QuoteFeed.h"

struct SampleSymbol
{
    SymbolInfo info;
    double referencePrice;
    double lastPrice;    // 0: not traded yet
    std::int64_t volume; // traded today so far, the last trade included: lots, contracts or shares
};

std::vector<SampleSymbol> SampleSymbols();
std::vector<SymbolList> SampleSymbolLists();
std::vector<BrokerInfo> SampleBrokers();
