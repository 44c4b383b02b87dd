#include "platform/base/ReplyReading.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

constexpr std::size_t kQuotedLength = 24;
constexpr std::size_t kDateDigits = 8;
constexpr int kFirstYear = 1;
constexpr int kYearStep = 10000; // yyyymmdd
constexpr int kMonthStep = 100;
constexpr int kHourStep = 10000; // hhmmss
constexpr int kMinuteStep = 100;

// Replies are read on the thread of the windows; a reading never spans threads.
thread_local CReplyReading* g_reading = nullptr;

// A whole number of digits alone, as a year, a month or a day is written.
std::optional<int> PartOfDate(std::string_view digits)
{
    constexpr std::size_t kMostDigits = 4;
    int value = 0;
    if (digits.empty() || digits.size() > kMostDigits ||
        std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// A day written as yyyymmdd, eight digits alone, read at once, as nearly every reply writes its dates and a long reply
// has one in every row: nothing for any other text, or for no day of the calendar.
std::optional<int> PlainDateNumber(std::string_view text)
{
    const std::optional<int> digits = ReadEightDigits(text);
    if (!digits)
        return std::nullopt;
    const int number = *digits;
    const int year = number / kYearStep;
    const std::chrono::year_month_day day{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(number / kMonthStep % kMonthStep)),
                                          std::chrono::day(static_cast<unsigned>(number % kMonthStep))};
    return year >= kFirstYear && day.ok() ? std::optional(number) : std::nullopt;
}

// yyyymmdd, or the three parts with a mark between them: 2026/01/05, 2026-1-5. The day as the number yyyymmdd.
std::optional<int> CalendarDateNumber(std::string_view text)
{
    constexpr std::string_view kMarks = "/-.";
    constexpr std::size_t kYearDigits = 4;
    constexpr std::size_t kMonthDigits = 2;
    if (const std::optional<int> plain = PlainDateNumber(text))
        return plain;
    std::string_view parts[3];
    if (text.find_first_of(kMarks) == std::string_view::npos) {
        if (text.size() != kDateDigits)
            return std::nullopt;
        parts[0] = text.substr(0, kYearDigits);
        parts[1] = text.substr(kYearDigits, kMonthDigits);
        parts[2] = text.substr(kYearDigits + kMonthDigits);
    } else {
        for (std::string_view& part : parts) {
            const std::size_t mark = text.find_first_of(kMarks);
            part = text.substr(0, mark);
            text = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
        }
        if (!text.empty() || parts[2].data() == nullptr)
            return std::nullopt;
    }
    const std::optional<int> year = PartOfDate(parts[0]);
    const std::optional<int> month = PartOfDate(parts[1]);
    const std::optional<int> day = PartOfDate(parts[2]);
    if (!year || !month || !day || *year < kFirstYear ||
        !std::chrono::year_month_day(std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                     std::chrono::day(static_cast<unsigned>(*day)))
             .ok())
        return std::nullopt;
    return *year * kYearStep + *month * kMonthStep + *day;
}

bool IsCalendarDate(std::string_view text)
{
    return CalendarDateNumber(text).has_value();
}

} // namespace

CReplyReading::CReplyReading() : m_outer(g_reading)
{
    g_reading = this;
}

CReplyReading::~CReplyReading()
{
    g_reading = m_outer;
}

bool IsReplySoundSoFar()
{
    return !g_reading || g_reading->IsSound();
}

void NoteUnreadableReply(std::string_view what, std::string_view text)
{
    if (!g_reading || !g_reading->m_flaw.empty())
        return;
    CString quoted(text.substr(0, kQuotedLength));
    if (text.size() > kQuotedLength)
        quoted += "...";
    g_reading->m_flaw = CString(what) + " \"" + quoted + "\"";
}

namespace {

bool IsOfKind(ReplyFieldKind kind, std::string_view value)
{
    switch (kind) {
    case ReplyFieldKind::Date:
        return value == "0" || IsCalendarDate(value);
    case ReplyFieldKind::Month: {
        // The first day of it is a day of the calendar. A weekly contract's month ends in its week: 202603W2.
        constexpr std::size_t kMonthDigits = 6;
        constexpr std::string_view kWeekMark = "W";
        if (value.size() == kMonthDigits + kWeekMark.size() + 1 && value.substr(kMonthDigits, 1) == kWeekMark &&
            std::isdigit(static_cast<unsigned char>(value.back())))
            value = value.substr(0, kMonthDigits);
        const bool marked = value.find_first_not_of("0123456789") != std::string_view::npos;
        return value == "0" ||
               ((marked || value.size() == kMonthDigits) && IsCalendarDate(CString(value) + (marked ? "/01" : "01")));
    }
    default:
        return true;
    }
}

} // namespace

int ReadReplyDate(std::string_view text)
{
    // yyyymmdd, as a reply's checked dates come, goes straight to its day: a long reply has one in every row.
    if (text.size() == kDateDigits) {
        if (const std::optional<int> date = CalendarDateNumber(text))
            return *date;
    }
    const std::string_view value = TrimView(text);
    if (value.find_first_not_of('-') == std::string_view::npos || value == "0")
        return 0;
    if (const std::optional<int> date = CalendarDateNumber(value))
        return *date;
    NoteUnreadableReply("not a date", text);
    return 0;
}

CString ShownReplyDate(std::string_view text)
{
    const std::optional<int> day = CalendarDateNumber(TrimView(text));
    if (!day)
        return CString(text);
    return ShownDayNumber(*day);
}

CString ShownDayNumber(int day)
{
    if (day == 0)
        return {};
    return Format("%04d/%02d/%02d", day / kYearStep, day / kMonthStep % kMonthStep, day % kMonthStep);
}

CString ShownTimeNumber(int time)
{
    return Format("%02d:%02d:%02d", time / kHourStep, time / kMinuteStep % kMinuteStep, time % kMinuteStep);
}

ReplyFieldReading ReadReplyFieldInFull(ReplyFieldKind kind, std::string_view text)
{
    ReplyFieldReading reading{.kind = kind};
    if (kind == ReplyFieldKind::Quantity || kind == ReplyFieldKind::Figure) {
        // Most figures are plain; those that are not take the full way, which judges them.
        if (const std::optional<FigureText> plain = FigureReading::ReadPlainFigure(text)) {
            reading.figure = *plain;
            reading.plain = true;
            return reading;
        }
        reading.figure = FigureReading::ReadFigureInFull(text);
        reading.sound = !reading.figure.IsUnreadable();
        if (!reading.sound)
            NoteUnreadableReply("not a figure", text);
        return reading;
    }
    if (kind == ReplyFieldKind::Date) {
        if (const std::optional<int> day = PlainDateNumber(text)) {
            reading.day = *day;
            reading.plain = true;
            return reading;
        }
    }
    reading.sound = CheckReplyField(kind, text);
    if (reading.sound && kind == ReplyFieldKind::Date)
        reading.day = ReadReplyDate(text);
    return reading;
}

bool CheckReplyField(ReplyFieldKind kind, std::string_view text)
{
    // A figure's own reading tells a field without a value from damage; a long reply has a few in every row.
    if (kind == ReplyFieldKind::Quantity || kind == ReplyFieldKind::Figure) {
        if (!ReadFigure(text).IsUnreadable())
            return true;
        NoteUnreadableReply("not a figure", text);
        return false;
    }
    // Dashes alone stand for a field that has no value, as "--" for a sale without an original trade date.
    const std::string_view value = TrimView(text);
    if (value.find_first_not_of('-') == std::string_view::npos || IsOfKind(kind, value))
        return true;
    NoteUnreadableReply("not a date", text);
    return false;
}
