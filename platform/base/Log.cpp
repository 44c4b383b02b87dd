/*
 * Joins each line's parts into one string and passes it to a daily spdlog file, dropping it when
 * the manager has no log or the log has no open file.
 */
#include "platform/base/Log.h"

#include "platform/base/Files.h"

#include <algorithm>
#include <iostream>
#include <spdlog/logger.h>
#include <spdlog/sinks/daily_file_sink.h>

void CQVLog::storage(const CString& folder, const CString& category, const CString& name, bool flushEachLine,
                     bool truncate)
{
    // Dropped first, so that when the new file cannot be opened, Write finds no logger rather than
    // the earlier one.
    m_logger.reset();
    try {
        const CString path = JoinPath(folder, category + name + ".log");
        // The zeros are the hour and minute of the change to a new file: midnight. The _st sink
        // takes no lock, so writers must not overlap.
        m_logger = std::make_shared<spdlog::logger>(
            name, std::make_shared<spdlog::sinks::daily_file_sink_st>(path, 0, 0, truncate));
        m_logger->set_pattern("%H:%M:%S.%e %v");
        // Write logs at info, so that level flushes after each line; off leaves lines buffered.
        m_logger->flush_on(flushEachLine ? spdlog::level::info : spdlog::level::off);
    } catch (const spdlog::spdlog_ex& error) {
        std::cerr << "no log is kept: " << error.what() << '\n';
    }
}

void CQVLog::Write(const CString& line)
{
    if (!m_logger)
        return;
    // A server's text must not be able to forge a line of its own.
    CString flat = line;
    std::ranges::replace_if(
        flat, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // Passed as a view, the line is the message itself, so a "{}" in it stays as written.
    m_logger->log(spdlog::level::info, spdlog::string_view_t(flat));
}

void CQvLogMgr::WriteLog(const CString& source, const CString& tag, const CString& text)
{
    Write("[" + source + "][" + tag + "] " + text);
}

void CQvLogMgr::WriteProcStart(const CString& procedure)
{
    Write(">>> " + procedure);
}

void CQvLogMgr::WriteProcEnd(const CString& procedure)
{
    Write("<<< " + procedure);
}

void CQvLogMgr::Write(const CString& line)
{
    if (m_log)
        m_log->Write(line);
}
