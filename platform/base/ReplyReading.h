// Marks a server's reply as unreadable while it is read: malformed XML, a figure that is not a finite number fitting
// its field, a date that is no calendar date, or a time that no clock shows. A reply with such a flaw is reported as
// such and none of its figures is shown, since a plausible figure made from damage is worse for a trader than no figure
// at all.
#pragma once

#include "platform/base/Figure.h"
#include "platform/base/Types.h"

#include <optional>
#include <string_view>

// Readings nest: a flaw found inside an inner one belongs to it alone. A reading belongs to its reader, the window
// whose handler reads the reply: what another window's handler converts meanwhile is no field of that reply, nor is
// anything that runs under a modal loop (CReplyReadingPause). A reading without a reader is the plain reading of a
// reply's text, which no window's handler runs within.
class CReplyReading
{
public:
    explicit CReplyReading(const void* reader = nullptr);
    ~CReplyReading();
    CReplyReading(const CReplyReading&) = delete;
    CReplyReading& operator=(const CReplyReading&) = delete;

    bool IsSound() const { return m_flaw.empty(); }
    // The first flaw found, for the log; empty while the reply reads well.
    const CString& GetFlaw() const { return m_flaw; }

private:
    friend void NoteUnreadableReply(std::string_view what, std::string_view text);
    friend bool IsReplySoundSoFar();
    friend class CReplyReadingPause;

    CReplyReading* m_outer;
    const void* m_reader;
    CString m_flaw;
};

// While it lives, no reply is being read: what runs meanwhile cannot mark the reading that was open, which goes on
// when it ends. The platform opens one around every modal loop, and around a window's handler that runs within
// another reader's reading.
class CReplyReadingPause
{
public:
    // Pauses any reading.
    CReplyReadingPause();
    // Pauses a reading unless it is that window's own.
    explicit CReplyReadingPause(const void* window);
    ~CReplyReadingPause();
    CReplyReadingPause(const CReplyReadingPause&) = delete;
    CReplyReadingPause& operator=(const CReplyReadingPause&) = delete;

private:
    CReplyReading* m_paused;
};

// Whether the reply being read has shown no flaw so far; true outside a reading. A screen asks before it acts on
// what it has read (sends an order, asks a follow-up query), so that nothing leaves on a reply that proves damaged.
bool IsReplySoundSoFar();

// The day that a reply's date field holds, as the number yyyymmdd, however the field writes it (20260312,
// 2026/03/12): 0 for a field that names none (empty, dashes, "0"). Any other text gives 0 and, while a reply is read,
// makes it unreadable.
int ReadReplyDate(std::string_view text);

// A moment that a reply's field holds: its day, if the field names one, and its time of day.
struct ReplyTime
{
    int date = 0; // yyyymmdd
    int time = 0; // hhmmss
    int milliseconds = 0;

    bool operator==(const ReplyTime&) const = default;
};

// The time of day that a reply's field holds, however it marks off its parts: "09:30:05", "9:30:5", "093005" and
// "93005" (a time sent as a number has lost the zero before a morning hour) are all 09:30:05, and a fraction of a
// second may follow a point ("093005.123"). Nothing for a field that names none (empty, dashes); any other text, or a
// time that no clock shows (25:61:61), gives nothing too and, while a reply is read, makes it unreadable.
std::optional<ReplyTime> ReadReplyTime(std::string_view text);

// The same of a day and its time, written with a blank between them ("20260102 093005.123", "2026/1/2 09:30:05"), or
// as the digits of both in a row (yyyymmddhhmmss, with or without the milliseconds).
std::optional<ReplyTime> ReadReplyDateAndTime(std::string_view text);

// The day of a reply's date field as a screen shows it, yyyy/mm/dd, however the field writes it; a text that names no
// day stays as it is.
CString ShownReplyDate(std::string_view text);

// A day number yyyymmdd as a screen shows it, yyyy/mm/dd; 0, which names no day, is an empty text.
CString ShownDayNumber(int day);

// A time of day hhmmss as a screen shows it, hh:mm:ss.
CString ShownTimeNumber(int time);

// Marks the reply being read, if there is one, as unreadable: `what` says what is wrong with the text. The text is
// quoted in part, so that a long one does not flood the log.
void NoteUnreadableReply(std::string_view what, std::string_view text);

// What a reply's field must hold to be read. An empty text, or dashes alone, is always sound: the field has no value.
enum class ReplyFieldKind
{
    Text,
    Quantity, // a count of shares, lots or rows: a whole figure (ReadFigure); a fraction is cut off where it is read
    Figure,   // a price, an amount or a rate: a whole figure (ReadFigure)
    Date,     // a day of the calendar as yyyymmdd, or yyyy/mm/dd with any of "/-."; 0 stands for none
    Month,    // yyyymm, yyyy/mm, or a weekly contract's yyyymmWn; 0 stands for none
    Time,     // a time of day, as ReadReplyTime reads it
    DateTime  // a day and its time, as ReadReplyDateAndTime reads it
};

// Whether the text is of that kind; when it is not, the reply being read is marked unreadable.
bool CheckReplyField(ReplyFieldKind kind, std::string_view text);

// A field read as its kind, once, for both its check and its value.
struct ReplyFieldReading
{
    ReplyFieldKind kind = ReplyFieldKind::Text;
    bool sound = true;  // as CheckReplyField judges it
    bool plain = false; // written as every reader takes it: a figure without an exponent, or a date as yyyymmdd
    FigureText figure;  // of a quantity or a figure: what ReadFigure gives
    int day = 0;        // of a date: what ReadReplyDate gives
    std::optional<ReplyTime> moment; // of a time or a date and time: what its reader gives
};

// CheckReplyField, with what a sound field holds: its figure is the one that ToDouble and ToInt64 read from the text,
// its day the one that ReadReplyDate reads, and its moment the one that ReadReplyTime or ReadReplyDateAndTime reads.
ReplyFieldReading ReadReplyFieldInFull(ReplyFieldKind kind, std::string_view text);

// The same; a plain figure (FigureReading::ReadPlainFigure) is read inline, as a long reply has a few in every row.
inline ReplyFieldReading ReadReplyField(ReplyFieldKind kind, std::string_view text)
{
    if (kind == ReplyFieldKind::Quantity || kind == ReplyFieldKind::Figure) {
        if (const std::optional<FigureText> plain = FigureReading::ReadPlainFigure(text))
            return {.kind = kind, .plain = true, .figure = *plain};
    }
    return ReadReplyFieldInFull(kind, text);
}
