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
    once->StartOnce(1500, [&] {
        once.reset();
        stopped.Stop();
        note();
    });

    Clock::Advance(2999);
    EXPECT_THAT(fired, testing::ElementsAre(1000, 1500, 2000));
    EXPECT_EQ(Clock::Now().GetTimeNumber(), 90000);
}

TEST(Time, FollowsTheCalendar)
{
    EXPECT_FALSE(CTime::FromNumbers(20260229));
    EXPECT_FALSE(CTime::FromNumbers(20260105, 240000));
    const CTime time = *CTime::FromNumbers(20240331, 133000);
    EXPECT_EQ(time.GetDayOfWeek(), 7);
    EXPECT_EQ(time.AddMonths(-1).Format("%Y/%m/%d %H:%M"), "2024/02/29 13:30");
    EXPECT_EQ(time.AddDays(1).GetDateNumber(), 20240401);
}

} // namespace
