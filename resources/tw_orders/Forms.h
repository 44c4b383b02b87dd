// The control ids and forms of the Taiwan order and fill screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kOrdersFamily = "台股委託成交";

inline constexpr ControlId IDC_ORDER_STATUS{672};
inline constexpr ControlId IDC_FILL_MODE{672};
inline constexpr ControlId IDC_BUDGET{741};
inline constexpr ControlId IDC_CANCEL_CHECKED{754};
inline constexpr ControlId IDC_CANCEL_ALL{755};
inline constexpr ControlId IDC_BUDGET_AMOUNT{1121};

inline constexpr UINT IDD_QUERY_ORDER = 30007;
inline constexpr UINT IDD_QUERY_MATCH = 30010;
inline constexpr UINT IDD_ORDER_MATCH = 30011;
inline constexpr UINT IDD_STOCK_AMOUNT = 30028;

inline const Form kQueryOrderForm{IDD_QUERY_ORDER,
                                  Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易別"}, Combo{IDC_TRADE_TYPE},
                                       Label{"狀態"}, Combo{IDC_ORDER_STATUS}, Label{IDC_MESSAGE, "商品"},
                                       Edit{IDC_SYMBOL}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                  Band{Button{IDC_CHECK_MENU, "勾選"}, Button{IDC_CANCEL_CHECKED, "刪除勾選委託"},
                                       Button{IDC_CANCEL_ALL, "全部刪單"}, Stretch{}, Button{IDC_BUDGET, "設定預算"}},
                                  GridArea{}, Slot{IDC_SUMMARY}};

inline const Form kQueryMatchForm{IDD_QUERY_MATCH,
                                  Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易別"}, Combo{IDC_TRADE_TYPE},
                                       Label{"顯示"}, Combo{IDC_FILL_MODE}, Label{IDC_MESSAGE, "商品"},
                                       Edit{IDC_SYMBOL}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                  GridArea{}, Slot{IDC_SUMMARY}};

inline const Form kOrderMatchForm{IDD_ORDER_MATCH, AccountBand{}, GridArea{}};

inline const Form kStockAmountForm{IDD_STOCK_AMOUNT, Title{"設定今日預算"},
                                   Row{Label{"預算金額"}, Edit{IDC_BUDGET_AMOUNT, 14}, Label{"元"}}, OkCancel{}};
