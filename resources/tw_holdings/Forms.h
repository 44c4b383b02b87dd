// The control ids and forms of the Taiwan holding screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kHoldingsFamily = "台股庫存";

inline constexpr ControlId IDC_POSITION_KIND{671};
inline constexpr ControlId IDC_DEFAULT_PRICE{672};
inline constexpr ControlId IDC_SEND_HOLDINGS{744};
inline constexpr ControlId IDC_SUB_REPORT_QUERY{1101};
inline constexpr ControlId IDC_SUB_REPORT_STOP{1102};
inline constexpr ControlId IDC_RATE_SUMMARY{1268};
inline constexpr ControlId IDC_CNY_SUMMARY{1269};

inline constexpr UINT IDD_HOLDING_EQUAL = 455;
inline constexpr UINT IDD_HOLDINGS = 30001;
inline constexpr UINT IDD_HOLDING_BUY = 30014;
inline constexpr UINT IDD_HOLDING_SELL = 30015;
inline constexpr UINT IDD_HOLDING_DETAIL = 30021;
inline constexpr UINT IDD_HOLDING_SUB_REPORT = 30022;

inline const Form kHoldingsForm{IDD_HOLDINGS,
                                Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"類別"}, Combo{IDC_POSITION_KIND},
                                     QueryButton{}, Button{IDC_SEND_HOLDINGS, "整批下單"}, Label{IDC_QUERY_TIME},
                                     Stretch{}, ExportButton{}},
                                GridArea{}, Slot{IDC_SUMMARY}};

inline const Form kHoldingDetailForm{
    IDD_HOLDING_DETAIL,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
    Slot{IDC_RATE_SUMMARY},
    GridArea{},
    Slot{IDC_SUMMARY},
    Slot{IDC_CNY_SUMMARY}};

inline const Form kHoldingSubReportForm{
    IDD_HOLDING_SUB_REPORT, Title{"成交明細"}, GridArea{48, 10},
    Row{Stretch{}, Button{IDC_SUB_REPORT_QUERY, "查詢"}, Button{IDC_SUB_REPORT_STOP, IDS_BUTTON_CLOSE}}};

// The buy, equal and sell lists.
inline Form HoldingListForm(UINT id)
{
    return {id,
            Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"交易別"}, Combo{IDC_TRADE_TYPE}, Label{"預設價格"},
                 Combo{IDC_DEFAULT_PRICE}, QueryButton{}, Button{IDC_CHECK_MENU, "勾選"},
                 Button{IDC_SEND_CHECKED, "送出委託"}, Label{IDC_QUERY_TIME}},
            GridArea{}};
}
