/*
 * Both forms end in the same box: the id form loads its text and hands it to the text form, which
 * adds the title.
 */
#include "views/warrant_common/PaneMessages.h"

#include "platform/base/StringTable.h"
#include "resources/warrant_common/Strings.h"

DialogResult TellTrader(CWnd* pane, const CString& text, TradeMessageKind kind)
{
    return TradeMessageBox(pane, text, LoadStringById(IDS_APP_TITLE), kind);
}

DialogResult TellTraderId(CWnd* pane, UINT stringId, TradeMessageKind kind)
{
    return TellTrader(pane, LoadStringById(stringId), kind);
}
