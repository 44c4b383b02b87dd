/*
 * Converts between seconds since 1970 and calendar numbers or text in the system's local zone.
 * Numbers and text are taken from the parts that LocalTime fills, while steps by days or months go
 * through QDateTime, so that they follow the calendar across a change of summer time instead of
 * adding fixed seconds.
 */
#include "platform/base/Time.h"

#include "platform/base/Clock.h"
#include "platform/base/Format.h"

#include <QDateTime>
#include <ctime>

namespace {

std::tm LocalTime(std::time_t seconds)
{
    std::tm parts{};
    // localtime_r fails when the year does not fit its field; zeroed parts keep the callers from
    // reading half-filled ones.
    if (!localtime_r(&seconds, &parts))
        parts = {};
    return parts;
}

} // namespace

std::optional<CTime> CTime::FromNumbers(int date, int time)
{
    constexpr int kLastYear = 9999;
    const int year = date / 10000;
    const int month = date / 100 % 100;
    // 20260105 splits into 2026, 1 and 5. A date of 0 has month 0 and is refused here, as is a
    // time of 240000.
    if (year > kLastYear || !QDate::isValid(year, month, date % 100) ||
        !QTime::isValid(time / 10000, time / 100 % 100, time % 100))
        return std::nullopt;
    std::tm parts{.tm_sec = time % 100,
                  .tm_min = time / 100 % 100,
                  .tm_hour = time / 10000,
                  .tm_mday = date % 100,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900};
    // Not timelocal, which looks at the zone's file again for every row of a reply. The offset is asked for twice
    // because summer time may begin or end between the first guess and the moment itself.
    const std::time_t asUtc = timegm(&parts);
    // At UTC+8, 09:30 is first taken as 09:30 UTC; eight hours less gives 01:30 UTC, the moment
    // meant.
    const std::time_t guess = asUtc - LocalTime(asUtc).tm_gmtoff;
    return CTime(asUtc - LocalTime(guess).tm_gmtoff);
}

int CTime::GetDateNumber() const
{
    const std::tm parts = LocalTime(m_seconds);
    return static_cast<int>((parts.tm_year + 1900LL) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday);
}

int CTime::GetTimeNumber() const
{
    const std::tm parts = LocalTime(m_seconds);
    return parts.tm_hour * 10000 + parts.tm_min * 100 + parts.tm_sec;
}

int CTime::GetDayOfWeek() const
{
    return QDateTime::fromSecsSinceEpoch(m_seconds).date().dayOfWeek();
}

CTime CTime::AddDays(int days) const
{
    return CTime(QDateTime::fromSecsSinceEpoch(m_seconds).addDays(days).toSecsSinceEpoch());
}

CTime CTime::AddMonths(int months) const
{
    return CTime(QDateTime::fromSecsSinceEpoch(m_seconds).addMonths(months).toSecsSinceEpoch());
}

CString CTime::Text(TimeWriting writing) const
{
    switch (writing) {
    case TimeWriting::Day:
        return Format("%Y/%m/%d");
    case TimeWriting::TimeOfDay:
        return Format("%H:%M:%S");
    case TimeWriting::DashedDayAndTime:
        return Format("%Y-%m-%d %H:%M:%S");
    case TimeWriting::Digits:
        return Format("%Y%m%d %H%M%S");
    case TimeWriting::DayAndTime:
        break;
    }
    // DayAndTime leaves the switch to end here, so a value outside the enumerators is also written
    // in full.
    return Format("%Y/%m/%d %H:%M:%S");
}

CString CDay::Text() const
{
    return IsSet() ? ::Format("%04d/%02d/%02d", GetYear(), GetMonth(), GetDayOfMonth()) : CString();
}

CString TimeOfDayText(int time)
{
    constexpr int kHourStep = 10000;
    constexpr int kMinuteStep = 100;
    // Before ten the number has five digits: 93005 gives 9, then 930 % 100 = 30, then 5, padded to
    // 09:30:05.
    return ::Format("%02d:%02d:%02d", time / kHourStep, time / kMinuteStep % kMinuteStep, time % kMinuteStep);
}

CString CTime::Format(const char* format) const
{
    const std::tm parts = LocalTime(m_seconds);
    char text[128];
    // strftime returns 0 when the result and its terminator do not fit the buffer, so a pattern
    // that writes too much gives an empty text and not a cut one.
    return CString(text, std::strftime(text, sizeof text, format, &parts));
}

std::optional<CTime> CTimeUtil::CalcMonthAgo(int months)
{
    if (months < 0)
        return std::nullopt;
    return Clock::Now().AddMonths(-months);
}
