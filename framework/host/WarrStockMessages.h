// The host's filter records of the warrant-by-stock screens, and the messages between the host, their containers and
// their panes. These records are not those of the expert warrant screens, which have their own.
#pragma once

#include "framework/host/WarrantMessages.h"

#include <vector>

namespace warr_stock {

// One filter of the host's panel, every field in its place (40 of them). The query texts go to the buy query's
// parameter of the same number unchanged.
struct WarrFilterInfo
{
    int nQueryScope = 0; // 8: the underlying stock is listed and allocated too
    int nSellLevels = 1;
    int nBuyLevels = 1;
    int nReserved1 = 0;
    int nSellStockLevels = 0;
    int nTotalCap = 0; // units of 10,000; 0 or less: none
    int nOrderCap = 0;
    int nStockLevels = 0;
    int nSortMode = 1; // 2 last price, 3 underlying, else spread
    int nMaxTicks = 0; // below 1: no limit
    int nTabType = 1;
    CString strUnderlying; // a code without market; empty: every underlying
    CString strAccount;
    CString strParam21;
    CString strParam22;
    CString strParam1; // issuers, separated by ";"
    CString strUnderlyingName;
    CString strSpreadLow;
    CString strParam23;
    CString strParam24;
    CString strSpreadHigh;
    CString strParam9;
    CString strBrokerCaps; // "id-amount;..."
    CString strParam13;
    CString strParam14;
    CString strParam17;
    CString strParam19;
    CString strParam20;
    CString strParam4;
    CString strParam5;
    CString strParam6;
    CString strParam7;
    CString strParam8;
    char chAfterSend = 0; // 'C': the tab closes after a successful send
    CString strParam15;
    CString strParam16;
    CString strParam18;
    CString strOrderMode; // "S": orders go out issuer by issuer
    int nMaxLots = -1;    // -1: no limit
    int nStockOrderCap = 0;
};

// The second generation's record: the first's fields, then four more (44 in all).
struct WarrFilterInfo2 : WarrFilterInfo
{
    CString strBrokerLots; // "id_lots;..."
    int nReserved2 = 0;
    int nIocMode = 0;
    int nTabType2 = 1; // 1 to 12
};

// What the second generation's open message carries: the tab's filter, then for a switch tab the sell side's.
using WarrFilterList = std::vector<WarrFilterInfo2>;

} // namespace warr_stock

// From the host's filter panel: open or reuse the tab of this filter.
inline constexpr Message<int, warr_stock::WarrFilterInfo> WM_WARR_STOCK_OPEN_TAB{0x5D3};
inline constexpr Message<int, warr_stock::WarrFilterList> WM_WARR_STOCK1_OPEN_TAB{0x5D5};
// From the container to a pane, posted: take this filter and query.
inline constexpr Message<int, warr_stock::WarrFilterInfo> WM_WARR_STOCK_FILTER{0x614};
// wParam: 0 buy, 1 sell, 2 switch.
inline constexpr Message<int, warr_stock::WarrFilterList> WM_WARR_STOCK1_FILTER{0x65A};
// The same message to a second-generation sell pane that the host made itself carries the one filter; wParam unread.
inline constexpr Message<int, warr_stock::WarrFilterInfo2> WM_WARR_STOCK1_SELL_FILTER{0x65A};
// From a pane: close the current tab of the first strip (1) or of the second (any other value).
inline constexpr Message<int> WM_WARR_STOCK_CLOSE_TAB{0x613};
inline constexpr Message<int> WM_WARR_STOCK1_CLOSE_TAB{0x659};
// From a pane: the container's layout mode.
inline constexpr Message<int> WM_WARR_STOCK_LAYOUT{0x615};
inline constexpr Message<int> WM_WARR_STOCK1_LAYOUT{0x65B};
