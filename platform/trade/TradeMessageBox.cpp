/*
 * Shows a box with just an OK button; Warning gets the exclamation icon, any other kind the
 * information icon.
 */
#include "platform/trade/TradeMessageBox.h"

DialogResult TradeMessageBox(CWnd* owner, const CString& text, const CString& caption, TradeMessageKind kind)
{
    const MessageIcon icon = kind == TradeMessageKind::Warning ? MessageIcon::Exclamation : MessageIcon::Information;
    return qvShowMessageStr(owner, text, MessageButtons::Ok, icon, caption);
}
