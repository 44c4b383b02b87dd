// The control ids and forms of the Hong Kong stock screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kHKFamily = "港股";

inline constexpr ControlId IDC_HK_COMBO1{671};
inline constexpr ControlId IDC_HK_COMBO2{672};
inline constexpr ControlId IDC_HK_CANCEL_CHECKED{754};
inline constexpr ControlId IDC_HK_FIRST_GRID_LABEL{650};
inline constexpr ControlId IDC_HK_SECOND_GRID_LABEL{651};
inline constexpr ControlId IDC_HK_SECOND_GRID{6948};
inline constexpr ControlId IDC_HK_DATE_LABEL{650};
inline constexpr ControlId IDC_HK_DATE_TO_LABEL{656};

inline constexpr UINT IDD_HK_QUERY_ORDER = 30003;
inline constexpr UINT IDD_HK_QUERY_MATCH = 30009;
inline constexpr UINT IDD_HK_HOLDING = 30034;
inline constexpr UINT IDD_HK_HOLDING_SELL = 30008;
inline constexpr UINT IDD_HK_CURRENCY_ACCOUNT = 30067;
inline constexpr UINT IDD_HK_BANK_BALANCE = 30025;
inline constexpr UINT IDD_HK_WITHDRAWAL_HISTORY = 30068;
inline constexpr UINT IDD_HK_TRANSACTIONS = 30029;
inline constexpr UINT IDD_HK_ACCOUNT_BALANCE = 30033;
inline constexpr UINT IDD_HK_FILL_HISTORY = 30005;
inline constexpr UINT IDD_HK_ORDER_HISTORY = 30004;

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

// An account's money in one currency: its held amounts, or its withdrawal applications above those that can be
// cancelled. The held amounts hide the captions and the second grid.
inline const Form kHKCurrencyAccountForm{
    IDD_HK_CURRENCY_ACCOUNT,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"幣別"}, Combo{IDC_HK_COMBO1}, QueryButton{}, Label{IDC_QUERY_TIME}},
    Band{Label{IDC_HK_FIRST_GRID_LABEL, "出金申請"}},
    GridArea{},
    Band{Label{IDC_HK_SECOND_GRID_LABEL, "取消出金申請"}},
    Area{IDC_HK_SECOND_GRID}};

inline const Form kHKBankBalanceForm{
    IDD_HK_BANK_BALANCE, Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{}, Label{IDC_QUERY_TIME}}, GridArea{}};

inline const Form kHKWithdrawalHistoryForm{IDD_HK_WITHDRAWAL_HISTORY,
                                           Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"幣別"}, Combo{IDC_HK_COMBO1},
                                                Label{"申請日期"}, DatePicker{IDC_DATE_FROM}, Label{"至"},
                                                DatePicker{IDC_DATE_TO}, QueryButton{}, Label{IDC_QUERY_TIME}},
                                           GridArea{}};

// The trades above, the other entries below; one export writes both.
inline const Form kHKTransactionsForm{IDD_HK_TRANSACTIONS,
                                      Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易日期"},
                                           DatePicker{IDC_DATE_FROM}, Label{"至"}, DatePicker{IDC_DATE_TO},
                                           QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
                                      Band{Label{IDC_HK_FIRST_GRID_LABEL, "交易明細"}},
                                      GridArea{},
                                      Band{Label{IDC_HK_SECOND_GRID_LABEL, "其他收付明細"}},
                                      Area{IDC_HK_SECOND_GRID}};

// The money that went in and out of the account between two dates.
inline const Form kHKAccountBalanceForm{IDD_HK_ACCOUNT_BALANCE,
                                        Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"日期"},
                                             DatePicker{IDC_DATE_FROM}, Label{"至"}, DatePicker{IDC_DATE_TO},
                                             QueryButton{}, Label{IDC_QUERY_TIME}},
                                        GridArea{}};

// The orders or fills of earlier days, of one market and one symbol or of all; the market is the second combo. The
// standing good-till-date orders share the order form and hide its dates and its export.
inline Form MakeHKHistoryForm(UINT id, const char* dateLabel)
{
    return {id,
            Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"市場"}, Combo{IDC_HK_COMBO2}, Label{"股票代碼"},
                 Edit{IDC_SYMBOL}, Label{IDC_HK_DATE_LABEL, dateLabel}, DatePicker{IDC_DATE_FROM},
                 Label{IDC_HK_DATE_TO_LABEL, "至"}, DatePicker{IDC_DATE_TO}, QueryButton{}, Label{IDC_QUERY_TIME},
                 Stretch{}, ExportButton{}},
            GridArea{}};
}
inline const Form kHKFillHistoryForm = MakeHKHistoryForm(IDD_HK_FILL_HISTORY, "成交日期");
inline const Form kHKOrderHistoryForm = MakeHKHistoryForm(IDD_HK_ORDER_HISTORY, "委託日期");
