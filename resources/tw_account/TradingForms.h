// The control ids and forms of the account screens that concern the day's trading: quotas, day trades and collateral.
#pragma once

#include "resources/tw_account/Forms.h"

inline constexpr UINT IDD_DAY_TRADE_OFFSET = 30014;
inline constexpr UINT IDD_QUOTA = 30019;
inline constexpr UINT IDD_DAY_TRADING = 30038;
inline constexpr UINT IDD_COLLATERAL = 30045;
inline constexpr UINT IDD_QUOTA_LISTS = 30059;

inline constexpr ControlId IDC_QUOTA_CATEGORY{671};
inline constexpr ControlId IDC_QUOTA_LIST{672};
inline constexpr ControlId IDC_QUOTA_SINGLE_MODE{720};
inline constexpr ControlId IDC_QUOTA_LIST_MODE{721};
inline constexpr ControlId IDC_QUOTA_DETAIL{744};
inline constexpr ControlId IDC_QUOTA_LIST_QUERY{745};
inline constexpr ControlId IDC_QUOTA_SYMBOL_LABEL{1161};

inline constexpr ControlId IDC_DAY_TRADE_VALUES{1268};

inline constexpr ControlId IDC_MARGIN_COLLATERAL_LABEL{650};
inline constexpr ControlId IDC_SHORT_COLLATERAL_LABEL{651};
inline constexpr ControlId IDC_SHORT_COLLATERAL{6948};

inline const Form kQuotaForm{IDD_QUOTA,
                             Band{Combo{IDC_ACCOUNT}, Label{IDC_QUOTA_SYMBOL_LABEL, "股票代碼"}, Edit{IDC_SYMBOL},
                                  Label{"類別"}, Combo{IDC_QUOTA_CATEGORY}, QueryButton{},
                                  Button{IDC_QUOTA_DETAIL, IDS_DETAIL}, Label{IDC_QUERY_TIME}},
                             GridArea{}};

inline const Form kQuotaListsForm{IDD_QUOTA_LISTS,
                                  Band{Combo{IDC_ACCOUNT}, Radio{IDC_QUOTA_LIST_MODE, "自選股"}, Combo{IDC_QUOTA_LIST},
                                       Button{IDC_QUOTA_LIST_QUERY, "查詢"}, Radio{IDC_QUOTA_SINGLE_MODE, "股票代碼"},
                                       Edit{IDC_SYMBOL}, Label{"類別"}, Combo{IDC_QUOTA_CATEGORY}, QueryButton{},
                                       Button{IDC_QUOTA_DETAIL, IDS_DETAIL}, Label{IDC_QUERY_TIME}},
                                  GridArea{}};

inline const Form kDayTradingForm{IDD_DAY_TRADING, AccountBand{}, Slot{IDC_SUMMARY}, Slot{IDC_DAY_TRADE_VALUES},
                                  GridArea{}};

inline const Form kCollateralForm{IDD_COLLATERAL,
                                  Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"股票代碼"}, Edit{IDC_SYMBOL},
                                       QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
                                  Band{Label{IDC_MARGIN_COLLATERAL_LABEL, "融資抵繳明細"}},
                                  GridArea{},
                                  Band{Label{IDC_SHORT_COLLATERAL_LABEL, "融券抵繳明細"}},
                                  Area{IDC_SHORT_COLLATERAL}};

inline const Form kDayTradeOffsetForm{IDD_DAY_TRADE_OFFSET,
                                      Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易別"}, Combo{IDC_TRADE_TYPE},
                                           QueryButton{}, Button{IDC_CHECK_MENU, "勾選"},
                                           Button{IDC_SEND_CHECKED, "送出委託"}, Label{IDC_QUERY_TIME}},
                                      GridArea{}};
