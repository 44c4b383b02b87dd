#include "simulator/MarketCalendar.h"

#include <algorithm>
#include <array>
#include <chrono>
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

// The Hong Kong exchange's holidays from Monday to Friday, as yyyymmdd; one on a Saturday or a Sunday changes nothing.
constexpr std::array kHongKongHolidays{
    20250101,                     // New Year's Day
    20250129, 20250130, 20250131, // Lunar New Year
    20250404,                     // Ching Ming Festival
    20250418, 20250421,           // Good Friday and Easter Monday
    20250501,                     // Labour Day
    20250505,                     // Buddha's Birthday
    20250701,                     // the Establishment Day
    20251001,                     // National Day
    20251007,                     // the day after the Mid-Autumn Festival
    20251029,                     // Chung Yeung Festival
    20251225, 20251226,           // Christmas
    20260101,                     // New Year's Day
    20260217, 20260218, 20260219, // Lunar New Year
    20260403, 20260406, 20260407, // Good Friday, and the days after Ching Ming and Easter Monday
    20260501,                     // Labour Day
    20260525,                     // the day after Buddha's Birthday
    20260619,                     // Tuen Ng Festival
    20260701,                     // the Establishment Day
    20261001,                     // National Day
    20261019,                     // the day after Chung Yeung Festival
    20261225,                     // Christmas
    20270101,                     // New Year's Day
    20270208, 20270209,           // Lunar New Year
    20270326, 20270329,           // Good Friday and Easter Monday
    20270405,                     // Ching Ming Festival
    20270513,                     // Buddha's Birthday
    20270609,                     // Tuen Ng Festival
    20270701,                     // the Establishment Day
    20270916,                     // the day after the Mid-Autumn Festival
    20271001,                     // National Day
    20271008,                     // Chung Yeung Festival
    20271227,                     // the first weekday after Christmas
};

bool Listed(const auto& holidays, int month, int day)
{
    return std::ranges::any_of(holidays,
                               [&](const MonthDay& holiday) { return holiday.month == month && holiday.day == day; });
}

// A day of the calendar, stepped without a time zone: the sample's replies step through hundreds of thousands.
using CalendarDay = std::chrono::sys_days;

CalendarDay CalendarDayOf(int date)
{
    return std::chrono::year_month_day(std::chrono::year(date / kYearShift),
                                       std::chrono::month(static_cast<unsigned>(date / kMonthShift % kMonthShift)),
                                       std::chrono::day(static_cast<unsigned>(date % kMonthShift)));
}

int DateNumberOf(CalendarDay day)
{
    const std::chrono::year_month_day parts(day);
    return static_cast<int>(parts.year()) * kYearShift +
           static_cast<int>(static_cast<unsigned>(parts.month())) * kMonthShift +
           static_cast<int>(static_cast<unsigned>(parts.day()));
}

bool IsTradingDate(CalendarDay day, TradingCalendar calendar)
{
    if (std::chrono::weekday(day).iso_encoding() >= kSaturday)
        return false;
    const int date = DateNumberOf(day);
    if (calendar == TradingCalendar::HongKong)
        return std::ranges::find(kHongKongHolidays, date) == std::end(kHongKongHolidays);
    const int year = date / kYearShift;
    const int month = date / kMonthShift % kMonthShift;
    const int dayOfMonth = date % kMonthShift;
    if (Listed(kFixedHolidays, month, dayOfMonth))
        return false;
    if (year >= kHolidaysAddedFrom && Listed(kAddedHolidays, month, dayOfMonth))
        return false;
    return std::ranges::find(kMovingHolidays, date) == std::end(kMovingHolidays);
}

} // namespace

bool IsTradingDay(const CTime& day, TradingCalendar calendar)
{
    return IsTradingDate(CalendarDayOf(day.GetDateNumber()), calendar);
}

CTime AddBusinessDays(CTime time, int days, TradingCalendar calendar)
{
    CalendarDay day = CalendarDayOf(time.GetDateNumber());
    // Stepping forward from a day off reaches the same days as stepping from the trading day before it.
    if (days < 0) {
        while (!IsTradingDate(day, calendar))
            day -= std::chrono::days(1);
    }
    const std::chrono::days step(days < 0 ? -1 : 1);
    for (int left = std::abs(days); left > 0;) {
        day += step;
        if (IsTradingDate(day, calendar))
            --left;
    }
    // The day found keeps the time of day.
    return *CTime::FromNumbers(DateNumberOf(day), time.GetTimeNumber());
}

CTime TradingDayOnOrBefore(CTime time, TradingCalendar calendar)
{
    CalendarDay day = CalendarDayOf(time.GetDateNumber());
    while (!IsTradingDate(day, calendar))
        day -= std::chrono::days(1);
    return *CTime::FromNumbers(DateNumberOf(day), time.GetTimeNumber());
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
