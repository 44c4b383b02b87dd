// The control ids and forms of the Hong Kong stock screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kHKFamily = "港股";

inline constexpr ControlId IDC_HK_COMBO1{671};
inline constexpr ControlId IDC_HK_COMBO2{672};
inline constexpr ControlId IDC_HK_CANCEL_CHECKED{754};

inline constexpr UINT IDD_HK_QUERY_ORDER = 30003;
inline constexpr UINT IDD_HK_QUERY_MATCH = 30009;
inline constexpr UINT IDD_HK_HOLDING = 30034;
inline constexpr UINT IDD_HK_HOLDING_SELL = 30008;
inline constexpr UINT IDD_HK_CURRENCY_ACCOUNT = 30067;

// Today's orders: the state filter is the second combo, the market the first.
inline const Form kHKQueryOrderForm{IDD_HK_QUERY_ORDER,
                                    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"狀態"}, Combo{IDC_HK_COMBO2},
                                         Label{"市場"}, Combo{IDC_HK_COMBO1}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                    Band{Button{IDC_CHECK_MENU, "勾選"}, Button{IDC_HK_CANCEL_CHECKED, "刪除勾選委託"}},
                                    GridArea{}};

// Today's fills: the mode is the first combo, the market the second.
inline const Form kHKQueryMatchForm{IDD_HK_QUERY_MATCH,
                                    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"顯示"}, Combo{IDC_HK_COMBO1},
                                         Label{"市場"}, Combo{IDC_HK_COMBO2}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                    GridArea{}};

// Holdings: the market is the first combo; the totals by currency go below the grid.
inline const Form kHKHoldingForm{IDD_HK_HOLDING,
                                 Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"市場"}, Combo{IDC_HK_COMBO1},
                                      QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
                                 GridArea{}, Slot{IDC_SUMMARY}};

// The batch sell of holdings: the market combo is the list's trade type combo.
inline const Form kHKHoldingSellForm{IDD_HK_HOLDING_SELL,
                                     Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"市場"}, Combo{IDC_TRADE_TYPE},
                                          QueryButton{}, Button{IDC_CHECK_MENU, "勾選"},
                                          Button{IDC_SEND_CHECKED, "送出委託"}, Label{IDC_QUERY_TIME}},
                                     GridArea{}};

// An account's money in one currency: its held amounts.
inline const Form kHKCurrencyAccountForm{
    IDD_HK_CURRENCY_ACCOUNT,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"幣別"}, Combo{IDC_HK_COMBO1}, QueryButton{}, Label{IDC_QUERY_TIME}},
    GridArea{}};
