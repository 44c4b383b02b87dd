// The forms of the detail, error, withdrawal and symbol-group dialogs.
#pragma once

#include "resources/common/Forms.h"

inline constexpr ControlId IDC_DETAIL_HEADER{651};
inline constexpr ControlId IDC_DETAIL_QUERY{1101};
inline constexpr ControlId IDC_DETAIL_CLOSE{1102};
inline constexpr ControlId IDC_DETAIL_REPORT{1162};
inline constexpr ControlId IDC_ERROR_TEXT{1121};
inline constexpr ControlId IDC_QUOTA_STOCK{665};
inline constexpr ControlId IDC_WITHDRAWAL_TERMS{652};
inline constexpr ControlId IDC_WITHDRAWAL_ENTRY{1121};
inline constexpr ControlId IDC_GROUP_SYMBOLS{652};
inline constexpr ControlId IDC_GROUP_LIST{672};
inline constexpr ControlId IDC_GROUP_NAME{1121};

inline constexpr UINT IDD_TFX_WITHDRAWAL_CONFIRM = 486;
inline constexpr UINT IDD_ORDER_DETAIL = 9400;
inline constexpr UINT IDD_ERROR_MESSAGE = 25160;
inline constexpr UINT IDD_QUOTA_DETAIL = 30020;
inline constexpr UINT IDD_HK_WITHDRAWAL_CONFIRM = 30069;
inline constexpr UINT IDD_SYMBOL_GROUP_ADD = 30090;

// The width of the grid is in digits.
inline Form MakeOrderDetailForm(Caption title, int width)
{
    return {IDD_ORDER_DETAIL, Title{title}, Slot{IDC_DETAIL_HEADER}, Area{IDC_DETAIL_REPORT, width, 12},
            Row{Stretch{}, Button{IDC_DETAIL_QUERY, "查詢"}, Button{IDC_DETAIL_CLOSE, IDS_BUTTON_CLOSE}}};
}

inline Form MakeErrorMessageForm()
{
    return {IDD_ERROR_MESSAGE, Title{IDS_ERROR_MESSAGE}, Paragraph{IDC_ERROR_TEXT, 48}, OkOnly{}};
}

inline Form MakeQuotaDetailForm()
{
    return {IDD_QUOTA_DETAIL, Title{"資券配額明細"},
            Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{"股票代碼"}, Edit{IDC_SYMBOL}, QueryButton{}},
            Row{Label{IDC_QUOTA_STOCK}, Stretch{}, Label{IDC_QUERY_TIME}}, Slot{IDC_SUMMARY}};
}

inline Form MakeTFXWithdrawalForm()
{
    return {IDD_TFX_WITHDRAWAL_CONFIRM,
            Title{"出金確認"},
            Paragraph{IDC_MESSAGE, 40},
            Paragraph{IDC_WITHDRAWAL_TERMS, 40},
            Row{Label{IDC_LABEL, "出金密碼"}, Edit{IDC_WITHDRAWAL_ENTRY, 20}},
            OkCancel{}};
}

inline Form MakeHKWithdrawalForm()
{
    return {IDD_HK_WITHDRAWAL_CONFIRM, Title{"出金確認"}, Paragraph{IDC_MESSAGE, 40},
            Paragraph{IDC_WITHDRAWAL_TERMS, 40}, OkCancel{}};
}

// A new group's name, when one is typed, wins over the chosen group.
inline Form MakeSymbolGroupForm()
{
    return {IDD_SYMBOL_GROUP_ADD, Title{"加入自選群組"}, Paragraph{IDC_GROUP_SYMBOLS, 40},
            Fields{Label{"加入群組"}, Combo{IDC_GROUP_LIST, 16}, Label{"或新增群組"}, Edit{IDC_GROUP_NAME, 16}},
            OkCancel{}};
}
