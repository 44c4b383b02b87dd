// Two other ways to show a reply, for the screens to be compared with. Like a screen, each has its window open before
// the reply arrives.
#pragma once

#include "bench/Measuring.h"

// The least that can be done: every field as a string, behind a bare table view.
Cost ShowAsFloor(const CString& reply, int rows);

// What many trading front ends do: an item for every field, in a table widget.
Cost ShowAsItems(const CString& reply, int rows);
