// The dialog that adds the symbols a screen hands over to one of the user's symbol groups, chosen or new.
#pragma once

#include "platform/base/Types.h"

class CWnd;

// Asks for the group, then adds to it the symbols of `symbols` (separated by ",") that it lacks; the margin quota
// screen and every other reader of the watch lists see them at once. A text without symbols opens nothing. True when
// symbols were added.
bool DoGroupSymbolAdd(CWnd* parent, const CString& symbols);
