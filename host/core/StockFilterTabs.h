// How the host opens a tab of a warrant-by-stock screen: the filter record that each generation takes, sent with
// the message that it listens for.
#pragma once

#include "framework/host/WarrStockMessages.h"

// What the host's panel, or a screen's settings, choose.
struct StockFilterChoice
{
    CString underlying; // a code; empty: every underlying
    CString underlyingName;
    // 1 buy calls, 2 buy puts, 3 sell calls, 4 sell puts; the second generation also 5 buy calls and sell puts, 6 buy
    // puts and sell calls.
    int kind = 1;
    bool liquidity = false; // the "L-" kinds
    CString issuers;        // "id;id;..."
    int totalCap = 0;       // units of 10,000
    int orderCap = 0;
    int levels = 1;
    bool withStock = false; // the underlying is listed and bought too
    CString account;
};

// The tab's filter, and for a tab that buys and sells the sell side's after it.
warr_stock::WarrFilterList MakeStockFilters(const StockFilterChoice& choice);

// Whether the screen of the class is one of them.
bool TakesStockFilters(const CString& className);
// Whether its tabs may also buy one kind and sell the other.
bool TakesSwitchFilters(const CString& className);

// Sends the filters to the screen of the class (the first generation takes the first alone); false for a screen of
// another kind.
bool SendStockFilter(HWND view, const CString& className, const warr_stock::WarrFilterList& filters);
