// The host's filter record of the expert warrant screens, and the messages that open their tabs. The record is not
// that of the warrant-by-stock screens, which have their own.
#pragma once

#include "framework/host/WarrantMessages.h"

namespace warr_expert {

// One filter of the host's panel, as the expert buy and sell tabs read it. The range texts go to the buy query's
// parameter of the number in their name unchanged.
struct WarrFilterInfo
{
    CString strAccount;
    CString strBrokerCaps;  // "id-cap;...", caps in units of 10,000
    CString strIssuers;     // "1900;1901": the issuers asked for, in the order their orders go out
    CString strdiffPRatioS; // the buy spread bounds, per cent; empty: none
    CString strdiffPRatioE;
    CString strDistanceLow; // the sell distance bounds below the best ask, per cent; empty: none
    CString strDistanceHigh;
    CString strParam18;
    CString strParam17;
    CString strUnderlying; // a code without market; empty: every underlying
    CString strUnderlyingName;
    CString strParam16;
    CString strParam15;
    CString strParam24;
    CString strParam23;
    int nKind = 1;      // 1 buy calls, 2 buy puts, 3 sell calls, 4 sell puts, 5 sell every holding
    int nCLType = 1;    // sell volume: 2 the whole holding, 3 nLimitVol, else what the accepted bids take
    int nLimitVol = -1; // trading units: the most of one buy row (-1: none), the fixed sell volume (0 or less: none)
    int nAskLevels = 1;
    int nBidLevels = 1;
    int nMaxTicks = 0;      // above 0: the widest spread in ticks that a row may be ticked at
    int nSingleCap = 0;     // units of 10,000; 0 or less: none
    int nSortMode = 1;      // 2 descending
    int nTotalCap = 0;      // units of 10,000; 0 or less: none
    int nConditionFlag = 0; // 1: the orders are IOC
    int nAutoSend = 0;      // 1: the ticked rows are sent once, without the user
    char chSendMode = 'K';  // 'K' keeps the tab after a send by hand, 'C' closes it
};

} // namespace warr_expert

// From the host's filter panel, with kWarrantHostTag: open or reuse the tab of this filter.
inline constexpr Message<int, warr_expert::WarrFilterInfo> WM_WARR_EXPERT_BUY_OPEN{0x5D6};
inline constexpr Message<int, warr_expert::WarrFilterInfo> WM_WARR_EXPERT_SELL_OPEN{0x5D7};
// From the host's filter panel: the filter of the tab in front is copied into the record; 0 without a tab.
inline constexpr Message<warr_expert::WarrFilterInfo*> WM_WARR_EXPERT_FRONT_FILTER{0x5D8};
