#include "simulator/MarketCalendar.h"

#include <gtest/gtest.h>

namespace {

CTime Day(int date)
{
    return *CTime::FromNumbers(date);
}

TEST(MarketCalendar, WeekendsAndHolidaysAreNoTradingDays)
{
    const std::pair<int, bool> kDays[] = {
        {20261224, true},  {20261225, false}, // Constitution Day, a holiday again since 2025
        {20241225, true},  {20261226, false}, {20261228, true},  {20260101, false},
        {20260102, true},  {20260228, false}, {20261009, false}, {20261010, false},
        {20250928, false}, {20260217, false}, {20270915, false}, {20270916, true},
    };
    for (const auto& [date, trading] : kDays)
        EXPECT_EQ(IsTradingDay(Day(date)), trading) << date;
}

TEST(MarketCalendar, BusinessDaysSkipHolidays)
{
    // A day off counts as the trading day before it, whichever way the step goes.
    const std::tuple<int, int, int> kMoves[] = {
        {20261229, -1, 20261228}, {20261229, -2, 20261224}, {20261229, -5, 20261221}, {20261224, 1, 20261228},
        {20261231, 1, 20270104},  {20260105, -2, 20251231}, {20261229, 0, 20261229},  {20261226, -1, 20261223},
        {20261227, -1, 20261223}, {20261225, -1, 20261223},                           // weekend and holiday, back
        {20261226, 1, 20261228},  {20261225, 1, 20261228},  {20261225, 2, 20261229},  // and forward
        {20260103, -1, 20251231}, {20260101, 1, 20260102},  {20261010, -1, 20261007}, // holiday then weekend
    };
    for (const auto& [from, days, to] : kMoves)
        EXPECT_EQ(AddBusinessDays(Day(from), days).GetDateNumber(), to) << from << " " << days;
    // The time of day stays as it was.
    const CTime morning = *CTime::FromNumbers(20261225, 93015);
    EXPECT_EQ(AddBusinessDays(morning, -1).GetTime(), CTime::FromNumbers(20261223, 93015)->GetTime());
    EXPECT_EQ(AddBusinessDays(morning, 2).GetTime(), CTime::FromNumbers(20261229, 93015)->GetTime());
}

// Hong Kong's trades settle by its own holidays: Easter and the day after Christmas, but not Taiwan's.
TEST(MarketCalendar, HongKongCountsItsOwnHolidays)
{
    const std::tuple<int, int, int, int> kMoves[] = {
        // from, days, in Hong Kong, in Taiwan
        {20261224, 2, 20261229, 20261229}, // Christmas in both
        {20251224, 2, 20251230, 20251229}, // the day after Christmas, only Hong Kong's
        {20260402, 2, 20260409, 20260408}, // Good Friday, Easter Monday and Ching Ming; Taiwan's two days
        {20260402, 1, 20260408, 20260407},  {20261008, 2, 20261012, 20261013}, // Taiwan's National Day, not Hong Kong's
        {20270205, 1, 20270210, 20270211},                                     // the Lunar New Year of each
        {20261228, -2, 20261223, 20261223}, {20261229, -1, 20261228, 20261228},
        {20270102, -1, 20261230, 20261230}, // a Saturday after New Year's Day, back
    };
    for (const auto& [from, days, hongKong, taiwan] : kMoves) {
        EXPECT_EQ(AddBusinessDays(Day(from), days, TradingCalendar::HongKong).GetDateNumber(), hongKong)
            << from << " " << days;
        EXPECT_EQ(AddBusinessDays(Day(from), days).GetDateNumber(), taiwan) << from << " " << days;
    }
    EXPECT_FALSE(IsTradingDay(Day(20251226), TradingCalendar::HongKong));
    EXPECT_TRUE(IsTradingDay(Day(20251226)));
    EXPECT_TRUE(IsTradingDay(Day(20261009), TradingCalendar::HongKong));
    EXPECT_FALSE(IsTradingDay(Day(20261009)));
}

// A day off gives the trading day before it, by each market's own holidays; a trading day stays.
TEST(MarketCalendar, ADayOffGivesTheTradingDayBeforeIt)
{
    const std::tuple<int, int, int> kDays[] = {
        // day, in Hong Kong, in Taiwan
        {20270130, 20270129, 20270129}, // a Saturday
        {20270131, 20270129, 20270129}, // a Sunday
        {20251226, 20251224, 20251226}, // the day after Christmas, Hong Kong's only, after Christmas in both
        {20270210, 20270210, 20270203}, // Taiwan's Lunar New Year runs a day longer
        {20270329, 20270325, 20270329}, // Easter Monday after Good Friday
        {20261229, 20261229, 20261229},
    };
    for (const auto& [day, hongKong, taiwan] : kDays) {
        EXPECT_EQ(TradingDayOnOrBefore(Day(day), TradingCalendar::HongKong).GetDateNumber(), hongKong) << day;
        EXPECT_EQ(TradingDayOnOrBefore(Day(day)).GetDateNumber(), taiwan) << day;
    }
}

TEST(MarketCalendar, ContractsStopOnTheThirdWednesday)
{
    EXPECT_EQ(LastTradingDayOf(2026, 12), 20261216);
    EXPECT_EQ(LastTradingDayOf(2027, 1), 20270120);
    EXPECT_EQ(LastTradingDayOf(2027, 9), 20270916); // the third Wednesday is the Mid-Autumn Festival

    const std::tuple<int, int, int> kMonths[] = {
        {20261216, 0, 202612}, {20261217, 0, 202701}, {20261229, 0, 202701},
        {20261229, 1, 202702}, {20261201, 1, 202701}, {20261130, 0, 202612},
    };
    for (const auto& [date, ahead, month] : kMonths)
        EXPECT_EQ(ContractMonthOn(Day(date), ahead), month) << date << " " << ahead;
}

} // namespace
