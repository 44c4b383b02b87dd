// Following a link from a view to another screen.
#pragma once

#include "framework/host/ScreenLink.h"

class CViewBase;

// A view that shares its frame with the linked screen has the frame switch to it, and the text is not passed on.
void FollowScreenLink(CViewBase& view, const ScreenLink& link);
