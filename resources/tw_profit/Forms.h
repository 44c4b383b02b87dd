// The control ids and forms of the stock profit and loss screens.
#pragma once

#include "resources/common/Forms.h"
#include "resources/common/Strings.h"

inline constexpr const char* kProfitFamily = "損益查詢";

inline constexpr UINT IDD_TRADES_OF_TODAY = 30024;
inline constexpr UINT IDD_TRADE_DETAIL = 30039;
inline constexpr UINT IDD_REALIZED_PROFIT = 30040;
inline constexpr UINT IDD_TRADE_REPORT = 30043;
inline constexpr UINT IDD_REALIZED_DETAIL = 30041;
inline constexpr UINT IDD_UNREALIZED_PROFIT = 30048;
inline constexpr UINT IDD_UNREALIZED_DETAIL = 30049;
inline constexpr UINT IDD_COST_ADJUSTMENT = 30050;
inline constexpr UINT IDD_UNREALIZED_HELP = 30051;

inline constexpr ControlId IDC_PROFIT_SCOPE{671};
inline constexpr ControlId IDC_PROFIT_KIND{672};
inline constexpr ControlId IDC_PROFIT_HELP{744};
inline constexpr ControlId IDC_PROFIT_RECALCULATE{746};
inline constexpr ControlId IDC_SUMMARY_CNY{1268};
inline constexpr ControlId IDC_CLEAR_PRICES{744};
inline constexpr ControlId IDC_SET_PRICES{746};
inline constexpr ControlId IDC_RESTORE_COSTS{744};
inline constexpr ControlId IDC_APPLY_COSTS{746};

inline const Form kRealizedProfitForm{IDD_REALIZED_PROFIT,
                                      Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"日期"}, DatePicker{IDC_DATE_FROM},
                                           Label{"至"}, DatePicker{IDC_DATE_TO}, Label{"股票代碼"}, Edit{IDC_SYMBOL, 8},
                                           QueryButton{}, Button{IDC_APPLY_COSTS, "設定成本"},
                                           Button{IDC_RESTORE_COSTS, "還原成本"}, Label{IDC_QUERY_TIME}, Stretch{},
                                           ExportButton{}},
                                      GridArea{}};

inline const Form kTradesOfTodayForm{IDD_TRADES_OF_TODAY, AccountBand{}, GridArea{}, Row{Slot{IDC_SUMMARY}}};

inline constexpr ControlId IDC_TRADES_LABEL{650};
inline constexpr ControlId IDC_DAY_TRADES_LABEL{651};
inline constexpr ControlId IDC_CURRENCY{673};
inline constexpr ControlId IDC_DAY_TRADES{6948};

inline const Form kTradeDetailForm{IDD_TRADE_DETAIL,
                                   Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"股票代碼"}, Edit{IDC_SYMBOL},
                                        QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
                                   Band{Label{IDC_TRADES_LABEL, "成交明細"}},
                                   GridArea{},
                                   Band{Label{IDC_DAY_TRADES_LABEL, "當沖明細"}},
                                   Area{IDC_DAY_TRADES},
                                   Row{Combo{IDC_CURRENCY}, Slot{IDC_SUMMARY}}};

// The dialogs that list the trades behind one row of today's trades; each sets its own title.
inline const Form kTradeReportForm{IDD_TRADE_REPORT, Title{"成交明細"}, GridArea{150, 12}, Row{Slot{IDC_SUMMARY}},
                                   OkOnly{IDS_BUTTON_CLOSE}};

inline const Form kCostAdjustmentForm{IDD_COST_ADJUSTMENT, Title{"成本調整明細"}, GridArea{150, 12},
                                      Row{Slot{IDC_SUMMARY}}, OkOnly{IDS_BUTTON_CLOSE}};

inline const Form kRealizedDetailForm{IDD_REALIZED_DETAIL, Title{"已實現損益明細"}, GridArea{150, 14},
                                      Row{Slot{IDC_SUMMARY}}, OkOnly{IDS_BUTTON_CLOSE}};

inline const Form kUnrealizedProfitForm{IDD_UNREALIZED_PROFIT,
                                        Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"範圍"}, Combo{IDC_PROFIT_SCOPE},
                                             Label{"類別"}, Combo{IDC_PROFIT_KIND}, Label{"股票代碼"}, Edit{IDC_SYMBOL},
                                             QueryButton{}, Button{IDC_PROFIT_RECALCULATE, "試算"},
                                             Button{IDC_PROFIT_HELP, "說明"}, Label{IDC_QUERY_TIME}, Stretch{},
                                             ExportButton{}},
                                        GridArea{}, Row{Slot{IDC_SUMMARY}}, Row{Slot{IDC_SUMMARY_CNY}}};

// The buttons of the custom prices are left out of the plain layout by the dialog.
inline const Form kUnrealizedDetailForm{
    IDD_UNREALIZED_DETAIL, Title{"未實現損益明細"},
    Row{Button{IDC_SET_PRICES, "設定成交價"}, Button{IDC_CLEAR_PRICES, "清除成交價"}, Stretch{}}, GridArea{170, 16},
    OkOnly{IDS_BUTTON_CLOSE}};

inline constexpr int kHelpWidth = 44; // characters

inline const Form kUnrealizedHelpForm{
    IDD_UNREALIZED_HELP,
    Title{"未實現損益說明"},
    Paragraph{ControlId{1301}, kHelpWidth, "成本：現股為成交價金加手續費；融資為自備款加手續費；融券為保證金。"},
    Paragraph{ControlId{1302}, kHelpWidth, "市值：庫存股數乘以現價。"},
    Paragraph{ControlId{1303}, kHelpWidth,
              "損益：以現價賣出（融券、借券賣出以現價買回）扣除手續費、交易稅、融資利息及成本後之估計金額，"
              "僅供參考，實際金額以交割憑單為準。"},
    Paragraph{ControlId{1304}, kHelpWidth, "報酬率：損益除以成本。"},
    Paragraph{ControlId{1305}, kHelpWidth,
              "試算：於試算價格欄輸入價格後按「試算」，以該價格重新估算損益；手續費最低20元。"},
    OkOnly{IDS_BUTTON_CLOSE}};
