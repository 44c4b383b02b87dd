// The control ids and forms of the warrant trading agent.
#pragma once

#include "resources/warrant_agent/Strings.h"
#include "resources/warrant_common/Forms.h"

inline constexpr const char* kWarrantFamily = "權證";

// The container.
inline constexpr ControlId IDC_BUY_STRIP{789};
inline constexpr ControlId IDC_SELL_STRIP{790};

// The buy pane.
inline constexpr ControlId IDC_PRESET{672};
inline constexpr ControlId IDC_START{750};
inline constexpr ControlId IDC_RUN_FILTER{751};
inline constexpr ControlId IDC_REFRESH{755};
inline constexpr ControlId IDC_ISSUERS{771};
inline constexpr ControlId IDC_RECALC_IOC{768};
inline constexpr ControlId IDC_BUY_UNDERLYING{772};
inline constexpr ControlId IDC_BUY_STOCK_FUTURE{773};
inline constexpr ControlId IDC_SINGLE_CAP{718};
inline constexpr ControlId IDC_BUY_VOLUME{719};
inline constexpr ControlId IDC_IMPLIED_VOL_TO{763};
inline constexpr ControlId IDC_REMAIN_DAYS_FROM{765};
inline constexpr ControlId IDC_TOTAL_CAP{767};
inline constexpr ControlId IDC_LEVER_FROM{777};
inline constexpr ControlId IDC_LEVER_TO{778};

// The sell pane's own controls; some share a number with a buy pane's control of another role.
inline constexpr ControlId IDC_SELL_SPREAD_LABEL{653};
inline constexpr ControlId IDC_SELL_VOLUME_RATIO{718};
inline constexpr ControlId IDC_PROFIT_LIMIT{719};
inline constexpr ControlId IDC_SELL_RATIO_1{775};
inline constexpr ControlId IDC_SELL_RATIO_2{776};
inline constexpr ControlId IDC_SELL_RATIO_3{777};
inline constexpr ControlId IDC_SELL_RATIO_4{778};
inline constexpr ControlId IDC_SELECT_STOCKS{780};
inline constexpr ControlId IDC_PROFIT_AT_LEAST{781};
inline constexpr ControlId IDC_PROFIT_AT_MOST{782};
inline constexpr ControlId IDC_SELL_UNDERLYING{772};
inline constexpr ControlId IDC_SELL_STOCK_FUTURE{773};
inline constexpr ControlId IDC_UNDERLYING_LIST{1268};

inline constexpr UINT IDD_WARRANT_BUY = 30066;
inline constexpr UINT IDD_WARRANT_SELL = 30057;
inline constexpr UINT IDD_SELECT_SELL_STOCKS = 30077;

inline const Form kWarrantAgentForm{IDD_VIEW_BASE, Row{Area{IDC_BUY_STRIP}, Area{IDC_SELL_STRIP}}};

inline const Form kWarrantBuyForm{
    IDD_WARRANT_BUY,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"期貨帳號"}, Combo{IDC_FUTURES_ACCOUNT}, Label{"條件"},
         Combo{IDC_PRESET}, QueryButton{}, Button{IDC_REFRESH, "重新查詢"}, CheckBox{IDC_EDIT_MODE, "編輯"},
         Label{IDC_QUERY_TIME}, Stretch{}, Button{IDC_LAYOUT, "大"}, Button{IDC_CLOSE_TAB, "關閉"}},
    Band{Label{"總金(萬)"}, Edit{IDC_TOTAL_CAP, 6}, Label{"單金(萬)"}, Edit{IDC_SINGLE_CAP, 4}, Label{"買量"},
         Edit{IDC_BUY_VOLUME, 4}, Label{"價差比%"}, Edit{IDC_SPREAD_LOW, 4}, Label{"~"}, Edit{IDC_SPREAD_HIGH, 4},
         Label{"檔數"}, Radio{IDC_LEVELS_1, "1"}, Radio{IDC_LEVELS_2, "2"}, Radio{IDC_LEVELS_3, "3"}},
    Band{Button{IDC_ISSUERS, "發行券商"}, Label{"剩餘天數≧"}, Edit{IDC_REMAIN_DAYS_FROM, 4}, Label{"波動率≦"},
         Edit{IDC_IMPLIED_VOL_TO, 4}, Label{"槓桿"}, Edit{IDC_LEVER_FROM, 4}, Label{"~"}, Edit{IDC_LEVER_TO, 4},
         Label{"加碼價差"}, Edit{IDC_SPREAD_ADD, 4}, Label{"母股價差比"}, Edit{IDC_TARGET_SPREAD_RATIO, 4},
         Label{"母股Tick"}, Edit{IDC_TARGET_SPREAD_TICKS, 3}},
    Band{Button{IDC_RUN_FILTER, "篩選"}, Button{IDC_START, "下單"}, Button{IDC_IOC, "IOC"},
         Button{IDC_APPEND_IOC, "加碼IOC"}, Button{IDC_RECALC_IOC, "重算IOC"}, Button{IDC_DELAY_IOC, "延遲IOC"},
         Button{IDC_CANCEL_ALL, "全部刪單"}, Button{IDC_ADD_TO_GROUP, "加入自選"}, Stretch{},
         Button{IDC_BUY_UNDERLYING, "買母股"}, Button{IDC_BUY_STOCK_FUTURE, "買股期"}},
    Slot{IDC_SUMMARY},
    GridArea{},
    Area{IDC_FUTURES_REPORT}};

inline const Form kWarrantSellForm{
    IDD_WARRANT_SELL,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"期貨帳號"}, Combo{IDC_FUTURES_ACCOUNT}, QueryButton{},
         Button{IDC_RUN_FILTER, "重算"}, CheckBox{IDC_EDIT_MODE, "編輯"}, Label{IDC_QUERY_TIME}, Stretch{},
         Button{IDC_LAYOUT, "大"}, Button{IDC_CLOSE_TAB, "關閉"}},
    Band{Label{IDC_SELL_SPREAD_LABEL, "賣價差比："}, Edit{IDC_SPREAD_LOW, 4}, Label{"~"}, Edit{IDC_SPREAD_HIGH, 4},
         Label{"檔數"}, Radio{IDC_LEVELS_1, "1"}, Radio{IDC_LEVELS_2, "2"}, Radio{IDC_LEVELS_3, "3"}, Label{"加碼價差"},
         Edit{IDC_SPREAD_ADD, 4}},
    // Apart from the spread band, so that a half-width tab breaks between the two groups, not inside one.
    Band{Label{"買賣量比≦"}, Edit{IDC_SELL_VOLUME_RATIO, 3}, Label{"母股價差比"}, Edit{IDC_TARGET_SPREAD_RATIO, 4},
         Label{"母股Tick"}, Edit{IDC_TARGET_SPREAD_TICKS, 3}},
    Band{Label{"報酬率(%)"}, Radio{IDC_PROFIT_AT_LEAST, "≧"}, Radio{IDC_PROFIT_AT_MOST, "≦"}, Edit{IDC_PROFIT_LIMIT, 4},
         Button{IDC_START, "下單"}, Button{IDC_IOC, "IOC"}, Button{IDC_APPEND_IOC, "加碼IOC"},
         Button{IDC_DELAY_IOC, "延遲IOC"}, Button{IDC_CANCEL_ALL, "全部刪單"}, Stretch{},
         Button{IDC_SELL_UNDERLYING, "賣母股"}, Button{IDC_SELL_STOCK_FUTURE, "股期"}},
    Band{Label{"賣出比例"}, Radio{IDC_SELL_RATIO_1, "全部"}, Radio{IDC_SELL_RATIO_2, "1/2"},
         Radio{IDC_SELL_RATIO_3, "1/3"}, Radio{IDC_SELL_RATIO_4, "1/4"}, Button{IDC_SELECT_STOCKS, "選股"},
         Slot{IDC_UNDERLYING_LIST}},
    Slot{IDC_SUMMARY}, GridArea{}, Area{IDC_FUTURES_REPORT}};

inline const Form kSelectSellStocksForm{IDD_SELECT_SELL_STOCKS, Title{"選擇標的股票"}, GridArea{44, 14}, OkCancel{}};
