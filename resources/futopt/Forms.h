// The control ids and forms of the futures and options screens.
#pragma once

#include "resources/common/Forms.h"
#include "resources/common/HistoryBand.h"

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

inline constexpr ControlId IDC_PRODUCT_KIND{671};
inline constexpr ControlId IDC_GROUP_MODE{672};
inline constexpr ControlId IDC_CLOSE_CHECKED{754};
inline constexpr ControlId IDC_NET_OFF_PAIR{746};
inline constexpr ControlId IDC_NET_OFF_TWO_LEG{747};
inline constexpr ControlId IDC_NET_OFF_ACCOUNT{755};
inline constexpr ControlId IDC_NET_OFF_FUTURES{756};
inline constexpr ControlId IDC_NET_OFF_OPTIONS{757};
inline constexpr ControlId IDC_UNDERLYINGS{1268};
inline constexpr ControlId IDC_LONG_SHORT{1269};

inline constexpr UINT IDD_OPEN_INTEREST = 30000;

inline const Form kOpenInterestForm{
    IDD_OPEN_INTEREST,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"商品"}, Combo{IDC_PRODUCT_KIND}, Label{"顯示"},
         Combo{IDC_GROUP_MODE}, QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
    Band{Button{IDC_CHECK_MENU, "勾選"}, Button{IDC_CLOSE_CHECKED, "勾選平倉"}, Button{IDC_NET_OFF_PAIR, "單式互抵"},
         Button{IDC_NET_OFF_TWO_LEG, "複式拆解"}, Button{IDC_NET_OFF_ACCOUNT, "全部互抵"},
         Button{IDC_NET_OFF_FUTURES, "期貨互抵"}, Button{IDC_NET_OFF_OPTIONS, "選擇權互抵"}},
    GridArea{},
    Slot{IDC_SUMMARY},
    Slot{IDC_UNDERLYINGS},
    Slot{IDC_LONG_SHORT}};

inline constexpr ControlId IDC_FILL_KIND{671};
inline constexpr ControlId IDC_FILL_MODE{672};

inline constexpr UINT IDD_MATCH_ORDER = 30002;

inline const Form kMatchOrderForm{IDD_MATCH_ORDER,
                                  Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"商品"}, Combo{IDC_FILL_KIND},
                                       Label{"顯示"}, Combo{IDC_FILL_MODE}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                  GridArea{}, Slot{IDC_SUMMARY}};

inline constexpr UINT IDD_FUTOPT_ORDER_HISTORY = 30016;
inline constexpr UINT IDD_FUTOPT_FILL_HISTORY = 30017;

inline const Form kFutOptOrderHistoryForm{IDD_FUTOPT_ORDER_HISTORY, HistoryBand{"商品", IDC_TRADE_TYPE, false},
                                          GridArea{}};
inline const Form kFutOptFillHistoryForm{IDD_FUTOPT_FILL_HISTORY, HistoryBand{"商品", IDC_TRADE_TYPE, false},
                                         GridArea{}, Slot{IDC_SUMMARY}};

inline constexpr UINT IDD_POSITION_SUM = 30026;

inline const Form kPositionSumForm{IDD_POSITION_SUM, AccountBand{}, GridArea{}, Slot{IDC_SUMMARY}};

inline constexpr UINT IDD_CLOSED_PROFIT = 30018;

inline const Form kClosedProfitForm{IDD_CLOSED_PROFIT,
                                    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"日期"}, DatePicker{IDC_DATE_FROM},
                                         Label{"至"}, DatePicker{IDC_DATE_TO}, Label{"商品"}, Combo{IDC_PRODUCT_KIND},
                                         QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
                                    GridArea{}};
