// Opens the panes that the warrant containers make only when the host asks for them, as the host does, for the
// sample customer's main account and the calls of 2330: so that the tables over every screen reach them too.
#pragma once

#include "tests/support/ScreenTest.h"

// How long the panes wait before they pick the rows to buy or sell.
inline constexpr int kWarrantFilterWait = 400;
inline constexpr int kWarrantStockAllocateWait = 2000;

// Bids for the customer's held calls, so that a sell pane's pick takes two of them and leaves the third.
void BidForHeldWarrants(ScreenTest& test);

// Each closes the host's own tab first, so that the pane opened is the only one.
void OpenAgentSellPane(ScreenTest& test);     // CViewVorlWarrantAgent's CWarrViewR, selling into the bids
void OpenWarrStockSellPane(ScreenTest& test); // CViewVorlWarrStockAgent's CWarrStockViewR
void OpenCombinedPane(ScreenTest& test);      // CViewVorlWarrStockAgent1's switch tab: buys calls, sells those held

// The expert screens' panes for a filter of the host's: CViewVorlWarrExpertBuy's buys calls of 2330 under a cap a
// row, CViewVorlWarrExpertSell's sells the calls held into their bids.
void OpenExpertBuyPane(ScreenTest& test);
void OpenExpertSellPane(ScreenTest& test);

// CViewVorlWarrFolder's pane, given the host's criteria: two lots of every warrant of 2330 at 1.50.
void OpenFolderPane(ScreenTest& test);
