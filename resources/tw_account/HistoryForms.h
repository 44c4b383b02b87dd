// The forms of the histories, the statement and the settlement amounts.
#pragma once

#include "resources/common/HistoryBand.h"
#include "resources/tw_account/Forms.h"

inline constexpr ControlId IDC_STATEMENT_KIND{672};
inline constexpr ControlId IDC_STATEMENT_CURRENCY{673};
inline constexpr ControlId IDC_SHOW_TRADE_BOOK{730};
inline constexpr ControlId IDC_TRADE_SETTINGS{744};

inline constexpr UINT IDD_STOCK_ORDER_HISTORY = 30012;
inline constexpr UINT IDD_STOCK_FILL_HISTORY = 30013;
inline constexpr UINT IDD_STATEMENT = 30023;
inline constexpr UINT IDD_THREE_DAY = 30056;

inline const Form kStockOrderHistoryForm{IDD_STOCK_ORDER_HISTORY, HistoryBand{"交易別", IDC_TRADE_TYPE}, GridArea{}};
inline const Form kStockFillHistoryForm{IDD_STOCK_FILL_HISTORY, HistoryBand{"交易別", IDC_TRADE_TYPE}, GridArea{}};

inline const Form kStatementForm{IDD_STATEMENT, HistoryBand{"類別", IDC_STATEMENT_KIND}, GridArea{},
                                 Row{Combo{IDC_STATEMENT_CURRENCY}, Slot{IDC_SUMMARY}}};

inline const Form kThreeDayForm{IDD_THREE_DAY,
                                Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{},
                                     CheckBox{IDC_SHOW_TRADE_BOOK, "顯示交易帳本"},
                                     Button{IDC_TRADE_SETTINGS, "交易設定"}},
                                GridArea{}};
