// The warrant panes tell the trader through the trading library's box, under the application's title.
#pragma once

#include "platform/trade/TradeMessageBox.h"

DialogResult TellTrader(CWnd* pane, const CString& text, TradeMessageKind kind = TradeMessageKind::Notice);
DialogResult TellTraderId(CWnd* pane, UINT stringId, TradeMessageKind kind = TradeMessageKind::Notice);
