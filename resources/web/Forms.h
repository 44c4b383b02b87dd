// The control ids and forms of the web page and service screens.
#pragma once

#include "resources/common/PageForms.h"

inline constexpr const char* kWebFamily = "網頁服務";

inline constexpr ControlId IDC_SERVICE_CURRENCY{671};
inline constexpr ControlId IDC_OPEN_BROWSER{741};
inline constexpr ControlId IDC_RESET_AMOUNTS{744};

inline constexpr UINT IDD_ASSET_LIST = 30031;
inline constexpr UINT IDD_EQUITY = 30032;
inline constexpr UINT IDD_PAN_APPLY = 30037;
inline constexpr UINT IDD_W8BEN = 30075;

inline const Form kAssetListForm{IDD_ASSET_LIST, Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{}}, PageArea{}};

inline const Form kAfterHoursEquityForm{IDD_EQUITY,
                                        Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"幣別"},
                                             Combo{IDC_SERVICE_CURRENCY}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                        PageArea{}};

inline const Form kInstantEquityForm{IDD_EQUITY,
                                     Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易日"}, DatePicker{IDC_DATE_FROM},
                                          Label{"幣別"}, Combo{IDC_SERVICE_CURRENCY}, QueryButton{},
                                          Button{IDC_OPEN_BROWSER, "簽署中心"}, Label{IDC_QUERY_TIME}},
                                     PageArea{}};

inline const Form kW8BenForm{
    IDD_W8BEN,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Button{IDC_QUERY, "線上填寫"}, Button{IDC_OPEN_BROWSER, "填寫範例"}},
    PageArea{}};

inline const Form kPanApplyForm{IDD_PAN_APPLY,
                                Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"幣別"}, Combo{IDC_SERVICE_CURRENCY},
                                     QueryButton{}, Button{IDC_RESET_AMOUNTS, "清除金額"}, Label{IDC_QUERY_TIME}},
                                GridArea{}};
