// A point in time, to the second, read and written in the local time zone; a trading day; and the few ways that the
// screens, the replies and the logs write them, each spelt once.
#pragma once

#include "platform/base/Types.h"

#include <compare>
#include <optional>

// How a moment or a day is written.
enum class TimeWriting
{
    Day,              // 2026/01/05, as every screen shows a day
    DayAndTime,       // 2026/01/05 09:30:05
    TimeOfDay,        // 09:30:05
    DashedDayAndTime, // 2026-01-05 09:30:05, as the log notes a moment
    Digits,           // 20260105 093005, as the trade server stamps its replies
};

// The day as a date picker shows it, in Qt's notation: the same text as TimeWriting::Day.
inline constexpr const char* kDayPickerPattern = "yyyy/MM/dd";

class CTime
{
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;

    // The unset time.
    constexpr CTime() = default;
    constexpr explicit CTime(std::int64_t secondsSince1970) : m_seconds(secondsSince1970) {}

    // From yyyymmdd and hhmmss; nothing when they name no date or time of day.
    static std::optional<CTime> FromNumbers(int date, int time = 0);

    bool IsSet() const { return m_seconds != 0; }
    std::int64_t GetTime() const { return m_seconds; }
    int GetDateNumber() const; // yyyymmdd
    int GetTimeNumber() const; // hhmmss
    int GetDayOfWeek() const;  // 1 is Monday, 7 Sunday

    CTime AddDays(int days) const;
    // Keeps the day of the month, or takes the last day of a shorter month.
    CTime AddMonths(int months) const;

    // Written that way.
    CString Text(TimeWriting writing = TimeWriting::DayAndTime) const;
    // With the conversions of strftime, for a pattern that comes from data; a screen writes by TimeWriting.
    CString Format(const char* format) const;

    auto operator<=>(const CTime&) const = default;

private:
    std::int64_t m_seconds = 0;
};

// A trading day, as the number yyyymmdd that replies and requests carry it; 0 is no day.
class CDay
{
public:
    constexpr CDay() = default;
    constexpr explicit CDay(int number) : m_number(number) {}
    // The day of a moment; no day for the unset time.
    static CDay Of(CTime time) { return CDay(time.IsSet() ? time.GetDateNumber() : 0); }

    constexpr bool IsSet() const { return m_number != 0; }
    constexpr int GetNumber() const { return m_number; }
    constexpr int GetYear() const { return m_number / kYearStep; }
    constexpr int GetMonth() const { return m_number / kMonthStep % kMonthStep; }
    constexpr int GetDayOfMonth() const { return m_number % kMonthStep; }

    // As every screen shows a day, 2026/01/05; empty for no day.
    CString Text() const;

    auto operator<=>(const CDay&) const = default;

private:
    static constexpr int kYearStep = 10000;
    static constexpr int kMonthStep = 100;
    int m_number = 0;
};

// A time of day hhmmss, as a screen shows it: 09:30:05.
CString TimeOfDayText(int time);

namespace CTimeUtil {

// Now, that many months ago; nothing for a negative count.
std::optional<CTime> CalcMonthAgo(int months);

} // namespace CTimeUtil
