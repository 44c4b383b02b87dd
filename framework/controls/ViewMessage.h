// The message box of every view and dialog.
#pragma once

#include "platform/ui/StandardDialogs.h"

// A box without an icon gets the exclamation mark.
DialogResult ShowViewMessage(CWnd* owner, const CString& text, MessageIcon icon = MessageIcon::None,
                             MessageButtons buttons = MessageButtons::Ok);
DialogResult ShowViewMessageId(CWnd* owner, UINT stringId, MessageIcon icon = MessageIcon::None,
                               MessageButtons buttons = MessageButtons::Ok);
