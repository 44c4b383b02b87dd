#include "platform/base/ReplyReading.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/Time.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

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

CReplyReading::CReplyReading(const void* reader) : m_outer(g_reading), m_reader(reader)
{
    g_reading = this;
}

CReplyReading::~CReplyReading()
{
    g_reading = m_outer;
}

CReplyReadingPause::CReplyReadingPause() : m_paused(std::exchange(g_reading, nullptr)) {}

CReplyReadingPause::CReplyReadingPause(const void* window)
    : m_paused(g_reading && (!g_reading->m_reader || g_reading->m_reader != window) ? std::exchange(g_reading, nullptr)
                                                                                    : g_reading)
{}

CReplyReadingPause::~CReplyReadingPause()
{
    g_reading = m_paused;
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

namespace {

constexpr std::size_t kTimeDigits = 6; // hhmmss
constexpr std::size_t kMillisecondDigits = 3;
constexpr std::size_t kMostFractionDigits = 9; // down to the nanosecond
constexpr int kHoursInADay = 24;
constexpr int kMinutesInAnHour = 60;
constexpr int kSecondsInAMinute = 60;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, IsDigit);
}

int NumberOf(std::string_view digits)
{
    int number = 0;
    for (const char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

// A field that names no moment: empty, dashes alone, or "0" for none as dates have it.
bool NamesNoMoment(std::string_view value)
{
    return value.find_first_not_of('-') == std::string_view::npos || value == "0";
}

std::optional<ReplyTime> ClockTime(int hours, int minutes, int seconds, int milliseconds)
{
    if (hours < 0 || hours >= kHoursInADay || minutes < 0 || minutes >= kMinutesInAnHour || seconds < 0 ||
        seconds >= kSecondsInAMinute)
        return std::nullopt;
    return ReplyTime{.time = hours * kHourStep + minutes * kMinuteStep + seconds, .milliseconds = milliseconds};
}

// The milliseconds of the digits after a second's point: "1" is 100, "1234" is 123.
std::optional<int> Milliseconds(std::string_view digits)
{
    if (!AllDigits(digits) || digits.size() > kMostFractionDigits)
        return std::nullopt;
    int milliseconds = NumberOf(digits.substr(0, kMillisecondDigits));
    for (std::size_t place = digits.size(); place < kMillisecondDigits; ++place)
        milliseconds *= 10;
    return milliseconds;
}

// hh:mm:ss or hh:mm with one or two digits a part; the digits alone as hhmmss, the zeros before it lost or not, or
// hhmmssmmm; a fraction of a second after a point.
std::optional<ReplyTime> TimeOfDay(std::string_view text)
{
    int milliseconds = 0;
    if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
        const std::optional<int> fraction = Milliseconds(text.substr(point + 1));
        if (!fraction)
            return std::nullopt;
        milliseconds = *fraction;
        text = text.substr(0, point);
    }
    if (text.find(':') == std::string_view::npos) {
        constexpr std::size_t kWithMilliseconds = kTimeDigits + kMillisecondDigits;
        if (!AllDigits(text) || (text.size() > kTimeDigits && (text.size() != kWithMilliseconds || milliseconds != 0)))
            return std::nullopt;
        if (text.size() == kWithMilliseconds) {
            milliseconds = NumberOf(text.substr(kTimeDigits));
            text = text.substr(0, kTimeDigits);
        }
        const int number = NumberOf(text);
        return ClockTime(number / kHourStep, number / kMinuteStep % kMinuteStep, number % kMinuteStep, milliseconds);
    }
    constexpr std::size_t kMostPartDigits = 2;
    int parts[3] = {};
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size(); ++count) {
        const std::size_t mark = std::min(text.find(':', start), text.size());
        const std::string_view part = text.substr(start, mark - start);
        if (count == std::size(parts) || !AllDigits(part) || part.size() > kMostPartDigits)
            return std::nullopt;
        parts[count] = NumberOf(part);
        start = mark + 1;
    }
    if (count < 2)
        return std::nullopt;
    return ClockTime(parts[0], parts[1], parts[2], milliseconds);
}

std::optional<ReplyTime> DateAndTime(std::string_view text)
{
    std::string_view date;
    std::string_view time;
    if (const std::size_t blank = text.find_first_of(" T"); blank != std::string_view::npos) {
        date = text.substr(0, blank);
        time = TrimView(text.substr(blank + 1));
    } else if (text.size() > kDateDigits && AllDigits(text.substr(0, kDateDigits))) {
        date = text.substr(0, kDateDigits);
        time = text.substr(kDateDigits);
        if (time.starts_with('-'))
            time.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    const std::optional<int> day = CalendarDateNumber(date);
    std::optional<ReplyTime> moment = day ? TimeOfDay(time) : std::nullopt;
    if (moment)
        moment->date = *day;
    return moment;
}

// "hhmmss.mmm" and "yyyymmdd hhmmss.mmm", as the trade server writes the times of every row, are read where they lie:
// a long reply has two in every row. So is "hmmss", a morning's time sent as a number, which has lost its first zero.
constexpr std::size_t kShortTimeDigits = kTimeDigits - 1;

std::optional<ReplyTime> PlainTime(std::string_view text)
{
    constexpr std::size_t kFraction = 1 + kMillisecondDigits; // the point and mmm
    const std::size_t size = text.size();
    const bool withFraction = size > kFraction && text[size - kFraction] == '.';
    const std::size_t digits = withFraction ? size - kFraction : size;
    if (digits != kTimeDigits && digits != kShortTimeDigits)
        return std::nullopt;
    if (!AllDigits(text.substr(0, digits)) || (withFraction && !AllDigits(text.substr(digits + 1))))
        return std::nullopt;
    // Read where they stand: hh (or h), mm and ss two digits each, then the point and mmm.
    constexpr std::size_t kPartDigits = 2;
    const std::size_t secondsAt = digits - kPartDigits;
    const std::size_t minutesAt = secondsAt - kPartDigits;
    const std::size_t fractionAt = digits + 1;
    const auto digit = [text](std::size_t at) { return static_cast<int>(text[at] - '0'); };
    const auto twoDigits = [&](std::size_t at) { return digit(at) * 10 + digit(at + 1); };
    const int hours = digits == kTimeDigits ? twoDigits(0) : digit(0);
    const int minutes = twoDigits(minutesAt);
    const int seconds = twoDigits(secondsAt);
    const int milliseconds = withFraction ? twoDigits(fractionAt) * 10 + digit(fractionAt + 2) : 0;
    if (hours >= kHoursInADay || minutes >= kMinutesInAnHour || seconds >= kSecondsInAMinute)
        return std::nullopt;
    return ReplyTime{.time = hours * kHourStep + minutes * kMinuteStep + seconds, .milliseconds = milliseconds};
}

std::optional<ReplyTime> PlainDateAndTime(std::string_view text)
{
    if (text.size() <= kDateDigits + 1 || text[kDateDigits] != ' ')
        return std::nullopt;
    const std::optional<int> day = PlainDateNumber(text.substr(0, kDateDigits));
    std::optional<ReplyTime> moment = day ? PlainTime(text.substr(kDateDigits + 1)) : std::nullopt;
    if (moment)
        moment->date = *day;
    return moment;
}

// A moment written as hhmmss or yyyymmdd hhmmss, with or without .mmm, which every row of a long reply has; and one
// whose morning hour lost its zero.
std::optional<ReplyTime> PlainMoment(ReplyFieldKind kind, std::string_view text)
{
    return kind == ReplyFieldKind::DateTime ? PlainDateAndTime(text) : PlainTime(text);
}

// Whether a moment that PlainMoment read is written plain, as it is handed on: its hour in two digits. One that lost
// its zero is handed on with it.
bool WrittenPlain(ReplyFieldKind kind, std::string_view text)
{
    const std::size_t timeSize = kind == ReplyFieldKind::DateTime ? text.size() - (kDateDigits + 1) : text.size();
    return timeSize == kTimeDigits || timeSize == kTimeDigits + 1 + kMillisecondDigits;
}

struct MomentReading
{
    bool sound = true;
    bool plain = false;              // written as hhmmss or yyyymmdd hhmmss, with or without .mmm
    std::optional<ReplyTime> moment; // nothing for a field that names none
};

// A time, or a day and its time, that is not written plain, read without marking the reply.
MomentReading ReadMarkedMoment(ReplyFieldKind kind, std::string_view text)
{
    const std::string_view value = TrimView(text);
    if (NamesNoMoment(value))
        return {};
    std::optional<ReplyTime> moment = kind == ReplyFieldKind::DateTime ? DateAndTime(value) : TimeOfDay(value);
    return {.sound = moment.has_value(), .moment = moment};
}

// A time, or a day and its time, read without marking the reply.
MomentReading ReadMoment(ReplyFieldKind kind, std::string_view text)
{
    if (std::optional<ReplyTime> plain = PlainMoment(kind, text))
        return {.plain = WrittenPlain(kind, text), .moment = plain};
    return ReadMarkedMoment(kind, text);
}

std::optional<ReplyTime> ReadMomentField(ReplyFieldKind kind, std::string_view text)
{
    MomentReading reading = ReadMoment(kind, text);
    if (!reading.sound)
        NoteUnreadableReply("not a time", text);
    return reading.moment;
}

} // namespace

std::optional<ReplyTime> ReadReplyTime(std::string_view text)
{
    return ReadMomentField(ReplyFieldKind::Time, text);
}

std::optional<ReplyTime> ReadReplyDateAndTime(std::string_view text)
{
    return ReadMomentField(ReplyFieldKind::DateTime, text);
}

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
    return CDay(day).Text();
}

CString ShownTimeNumber(int time)
{
    return TimeOfDayText(time);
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
    if (kind == ReplyFieldKind::Time || kind == ReplyFieldKind::DateTime) {
        // Most moments are plain, read at once; the others take the full way, which judges them.
        if ((reading.moment = PlainMoment(kind, text))) {
            reading.plain = WrittenPlain(kind, text);
            return reading;
        }
        const MomentReading moment = ReadMarkedMoment(kind, text);
        reading.sound = moment.sound;
        reading.plain = moment.plain;
        reading.moment = moment.moment;
        if (!reading.sound)
            NoteUnreadableReply("not a time", text);
        return reading;
    }
    if (kind == ReplyFieldKind::Date) {
        if (const std::optional<int> day = PlainDateNumber(text)) {
            reading.day = *day;
            reading.plain = true;
            return reading;
        }
        // A date with its parts marked off is judged and read in one reading of it, as CheckReplyField judges it and
        // ReadReplyDate reads it: a long reply may have one in every row.
        const std::string_view value = TrimView(text);
        if (NamesNoMoment(value))
            return reading;
        if (const std::optional<int> day = CalendarDateNumber(value)) {
            reading.day = *day;
            return reading;
        }
        NoteUnreadableReply("not a date", text);
        reading.sound = false;
        return reading;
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
    if (kind == ReplyFieldKind::Time || kind == ReplyFieldKind::DateTime)
        return ReadReplyFieldInFull(kind, text).sound;
    // Dashes alone stand for a field that has no value, as "--" for a sale without an original trade date.
    const std::string_view value = TrimView(text);
    if (value.find_first_not_of('-') == std::string_view::npos || IsOfKind(kind, value))
        return true;
    NoteUnreadableReply("not a date", text);
    return false;
}
