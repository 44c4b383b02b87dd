// The library's start-up and its log.
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Log.h"

// Lives from the loading of the library to its unloading.
CQvLogMgr* GetLogMgr();

// The host calls this once, before it creates views. It opens the log in qvTradeView/Log under the user's
// state folder ($XDG_STATE_HOME, by default ~/.local/state).
extern "C" QV_EXPORT void qvTradeViewInit();

// As qvTradeViewInit, with the log in that folder: for a run that must leave no file behind.
QV_EXPORT void OpenLibraryLog(const CString& folder);
