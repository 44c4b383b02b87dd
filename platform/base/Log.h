// The log: a file per day, and the manager through which lines are written to it.
#pragma once

#include "platform/base/Types.h"

#include <memory>

namespace spdlog {
class logger;
}

class CQVLog
{
public:
    // Lines go to folder/<category><name>_<date>.log. A folder that cannot be written is reported on standard
    // error, and the lines are dropped.
    void storage(const CString& folder, const CString& category, const CString& name, bool flushEachLine,
                 bool truncate);
    void Write(const CString& line);

private:
    std::shared_ptr<spdlog::logger> m_logger;
};

// Lines written before Init are dropped. No text is ever used as a format.
class CQvLogMgr
{
public:
    void Init(CQVLog* log) { m_log = log; }
    void WriteLog(const CString& source, const CString& tag, const CString& text);
    void WriteProcStart(const CString& procedure);
    void WriteProcEnd(const CString& procedure);

private:
    void Write(const CString& line);

    CQVLog* m_log = nullptr;
};
