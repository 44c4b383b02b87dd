#include "framework/Library.h"

#include "platform/base/Files.h"
#include "platform/trade/DealMgr.h"

namespace {

CQVLog g_log;
CQvLogMgr g_logManager;

} // namespace

CQvLogMgr* GetLogMgr()
{
    return &g_logManager;
}

void qvTradeViewInit()
{
    // A system install cannot write beside the library, so the log goes to the user's own state folder.
    OpenLibraryLog(JoinPath(UserStateFolder(), "qvTradeView/Log"));
}

void OpenLibraryLog(const CString& folder)
{
    constexpr bool kFlushEachLine = true;
    constexpr bool kTruncate = false;
    g_log.storage(folder, "TS", "Qv", kFlushEachLine, kTruncate);
    g_logManager.Init(&g_log);
    DealMgr()->SetLog(&g_logManager);
}
