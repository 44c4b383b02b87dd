// A point in time, to the second, read and written in the local time zone.
#pragma once

#include "platform/base/Types.h"

#include <compare>
#include <optional>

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

    // With the conversions of strftime: "%Y/%m/%d %H:%M:%S".
    CString Format(const char* format) const;

    auto operator<=>(const CTime&) const = default;

private:
    std::int64_t m_seconds = 0;
};

namespace CTimeUtil {

// Now, that many months ago; nothing for a negative count.
std::optional<CTime> CalcMonthAgo(int months);

} // namespace CTimeUtil
