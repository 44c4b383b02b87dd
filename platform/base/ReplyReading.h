// Marks a server's reply as unreadable while it is read: malformed XML, a figure that is not a finite number fitting
// its field, or a date that is no calendar date. A reply with such a flaw is reported as such and none of its
// figures is shown, since a plausible figure made from damage is worse for a trader than no figure at all.
#pragma once

#include "platform/base/Types.h"

#include <string_view>

// No price or amount of a reply comes near it; a larger one is damage, even where it would still compute. It also
// keeps sums over a reply within 64 bits.
inline constexpr double kLargestReplyFigure = 1e15;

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

    CReplyReading* m_outer;
    CString m_flaw;
};

// Marks the reply being read, if there is one, as unreadable: `what` says what is wrong with the text. The text is
// quoted in part, so that a long one does not flood the log.
void NoteUnreadableReply(std::string_view what, std::string_view text);

// What a reply's field must hold to be read. An empty text, or dashes alone, is always sound: the field has no value.
enum class ReplyFieldKind
{
    Text,
    Quantity, // a whole number that fits 64 bits
    Figure,   // a price or an amount: finite, and below kLargestReplyFigure in size
    Date,     // a day of the calendar as yyyymmdd, or yyyy/mm/dd with any of "/-."; 0 stands for none
    Month     // yyyymm, yyyy/mm, or a weekly contract's yyyymmWn; 0 stands for none
};

// Whether the text is of that kind; when it is not, the reply being read is marked unreadable.
bool CheckReplyField(ReplyFieldKind kind, std::string_view text);
