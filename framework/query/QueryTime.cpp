/*
 * Words the caption for a query time, from the server's text or else the local clock.
 */
#include "framework/query/QueryTime.h"

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "resources/common/Strings.h"

namespace {

// "YYYYMMDD hhmmss" becomes "YYYY/MM/DD hh:mm:ss".
CString PunctuateServerTime(CString text)
{
    // Each position counts the marks already put in, so the order matters: 20260318 is 2026/0318
    // when 7 is used. A text of the date alone gets no colons.
    constexpr std::pair<size_t, char> kMarks[] = {{4, '/'}, {7, '/'}, {13, ':'}, {16, ':'}};
    for (const auto& [position, mark] : kMarks) {
        if (position < text.size())
            text.insert(position, 1, mark);
    }
    return text;
}

} // namespace

CString FormatQueryTime(const CString& serverTime)
{
    const CString time =
        serverTime.empty() ? Clock::Now().Text(TimeWriting::DayAndTime) : PunctuateServerTime(serverTime);
    return Format("%s [%s]", LoadStringById(IDS_QUERY_TIME_CAPTION), time);
}
