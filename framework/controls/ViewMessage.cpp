#include "framework/controls/ViewMessage.h"

#include "platform/base/StringTable.h"

DialogResult ShowViewMessage(CWnd* owner, const CString& text, MessageIcon icon, MessageButtons buttons)
{
    return qvShowMessageStr(owner, text, buttons, icon == MessageIcon::None ? MessageIcon::Exclamation : icon);
}

DialogResult ShowViewMessageId(CWnd* owner, UINT stringId, MessageIcon icon, MessageButtons buttons)
{
    return ShowViewMessage(owner, LoadStringById(stringId), icon, buttons);
}
