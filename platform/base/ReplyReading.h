// Marks a server's reply as unreadable while it is read: malformed XML, a figure that is not a finite number fitting
// its field, or a date that is no calendar date. A reply with such a flaw is reported as such and none of its
// figures is shown, since a plausible figure made from damage is worse for a trader than no figure at all.
#pragma once

#include "platform/base/Figure.h"
#include "platform/base/Types.h"

#include <optional>
#include <string_view>

// Readings nest: a flaw found inside an inner one belongs to it alone.
class CReplyReading
{
public:
    CReplyReading();
    ~CReplyReading();
    CReplyReading(const CReplyReading&) = delete;
    CReplyReading& operator=(const CReplyReading&) = delete;

    bool IsSound() const { return m_flaw.empty(); }
    // The first flaw found, for the log; empty while the reply reads well.
    const CString& GetFlaw() const { return m_flaw; }

private:
    friend void NoteUnreadableReply(std::string_view what, std::string_view text);
    friend bool IsReplySoundSoFar();

    CReplyReading* m_outer;
    CString m_flaw;
};

// Whether the reply being read has shown no flaw so far; true outside a reading. A screen asks before it acts on
// what it has read (sends an order, asks a follow-up query), so that nothing leaves on a reply that proves damaged.
bool IsReplySoundSoFar();

// The day that a reply's date field holds, as the number yyyymmdd, however the field writes it (20260312,
// 2026/03/12): 0 for a field that names none (empty, dashes, "0"). Any other text gives 0 and, while a reply is read,
// makes it unreadable.
int ReadReplyDate(std::string_view text);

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
    Month     // yyyymm, yyyy/mm, or a weekly contract's yyyymmWn; 0 stands for none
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
};

// CheckReplyField, with what a sound field holds: its figure is the one that ToDouble and ToInt64 read from the text,
// and its day the one that ReadReplyDate reads.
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
