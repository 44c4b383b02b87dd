// How the host opens a tab of a warrant-by-stock screen: the filter record that each generation takes, sent with
// the message that it listens for.
#pragma once

#include "framework/host/WarrStockMessages.h"

// What the host's panel, or a screen's settings, choose.
struct StockFilterChoice
{
    CString underlying; // a code; empty: every underlying
    CString underlyingName;
    int kind = 1;           // 1 buy calls, 2 buy puts, 3 sell calls, 4 sell puts
    bool liquidity = false; // the "L-" kinds
    CString issuers;        // "id;id;..."
    int totalCap = 0;       // units of 10,000
    int orderCap = 0;
    int levels = 1;
    bool withStock = false; // the underlying is listed and bought too
    CString account;
};

warr_stock::WarrFilterInfo2 MakeStockFilter(const StockFilterChoice& choice);

// Whether the screen of the class is one of them.
bool TakesStockFilters(const CString& className);

// Sends the filter to the screen of the class; false for a screen of another kind.
bool SendStockFilter(HWND view, const CString& className, const warr_stock::WarrFilterInfo2& filter);
