// The trading library's message box: a notice under the caption that the caller names, such as the application's
// title, for the screens that trade.
#pragma once

#include "platform/ui/StandardDialogs.h"

// The kinds of box that the trading screens ask for.
enum class TradeMessageKind
{
    Notice = 1,  // what happened, or what is missing
    Warning = 3, // a setting that keeps the order from being made
};

DialogResult TradeMessageBox(CWnd* owner, const CString& text, const CString& caption,
                             TradeMessageKind kind = TradeMessageKind::Notice);
