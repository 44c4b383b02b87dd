#include "framework/Library.h"

#include "platform/base/Files.h"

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
    OpenLibraryLog(JoinPath(ModuleFolder(&g_log), "Log"));
}

void OpenLibraryLog(const CString& folder)
{
    constexpr bool kFlushEachLine = true;
    constexpr bool kTruncate = false;
    g_log.storage(folder, "TS", "Qv", kFlushEachLine, kTruncate);
    g_logManager.Init(&g_log);
}
