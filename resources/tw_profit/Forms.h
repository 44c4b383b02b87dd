// The control ids and forms of the stock profit and loss screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kProfitFamily = "損益查詢";

inline constexpr UINT IDD_UNREALIZED_PROFIT = 30048;

inline constexpr ControlId IDC_PROFIT_SCOPE{671};
inline constexpr ControlId IDC_PROFIT_KIND{672};
inline constexpr ControlId IDC_PROFIT_HELP{744};
inline constexpr ControlId IDC_PROFIT_RECALCULATE{746};
inline constexpr ControlId IDC_SUMMARY_CNY{1268};

inline const Form kUnrealizedProfitForm{IDD_UNREALIZED_PROFIT,
                                        Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"範圍"}, Combo{IDC_PROFIT_SCOPE},
                                             Label{"類別"}, Combo{IDC_PROFIT_KIND}, Label{"股票代碼"}, Edit{IDC_SYMBOL},
                                             QueryButton{}, Button{IDC_PROFIT_RECALCULATE, "試算"},
                                             Button{IDC_PROFIT_HELP, "說明"}, Label{IDC_QUERY_TIME}, Stretch{},
                                             ExportButton{}},
                                        GridArea{}, Row{Slot{IDC_SUMMARY}}, Row{Slot{IDC_SUMMARY_CNY}}};
