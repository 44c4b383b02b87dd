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
    const std::tuple<int, int, int> kMoves[] = {
        {20261229, -1, 20261228}, {20261229, -2, 20261224}, {20261229, -5, 20261221}, {20261224, 1, 20261228},
        {20261231, 1, 20270104},  {20260105, -2, 20251231}, {20261229, 0, 20261229},
    };
    for (const auto& [from, days, to] : kMoves)
        EXPECT_EQ(AddBusinessDays(Day(from), days).GetDateNumber(), to) << from << " " << days;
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
