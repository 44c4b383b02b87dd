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

// Holdings of warrants that the sample market lacks, each on 2330 by its listing, whose quotes alone say whether it is
// a call or a put and what it is on (one names 2317, two leave the underlying to the listing). The "eWSellQuery"
// reply names them with nothing but what a list of holdings carries: no kind, and 2330 as every one's BaseID.
void HoldQuotedWarrants(ScreenTest& test);
// A sell tab of them, of the underlying's (empty: every underlying's) calls or puts, and the ones it lists.
struct QuotedHoldingCase
{
    const char* underlying;
    int type; // 3 calls, 4 puts
    Texts listed;
};
std::vector<QuotedHoldingCase> QuotedHoldingCases();
// Those of them that a column of the grid names, in the grid's order.
Texts ListedQuotedWarrants(ScreenTest& test, const char* symbolColumn);
