// The control ids and forms of the Hong Kong stock screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kHKFamily = "港股";

inline constexpr ControlId IDC_HK_COMBO1{671};
inline constexpr ControlId IDC_HK_COMBO2{672};
inline constexpr ControlId IDC_HK_CANCEL_CHECKED{754};

inline constexpr UINT IDD_HK_QUERY_ORDER = 30003;
inline constexpr UINT IDD_HK_QUERY_MATCH = 30009;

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
