// The control ids and forms of the futures and options screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kFutOptFamily = "期貨選擇權";

inline constexpr ControlId IDC_MOVEMENT_KIND{671};
inline constexpr ControlId IDC_WITHDRAWAL_CURRENCY{672};

inline constexpr UINT IDD_WITHDRAWAL_HISTORY = 30030;

inline const Form kWithdrawalHistoryForm{IDD_WITHDRAWAL_HISTORY,
                                         Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"日期"},
                                              DatePicker{IDC_DATE_FROM}, Label{"至"}, DatePicker{IDC_DATE_TO},
                                              Label{"類別"}, Combo{IDC_MOVEMENT_KIND}, Label{"幣別"},
                                              Combo{IDC_WITHDRAWAL_CURRENCY}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                         GridArea{}};

inline constexpr ControlId IDC_WITHDRAWAL_STATUS{671};

inline constexpr UINT IDD_WITHDRAWAL_CANCEL = 30036;

inline const Form kWithdrawalCancelForm{IDD_WITHDRAWAL_CANCEL,
                                        Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"狀態"},
                                             Combo{IDC_WITHDRAWAL_STATUS}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                        GridArea{}};
