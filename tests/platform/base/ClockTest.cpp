/*
 * Checks the clock and its timers on frozen time, then calendar arithmetic and the written forms
 * of moments and days. Freezing makes the results independent of the machine's time; the timers
 * fire only as the test advances it.
 */
#include "platform/base/Clock.h"

#include <gmock/gmock.h>

namespace {

TEST(Clock, FiresTimersInOrderAtTheirOwnTime)
{
    Clock::Freeze(*CTime::FromNumbers(20260105, 85958));
    const std::int64_t start = Clock::NowMilliseconds();
    std::vector<std::int64_t> fired;
    const auto note = [&] { fired.push_back(Clock::NowMilliseconds() - start); };
    CTimer repeating, stopped;
    auto once = std::make_unique<CTimer>();
    repeating.StartRepeating(1000, note);
    stopped.StartOnce(1600, note);
    // The callback destroys its own timer and goes on using its captures. It also stops the timer
    // due at 1600, which therefore never notes a time.
    once->StartOnce(1500, [&] {
        once.reset();
        stopped.Stop();
        note();
    });

    // One millisecond short of the third repeat at 3000. From 08:59:58 this reaches 09:00:00.999,
    // which reads as 90000.
    Clock::Advance(2999);
    EXPECT_THAT(fired, testing::ElementsAre(1000, 1500, 2000));
    EXPECT_EQ(Clock::Now().GetTimeNumber(), 90000);
}

TEST(Time, FollowsTheCalendar)
{
    // 2026 is no leap year, and the last valid time is 235959.
    EXPECT_FALSE(CTime::FromNumbers(20260229));
    EXPECT_FALSE(CTime::FromNumbers(20260105, 240000));
    const CTime time = *CTime::FromNumbers(20240331, 133000);
    EXPECT_EQ(time.GetDayOfWeek(), 7);
    // February 2024 has no 31st, so the day falls back to the 29th while the time stays.
    EXPECT_EQ(time.AddMonths(-1).Format("%Y/%m/%d %H:%M"), "2024/02/29 13:30");
    EXPECT_EQ(time.AddDays(1).GetDateNumber(), 20240401);
}

// Each writing of a moment and of a day, on a morning hour and a month and day of one digit, so that every zero that
// pads a part shows.
TEST(Time, WritesAMomentAndADayEachWayTheScreensDo)
{
    const CTime time = *CTime::FromNumbers(20260105, 93005);
    const std::pair<TimeWriting, const char*> kWritings[] = {
        {TimeWriting::Day, "2026/01/05"},         {TimeWriting::DayAndTime, "2026/01/05 09:30:05"},
        {TimeWriting::TimeOfDay, "09:30:05"},     {TimeWriting::DashedDayAndTime, "2026-01-05 09:30:05"},
        {TimeWriting::Digits, "20260105 093005"},
    };
    for (const auto& [writing, text] : kWritings)
        EXPECT_EQ(time.Text(writing), text);
    EXPECT_EQ(time.Text(), "2026/01/05 09:30:05");

    EXPECT_EQ(CDay(20260105).Text(), "2026/01/05");
    EXPECT_EQ(CDay::Of(time), CDay(20260105));
    EXPECT_EQ(CDay().Text(), "");
    // An empty time gives an unset day, whose text is empty.
    EXPECT_FALSE(CDay::Of(CTime()).IsSet());
    EXPECT_EQ(TimeOfDayText(93005), "09:30:05");
    const CDay day(20261231);
    EXPECT_EQ(std::tuple(day.GetYear(), day.GetMonth(), day.GetDayOfMonth()), std::tuple(2026, 12, 31));
}

} // namespace
