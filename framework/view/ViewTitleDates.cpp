// CViewTitleBase: the from and to dates of a query.
#include "framework/controls/ViewMessage.h"
#include "framework/query/DateChecks.h"
#include "framework/view/ViewTitleBase.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "resources/common/Strings.h"

// Limits the two date pickers and checks what the user chose before a query goes out. CheckDates
// tests the order of the dates first, then on request how far back they reach and how long they
// span; the limits in months come from the configuration. A failed test is told through SayOfQuery
// and holds the query back.
void CViewTitleBase::SetDateRanges()
{
    const std::optional<CTime> earliest = CTimeUtil::CalcMonthAgo(GetConfigInt(ConfigKey::MonthsBack));
    if (!earliest)
        return;
    const CTime latest = Clock::Now().AddDays(m_traits.datesEndYesterday ? -1 : 0);
    m_dateFrom.SetRange(*earliest, latest);
    m_dateTo.SetRange(*earliest, latest);
}

int CViewTitleBase::GetQueryDateInt(const CDateTimeCtrl& picker)
{
    return picker.IsWindow() ? picker.GetTime().GetDateNumber() : 0;
}

bool CViewTitleBase::CheckQueryDates(bool checkRange, bool checkSpan)
{
    // With neither check asked for this is false even for dates in order; PrepareQuery calls
    // CheckDates itself when only the order matters.
    return CheckDates("CheckQueryDate2", checkRange, checkSpan) && (checkRange || checkSpan);
}

bool CViewTitleBase::CheckDates(const CString& logTag, bool checkRange, bool checkSpan)
{
    // A form without both pickers fails with no message.
    if (!m_dateFrom.IsWindow() || !m_dateTo.IsWindow())
        return false;
    const CTime from = m_dateFrom.GetTime();
    const CTime to = m_dateTo.GetTime();
    if (!IsDateOrderValid(from, to, logTag)) {
        SayOfQuery(LoadStringById(IDS_MSG_BAD_DATE_RANGE), MessageIcon::Error);
        return false;
    }
    // The first failure ends the chain, so the user gets one message at most.
    return (!checkRange || CheckTimeRange(from)) && (!checkSpan || CheckDateSpan(from, to));
}

bool CViewTitleBase::CheckTimeRange(CTime from)
{
    if (IsWithinMonthsBack(from, GetConfigInt(ConfigKey::MonthsBack)))
        return true;
    SayOfQuery(LoadStringById(IDS_MSG_BAD_DATE_RANGE), MessageIcon::Error);
    return false;
}

bool CViewTitleBase::CheckDateSpan(CTime from, CTime to)
{
    const int months = GetConfigInt(ConfigKey::MaxSpanMonths);
    // Without a configured limit a span of any length passes.
    if (months == kNotConfigured || IsWithinSpan(from, to, months))
        return true;
    SayOfQuery(Format(LoadStringById(IDS_MSG_DATE_SPAN_TOO_LONG), months), MessageIcon::Error);
    return false;
}
