#include "simulator/MarketCalendar.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr int kSaturday = 6;
constexpr int kWednesday = 3;
constexpr int kDaysPerWeek = 7;
constexpr int kContractWeek = 3; // the third Wednesday
constexpr int kMonthsPerYear = 12;
constexpr int kYearShift = 10000;
constexpr int kMonthShift = 100;
constexpr int kHolidaysAddedFrom = 2025;

struct MonthDay
{
    int month;
    int day;
};

// Every year: New Year's Day, Peace Memorial Day, Children's Day, Labour Day and the National Day.
constexpr std::array kFixedHolidays{MonthDay{1, 1}, MonthDay{2, 28}, MonthDay{4, 4}, MonthDay{5, 1}, MonthDay{10, 10}};
// Teachers' Day, Retrocession Day and Constitution Day, again holidays since 2025.
constexpr std::array kAddedHolidays{MonthDay{9, 28}, MonthDay{10, 25}, MonthDay{12, 25}};

// The holidays that move with the lunar calendar, and the days that make up for a fixed one on a weekend, of the
// years around the sample's, as yyyymmdd.
constexpr std::array kMovingHolidays{
    20250127, 20250128, 20250129, 20250130, 20250131, // Lunar New Year
    20250403,                                         // Tomb-Sweeping Day
    20250530,                                         // Dragon Boat Festival
    20250929,                                         // for Teachers' Day
    20251006,                                         // Mid-Autumn Festival
    20251024,                                         // for Retrocession Day
    20260216, 20260217, 20260218, 20260219, 20260220, // Lunar New Year
    20260227,                                         // for Peace Memorial Day
    20260403, 20260406,                               // Children's Day and Tomb-Sweeping Day
    20260619,                                         // Dragon Boat Festival
    20260925,                                         // Mid-Autumn Festival
    20261009,                                         // for the National Day
    20261026,                                         // for Retrocession Day
    20270204, 20270205, 20270208, 20270209, 20270210, // Lunar New Year
    20270301,                                         // for Peace Memorial Day
    20270405,                                         // Tomb-Sweeping Day
    20270609,                                         // Dragon Boat Festival
    20270915,                                         // Mid-Autumn Festival
    20271011,                                         // for the National Day
    20271224,                                         // for Constitution Day
};

bool Listed(const auto& holidays, int month, int day)
{
    return std::ranges::any_of(holidays,
                               [&](const MonthDay& holiday) { return holiday.month == month && holiday.day == day; });
}

} // namespace

bool IsTradingDay(const CTime& day)
{
    if (day.GetDayOfWeek() >= kSaturday)
        return false;
    const int date = day.GetDateNumber();
    const int year = date / kYearShift;
    const int month = date / kMonthShift % kMonthShift;
    const int dayOfMonth = date % kMonthShift;
    if (Listed(kFixedHolidays, month, dayOfMonth))
        return false;
    if (year >= kHolidaysAddedFrom && Listed(kAddedHolidays, month, dayOfMonth))
        return false;
    return std::ranges::find(kMovingHolidays, date) == std::end(kMovingHolidays);
}

CTime AddBusinessDays(CTime time, int days)
{
    const int step = days < 0 ? -1 : 1;
    for (int left = std::abs(days); left > 0;) {
        time = time.AddDays(step);
        if (IsTradingDay(time))
            --left;
    }
    return time;
}

int LastTradingDayOf(int year, int month)
{
    CTime day = *CTime::FromNumbers(year * kYearShift + month * kMonthShift + 1);
    day = day.AddDays((kWednesday - day.GetDayOfWeek() + kDaysPerWeek) % kDaysPerWeek +
                      (kContractWeek - 1) * kDaysPerWeek);
    while (!IsTradingDay(day))
        day = day.AddDays(1);
    return day.GetDateNumber();
}

int ContractMonthOn(const CTime& day, int monthsAhead)
{
    const int date = day.GetDateNumber();
    int year = date / kYearShift;
    int month = date / kMonthShift % kMonthShift;
    if (date > LastTradingDayOf(year, month))
        ++monthsAhead;
    month += monthsAhead;
    year += (month - 1) / kMonthsPerYear;
    month = (month - 1) % kMonthsPerYear + 1;
    return year * kMonthShift + month;
}
