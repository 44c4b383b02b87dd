// The ways from one screen to another.
#pragma once

#include "platform/ui/Message.h"

// Posted to the host's window, to open its trading preferences.
inline constexpr ControlId ID_HOST_TRADE_SETTINGS{9628};

struct ScreenLink
{
    int group = 0; // the host's group of screens
    int kind = 0;  // the screen within it
    CString text;  // what that screen is to look for
};
