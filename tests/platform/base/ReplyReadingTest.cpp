#include "platform/base/ReplyReading.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <random>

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

// A count read as an int: a field without a value has none, a written 0 is 0, and a count beyond an int or a text
// that is no figure makes the reply unreadable.
TEST(ReplyReading, ACountHasNoValueWithoutAFigureAndMustFitAnInt)
{
    const struct
    {
        const char* text;
        std::optional<int> count;
        bool sound;
    } cases[] = {
        {"10", 10, true},
        {"1,201", 1201, true},
        {"0", 0, true},
        {"", std::nullopt, true},
        {" -- ", std::nullopt, true},
        {"   ", std::nullopt, true},
        {"2147483648", 2147483647, false},
        {"10abc", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CReplyReading reading;
        EXPECT_EQ(ToIntFigure(c.text), c.count);
        EXPECT_EQ(reading.IsSound(), c.sound);
    }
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
    // A day number and a time of day are written the same way: month and day, minute and second each in their place.
    const std::pair<int, const char*> days[] = {{20260312, "2026/03/12"}, {20261205, "2026/12/05"}, {0, ""}};
    for (const auto& [number, text] : days)
        EXPECT_EQ(ShownDayNumber(number), text) << number;
    const std::pair<int, const char*> times[] = {{93005, "09:30:05"}, {134512, "13:45:12"}, {0, "00:00:00"}};
    for (const auto& [number, text] : times)
        EXPECT_EQ(ShownTimeNumber(number), text) << number;
}

// A field read once, for its check and for its value, gives what its check and the readers of its text give; a day of
// eight digits read in one pass gives what its spelling with marks gives.
TEST(ReplyReading, AFieldReadOnceGivesWhatItsCheckAndItsReadersGive)
{
    constexpr int kRandomTexts = 100'000;
    std::mt19937_64 random(47);
    std::vector<std::string> texts = {
        "",         " ",       "--",       "-",        "0",        "+12",      "-12.5",           "12.",
        ".5",       "1,234.5", " 12 ",     "1e3",      "-1.5E-02", "1e15",     "999999999999999", "1000000000000000",
        "NaN",      "0x10",    "20240229", "20230229", "00000101", "00010101", "99991231",        "2026/03/12",
        "2026-3-5", "202603",  "202603W2", "2026031",  "12abc"};
    const auto number = [&](int most) { return static_cast<int>(random() % static_cast<unsigned>(most + 1)); };
    for (int made = 0; made < kRandomTexts; ++made) {
        char text[32];
        switch (made % 4) {
        case 0: // a day, or nearly one
            std::snprintf(text, sizeof text, "%04d%02d%02d", number(9999), number(13), number(32));
            break;
        case 1: // eight characters, a few of them no digit
            for (int place = 0; place < 8; ++place)
                text[place] = random() % 10 == 0 ? "/-. x"[random() % 5] : static_cast<char>('0' + random() % 10);
            text[8] = '\0';
            break;
        case 2: { // a plain figure of up to seventeen digits, signed or with a fraction
            const int digits = 1 + number(16);
            const int point = number(digits);
            std::string figure = random() % 3 == 0 ? "-" : "";
            for (int place = 0; place < digits; ++place)
                figure += static_cast<char>(place == point && point > 0 ? '.' : '0' + random() % 10);
            std::snprintf(text, sizeof text, "%s", figure.c_str());
            break;
        }
        default: // a figure with an exponent, group marks or blanks
            std::snprintf(text, sizeof text, random() % 2 ? "%d.%de%+d" : " %d,%03d ", number(9999), number(999),
                          number(40) - 20);
        }
        texts.emplace_back(text);
    }

    using enum ReplyFieldKind;
    std::vector<std::string> wrong;
    for (const std::string& text : texts) {
        for (const ReplyFieldKind kind : {Quantity, Figure, Date, Month, Text}) {
            ReplyFieldReading reading;
            const bool readSoundly = ReadsSoundly([&] { reading = ReadReplyField(kind, text); });
            const bool sound = ReadsSoundly([&] { CheckReplyField(kind, text); });
            bool same = reading.sound == sound && readSoundly == sound && reading.kind == kind;
            if (sound && (kind == Quantity || kind == Figure)) {
                same = same &&
                       std::bit_cast<std::uint64_t>(reading.figure.value) ==
                           std::bit_cast<std::uint64_t>(ToDouble(text)) &&
                       reading.figure.whole == ToInt64(text) &&
                       (!reading.plain || text.find_first_of("eE") == std::string::npos);
            }
            if (sound && kind == Date) {
                same = same && reading.day == ReadReplyDate(text) && (!reading.plain || text.size() == 8);
                if (text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos) {
                    const std::string marked = text.substr(0, 4) + "/" + text.substr(4, 2) + "/" + text.substr(6);
                    same = same && reading.day == ReadReplyDate(marked);
                }
            }
            if (!sound && kind == Date && text.size() == 8 &&
                text.find_first_not_of("0123456789") == std::string::npos) {
                const std::string marked = text.substr(0, 4) + "/" + text.substr(4, 2) + "/" + text.substr(6);
                same = same && !ReadsSoundly([&] { ReadReplyDate(marked); });
            }
            if (!same)
                wrong.push_back(text + " as kind " + std::to_string(static_cast<int>(kind)));
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " texts, the first: " << wrong.front();
}

// Eight digits read at once give what a conversion digit by digit gives, and any other byte among them gives nothing.
// A time is read by its marks, or by its digits where it has none, with the zeros before its parts or without them:
// each spelling of one moment gives that moment. One that no clock shows gives nothing and makes the reply unreadable.
TEST(ReplyReading, ATimeIsReadByItsMarksAndAnImpossibleOneIsUnreadable)
{
    std::mt19937 random(47);
    for (int count = 0; count < 2'000; ++count) {
        const int hours = static_cast<int>(random() % 24);
        const int minutes = static_cast<int>(random() % 60);
        const int seconds = static_cast<int>(random() % 60);
        const int milliseconds = static_cast<int>(random() % 1'000);
        const int time = hours * 10'000 + minutes * 100 + seconds;
        const int date = 20'260'101 + static_cast<int>(random() % 12) * 100 + static_cast<int>(random() % 28);
        const ReplyTime moment{date, time, milliseconds};
        const CString plainTime = Format("%06d.%03d", time, milliseconds);
        const CString spellings[] = {plainTime, Format("%02d:%02d:%02d.%03d", hours, minutes, seconds, milliseconds),
                                     Format("%d:%d:%d.%03d", hours, minutes, seconds, milliseconds),
                                     Format("%d.%03d", time, milliseconds), Format("%06d%03d", time, milliseconds)};
        // Sent as a number, without its fraction: the zero before a morning hour is lost.
        const CString asNumber = Format("%d", time);
        EXPECT_EQ(ReadReplyTime(asNumber), (ReplyTime{0, time, 0})) << asNumber;
        EXPECT_EQ(ReadReplyDateAndTime(Format("%d ", date) + asNumber), (ReplyTime{date, time, 0})) << asNumber;
        const CString dates[] = {Format("%d", date), Format("%d/%d/%d", date / 10'000, date / 100 % 100, date % 100),
                                 Format("%04d-%02d-%02d", date / 10'000, date / 100 % 100, date % 100)};
        for (const CString& spelling : spellings) {
            const CReplyReading reading;
            EXPECT_EQ(ReadReplyTime(spelling), (ReplyTime{0, time, milliseconds})) << spelling;
            for (const CString& day : dates)
                EXPECT_EQ(ReadReplyDateAndTime(day + " " + spelling), moment) << day << " " << spelling;
            EXPECT_TRUE(reading.IsSound()) << reading.GetFlaw();
        }
        EXPECT_EQ(ReadReplyDateAndTime(Format("%d%06d", date, time)), (ReplyTime{date, time, 0}));
    }
    const std::pair<const char*, std::optional<ReplyTime>> cases[] = {
        {"", std::nullopt},
        {" -- ", std::nullopt},
        {"09:35", ReplyTime{0, 93500, 0}},
        {"093518.5", ReplyTime{0, 93518, 500}},
        {"093518.0071", ReplyTime{0, 93518, 7}},
        {"23:59:59.999", ReplyTime{0, 235959, 999}},
    };
    for (const auto& [text, time] : cases) {
        const CReplyReading reading;
        EXPECT_EQ(ReadReplyTime(text), time) << text;
        EXPECT_TRUE(reading.IsSound()) << text;
    }
    const char* const impossible[] = {"25:61:61",    "256161",   "240000",    "09:60:00",   "09:35:60",   "09::3:5:18",
                                      "09:35:18:01", "093:5:18", "09:35:18.", "09:35:18.x", "0935181",    "9h35",
                                      "1234567890",  "096000",   "093560",    "09300a",     "093005.1x3", "093005,123",
                                      "96000",       "93560",    "9300a",     "93005.1x3"};
    for (const char* text : impossible) {
        const CReplyReading reading;
        EXPECT_EQ(ReadReplyTime(text), std::nullopt) << text;
        EXPECT_FALSE(reading.IsSound()) << text;
    }
    for (const char* text : {"20260102", "20260230 090000", "2026/1/2 25:00:00", "2026/1/2", "090000 20260102"}) {
        const CReplyReading reading;
        EXPECT_EQ(ReadReplyDateAndTime(text), std::nullopt) << text;
        EXPECT_FALSE(reading.IsSound()) << text;
    }
}

TEST(ReplyReading, EightDigitsReadAtOnceAsOneByOne)
{
    constexpr int kTexts = 200'000;
    constexpr char kOthers[] = {'/', ':', '.', '-', ' ', '\0', '\xFA', '\xFF', '\xB3', '\x5C'};
    std::mt19937_64 random(47);
    int wrong = 0;
    for (int made = 0; made < kTexts; ++made) {
        std::string text(8, '0');
        for (char& c : text)
            c = random() % 8 == 0 ? kOthers[random() % std::size(kOthers)] : static_cast<char>('0' + random() % 10);
        std::optional<int> expected = 0;
        for (const char c : text)
            expected = c >= '0' && c <= '9' && expected ? std::optional(*expected * 10 + (c - '0')) : std::nullopt;
        wrong += ReadEightDigits(text) != expected;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ReadEightDigits("99999999"), 99999999);
    EXPECT_EQ(ReadEightDigits("00000001"), 1);
    EXPECT_EQ(ReadEightDigits("1234567"), std::nullopt);
    EXPECT_EQ(ReadEightDigits("123456789"), std::nullopt);
}

} // namespace
