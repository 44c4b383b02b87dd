// The control ids that screens share, the items that most forms have, and the framework's own forms.
#pragma once

#include "platform/ui/Form.h"
#include "resources/common/Strings.h"

inline constexpr ControlId IDC_HTML{235};
inline constexpr ControlId IDC_LABEL{650};
inline constexpr ControlId IDC_MESSAGE{651};
inline constexpr ControlId IDC_TITLE{666};
inline constexpr ControlId IDC_ACCOUNT_TEXT{667};
inline constexpr ControlId IDC_QUERY_TIME{668};
inline constexpr ControlId IDC_ACCOUNT{670};
inline constexpr ControlId IDC_TRADE_TYPE{671};
inline constexpr ControlId IDC_QUERY{743};
inline constexpr ControlId IDC_EXPORT{745};
inline constexpr ControlId IDC_CHECK_MENU{750};
inline constexpr ControlId IDC_SEND_CHECKED{754};
inline constexpr ControlId IDC_SYMBOL{1121};
inline constexpr ControlId IDC_LIST{1266};
inline constexpr ControlId IDC_SUMMARY{1267};
inline constexpr ControlId IDC_DATE_FROM{1353};
inline constexpr ControlId IDC_DATE_TO{1354};
inline constexpr ControlId IDC_FOOTER{6932};
inline constexpr ControlId IDC_REPORT{6947};

inline constexpr UINT IDD_VIEW_BASE = 400;
inline constexpr UINT IDD_HTML_MESSAGE = 30074;

struct QueryButton : Button
{
    QueryButton() : Button(IDC_QUERY, "查詢") {}
};

// Belongs at the right end of a band, after a Stretch.
struct ExportButton : Button
{
    ExportButton() : Button(IDC_EXPORT, "匯出") {}
};

struct GridArea : Area
{
    GridArea(int width = 0, int height = 0) : Area(IDC_REPORT, width, height) {}
};

// The band of a screen that asks for nothing but the account.
struct AccountBand : Band
{
    AccountBand() : Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{}, Label{IDC_QUERY_TIME}} {}
};
