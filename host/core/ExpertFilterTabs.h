// How the host opens a tab of the expert warrant screens: the filter record that they take, sent with the message
// that the buy or the sell screen listens for.
#pragma once

#include "framework/host/WarrExpertMessages.h"

#include <optional>

// What the host's panel, or a screen's settings, choose.
struct ExpertFilterChoice
{
    CString underlying; // a code; empty: every underlying
    CString underlyingName;
    bool puts = false;
    CString issuers;  // "id;id;..."
    int totalCap = 0; // units of 10,000
    int singleCap = 0;
    int levels = 1;
    CString spreadHigh; // per cent; empty: none
    CString account;
};

// Whether the screen of the class is one of them.
bool TakesExpertFilters(const CString& className);

// Whether the screen of the class is the one that sells.
bool SellsExpertFilters(const CString& className);

// The filter of the tab in front of the screen; none without a tab.
std::optional<warr_expert::WarrFilterInfo> FrontExpertFilter(HWND view);

// The filter of the screen's side: the buy screen buys calls or puts, the sell screen sells them.
warr_expert::WarrFilterInfo MakeExpertFilter(const CString& className, const ExpertFilterChoice& choice);

// Sends the filter to the screen of the class; false for a screen of another kind.
bool SendExpertFilter(HWND view, const CString& className, const warr_expert::WarrFilterInfo& filter);
