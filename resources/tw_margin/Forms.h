// The control ids and forms of the margin and order estimate screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kMarginFamily = "信用交易";

inline constexpr UINT IDD_MARGIN_HOLDING = 30044;
inline constexpr UINT IDD_MAINTAIN_RATE = 30052;
inline constexpr UINT IDD_MARGIN_CALL_TRIAL = 30053;
inline constexpr UINT IDD_DEAL_SUMMARY = 30055;
inline constexpr UINT IDD_ORDER_ESTIMATE = 30078;
inline constexpr UINT IDD_ESTIMATE_DETAIL = 9400;

inline constexpr ControlId IDC_RATE_MODE{671};
inline constexpr ControlId IDC_RATE_KIND{672};
inline constexpr ControlId IDC_MARGIN_CALL_TRIAL{744};
inline constexpr ControlId IDC_RECALCULATE{746};

inline constexpr ControlId IDC_FIRST_GRID_LABEL{650};
inline constexpr ControlId IDC_SECOND_GRID_LABEL{651};
inline constexpr ControlId IDC_SECOND_GRID{6948};

inline constexpr ControlId IDC_DEAL_TRADE_TYPE{671};
inline constexpr ControlId IDC_DEAL_SUBTOTALS{730};

inline constexpr ControlId IDC_ESTIMATE_TRADE_KIND{671};
inline constexpr ControlId IDC_ESTIMATE_SEND{744};
inline constexpr ControlId IDC_FEE_RATIO{1122};
inline constexpr ControlId IDC_MINIMUM_FEE{1123};
inline constexpr ControlId IDC_DAY_TRADE_TAX_RATIO{1124};
inline constexpr ControlId IDC_LENDING_RATE{1125};
inline constexpr ControlId IDC_ESTIMATE_LAYOUT{750};
inline constexpr ControlId IDC_PRICE_BUTTON_FIRST{751};
inline constexpr ControlId IDC_GAIN_GRID_LABEL{791};
inline constexpr ControlId IDC_GAIN_GRID{6948};

inline constexpr ControlId IDC_DETAIL_LINE{651};
inline constexpr ControlId IDC_DETAIL_SUMMARY{652};
inline constexpr ControlId IDC_DETAIL_REFRESH{1101};
inline constexpr ControlId IDC_DETAIL_CLOSE{1102};

inline constexpr ControlId IDC_TRIAL_ACCOUNT{668};
inline constexpr ControlId IDC_TRIAL_START{743};
inline constexpr ControlId IDC_CURRENT_RATE{1122};
inline constexpr ControlId IDC_TRIAL_MARGIN_AMOUNT{1123};
inline constexpr ControlId IDC_TRIAL_VALUE{1124};
inline constexpr ControlId IDC_TRIAL_SHORT_AMOUNT{1125};

inline const Form kMaintainRateForm{
    IDD_MAINTAIN_RATE,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"顯示"}, Combo{IDC_RATE_MODE}, Label{"類別"}, Combo{IDC_RATE_KIND},
         Label{"股票代碼"}, Edit{IDC_SYMBOL}, QueryButton{}, Button{IDC_RECALCULATE, "重新試算"},
         Button{IDC_MARGIN_CALL_TRIAL, "追繳試算"}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
    GridArea{}};

inline const Form kMarginHoldingForm{IDD_MARGIN_HOLDING,
                                     Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"股票代碼"}, Edit{IDC_SYMBOL},
                                          QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
                                     Band{Label{IDC_FIRST_GRID_LABEL, "融資明細"}},
                                     GridArea{},
                                     Band{Label{IDC_SECOND_GRID_LABEL, "融券明細"}},
                                     Area{IDC_SECOND_GRID}};

inline const Form kDealSummaryForm{IDD_DEAL_SUMMARY,
                                   Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易別"}, Combo{IDC_DEAL_TRADE_TYPE},
                                        Label{"股票代碼"}, Edit{IDC_SYMBOL}, CheckBox{IDC_DEAL_SUBTOTALS, "小計"},
                                        QueryButton{}, Label{IDC_QUERY_TIME}},
                                   GridArea{}};

inline const Form kMarginCallTrialForm{
    IDD_MARGIN_CALL_TRIAL, Title{"追繳試算"},
    Fields{Label{"帳號"}, Label{IDC_TRIAL_ACCOUNT}, Label{"目前維持率(%)"}, Edit{IDC_CURRENT_RATE},
           Label{"試算維持率(%)"}, Edit{IDC_TRIAL_VALUE}, Label{"融資應補金額"}, Edit{IDC_TRIAL_MARGIN_AMOUNT},
           Label{"融券應補金額"}, Edit{IDC_TRIAL_SHORT_AMOUNT}},
    Row{Stretch{}, Button{IDC_TRIAL_START, "試算"}, Button{IDC_CANCEL, IDS_BUTTON_CLOSE}}};

inline const Form kOrderEstimateForm{
    IDD_ORDER_ESTIMATE,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易別"}, Combo{IDC_ESTIMATE_TRADE_KIND}, Label{"股票代碼"},
         Edit{IDC_SYMBOL}, QueryButton{}, Button{IDC_ESTIMATE_LAYOUT, "顯示"}, Label{IDC_QUERY_TIME}},
    Band{Label{"手續費折數"}, Edit{IDC_FEE_RATIO}, Label{"最低手續費"}, Edit{IDC_MINIMUM_FEE}, Label{"當沖稅率(‰)"},
         Edit{IDC_DAY_TRADE_TAX_RATIO}, Label{"借券費率"}, Edit{IDC_LENDING_RATE}},
    Band{Radio{ControlId{751}, "現價"}, Radio{ControlId{752}, "市價"}, Radio{ControlId{753}, "漲停"},
         Radio{ControlId{754}, "跌停"}, Radio{ControlId{755}, "平盤"}, Radio{ControlId{756}, "買漲賣跌"},
         Button{IDC_ESTIMATE_SEND, "勾選送出"}},
    Slot{IDC_SUMMARY},
    GridArea{},
    Band{Label{IDC_GAIN_GRID_LABEL, "已沖銷損益"}},
    Area{IDC_GAIN_GRID}};

inline const Form kEstimateDetailForm{
    IDD_ESTIMATE_DETAIL,
    Title{"成交明細"},
    Row{Label{IDC_DETAIL_LINE}},
    Row{Label{IDC_DETAIL_SUMMARY}},
    GridArea{100, 14},
    Row{Stretch{}, Button{IDC_DETAIL_REFRESH, "重新整理"}, Button{IDC_DETAIL_CLOSE, IDS_BUTTON_CLOSE}}};
