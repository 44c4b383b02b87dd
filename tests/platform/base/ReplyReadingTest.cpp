#include "platform/base/ReplyReading.h"
#include "platform/base/Numbers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Whether reading the text that way, inside a reading, finds it sound.
bool ReadsSoundly(const std::function<void()>& read)
{
    const CReplyReading reading;
    read();
    return reading.IsSound();
}

TEST(ReplyReading, ANumberThatNoReplyHoldsMakesItUnreadable)
{
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] { ToInt64("-9223372036854775808"); }, false},
        {[] { ToInt64("-999999999999999"); }, true},
        {[] { ToInt64("99999999999999999999"); }, false},
        {[] { ToInt64("-99999999999999999999"); }, false},
        {[] { ToInt("2147483647"); }, true},
        {[] { ToInt("2147483648"); }, false},
        {[] { ToInt("-2147483649"); }, false},
        {[] { ToDouble("-999999999999999.9"); }, true},
        {[] { ToDouble("1e15"); }, false},
        {[] { ToDouble("-1e308"); }, false},
        {[] { ToDouble("1e999"); }, false},
        {[] { ToDouble("NaN"); }, false},
        {[] { ToDouble("inf"); }, false},
        // A field left empty has no value; a text read as a figure that holds none is damage.
        {[] { ToDouble(""); }, true},
        {[] { ToDouble(" -- "); }, true},
        {[] { ToInt("1,234"); }, true},
        {[] { ToInt("B"); }, false},
        {[] { ToInt("12abc"); }, false},
        {[] { ToDouble("0x10"); }, false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(ReadsSoundly(cases[index].first), cases[index].second) << index;
}

TEST(ReplyReading, AFieldOfAKindMustHoldIt)
{
    using enum ReplyFieldKind;
    const std::tuple<ReplyFieldKind, const char*, bool> cases[] = {
        {Quantity, "", true},
        {Quantity, " -999,999,999,999,999 ", true},
        {Quantity, "+12", true},
        {Quantity, "1,201", true},
        {Quantity, "1201abc", false},
        {Quantity, "9223372036854775807", false},
        {Quantity, "99999999999999999999", false},
        {Quantity, "abc", false},
        {Figure, "-12.5", true},
        {Figure, "999999999999999", true},
        {Figure, "1000000000000000", false},
        {Figure, "NaN", false},
        {Figure, "1e308", false},
        {Figure, "-inf", false},
        {Date, "20240229", true},
        {Date, "0", true},
        {Date, "--", true},
        {Figure, "-", true},
        {Date, "20230229", false},
        {Date, "99999999", false},
        {Date, "2024/02/29", true},
        {Date, "2026-1-5", true},
        {Date, "2023/02/29", false},
        {Date, "2024/02", false},
        {Date, "2024/02/29/1", false},
        {Date, "9999/99/99", false},
        {Date, "2024/02/2x", false},
        {Date, "202402290", false},
        {Month, "202603", true},
        {Month, "2026/03", true},
        {Month, "202603W2", true},
        {Month, "202603WW", false},
        {Month, "202613", false},
        {Month, "1e308", false},
        {Month, "2026031", false},
        {Text, "NaN", true},
    };
    for (const auto& [kind, text, sound] : cases)
        EXPECT_EQ(ReadsSoundly([kind, text] { CheckReplyField(kind, text); }), sound) << text;
}

TEST(ReplyReading, OnlyAReplyBeingReadIsMarkedAndTheFirstFlawIsKept)
{
    EXPECT_EQ(ToDouble("NaN"), 0) << "outside a reading a number still has its value";
    const CReplyReading outer;
    ToInt64("99999999999999999999");
    {
        const CReplyReading inner;
        ToDouble("1e308");
        EXPECT_NE(inner.GetFlaw().find("1e308"), CString::npos);
    }
    ToDouble("NaN");
    EXPECT_NE(outer.GetFlaw().find("99999999999999999999"), CString::npos) << outer.GetFlaw();
    EXPECT_EQ(outer.GetFlaw().find("1e308"), CString::npos) << "an inner reading keeps its flaw to itself";
}

// A date field is read as the day it names, however it is written; a text that names no day is damage.
TEST(ReplyReading, ADateFieldIsReadAsItsDay)
{
    const std::tuple<const char*, int, bool> cases[] = {
        {"20260312", 20260312, true},
        {" 2026/03/12 ", 20260312, true},
        {"2026-3-5", 20260305, true},
        {"", 0, true},
        {"--", 0, true},
        {"0", 0, true},
        {"20260230", 0, false},
        {"2026/03/1x", 0, false},
        {"202603", 0, false},
    };
    for (const auto& [text, day, sound] : cases) {
        int read = -1;
        EXPECT_EQ(ReadsSoundly([&, text = text] { read = ReadReplyDate(text); }), sound) << text;
        EXPECT_EQ(read, day) << text;
    }
    // Shown, a day is always yyyy/mm/dd, and what names none stays as it came.
    const std::pair<const char*, const char*> shown[] = {
        {"20261216", "2026/12/16"}, {"2026/12/16", "2026/12/16"}, {"2026-1-5", "2026/01/05"}, {"", ""}, {"--", "--"},
    };
    for (const auto& [text, day] : shown)
        EXPECT_EQ(ShownReplyDate(text), day) << text;
}

} // namespace
