#include "framework/query/DateChecks.h"

#include "framework/Library.h"
#include "platform/base/Format.h"

namespace {

void LogDates(const CString& tag, CTime first, CTime second)
{
    constexpr TimeWriting kWriting = TimeWriting::DashedDayAndTime;
    GetLogMgr()->WriteLog("CViewTitleBase", tag,
                          Format("[%d][%s][%d][%s]", first.GetDateNumber(), first.Text(kWriting),
                                 second.GetDateNumber(), second.Text(kWriting)));
}

} // namespace

bool IsDateOrderValid(CTime from, CTime to, const CString& logTag)
{
    if (from <= to)
        return true;
    LogDates(logTag, from, to);
    return from.GetDateNumber() <= to.GetDateNumber();
}

bool IsWithinMonthsBack(CTime from, int months)
{
    const std::optional<CTime> earliest = CTimeUtil::CalcMonthAgo(months);
    if (!earliest || from > *earliest)
        return true;
    LogDates("CheckTimeRange", from, *earliest);
    return from.GetDateNumber() >= earliest->GetDateNumber();
}

bool IsWithinSpan(CTime from, CTime to, int months)
{
    constexpr std::int64_t kDaysPerMonth = 30;
    return to.GetTime() - from.GetTime() <= months * kDaysPerMonth * CTime::kSecondsPerDay;
}
