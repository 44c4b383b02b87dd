// The ways from one screen to another.
#pragma once

#include "platform/ui/Message.h"

class CViewBase;

// Posted to the host's window, to open its trading preferences.
inline constexpr ControlId ID_HOST_TRADE_SETTINGS{9628};

struct ScreenLink
{
    int group = 0; // the host's group of screens
    int kind = 0;  // the screen within it
    CString text;  // what that screen is to look for
};

// A view that shares its frame with the linked screen has the frame switch to it, and the text is not passed on.
void FollowScreenLink(CViewBase& view, const ScreenLink& link);
