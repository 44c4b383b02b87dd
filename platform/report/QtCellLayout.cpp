/*
 * Divides a cell's rectangle among its parts in the constructor and later answers from the stored
 * rectangles. Space is cut from a shrinking remainder in a fixed order: gutter and check box from
 * the left, buttons from the right, then the field and its arrows, and the rest is for text.
 * SpotAt turns a point into a part, and RectOf turns a part into its rectangle.
 */
#include "platform/report/QtCellLayout.h"

#include "platform/base/QtText.h"
#include "platform/report/QtReportLook.h"

using ReportLook::kPadding;

namespace {

constexpr int kExpanderWidth = 14;
constexpr int kCheckSize = 14;
constexpr int kButtonGap = 3;
constexpr int kLeastButtonWidth = 36;
constexpr int kFieldInset = 2;
constexpr int kArrowWidth = 15;
constexpr int kLeastTypingWidth = 32;
// A damaged reply can hold a field of any length, and no cell has room for more.
constexpr size_t kMostTextBytes = 2048;

Qt::Alignment ToAlignment(Align align)
{
    if (align == Align::Center)
        return Qt::AlignHCenter;
    return align == Align::Left ? Qt::AlignLeft : Qt::AlignRight;
}

QRect TakeLeft(QRect& rest, int width)
{
    const QRect taken(rest.left(), rest.top(), width, rest.height());
    rest.adjust(width, 0, 0, 0);
    return taken;
}

QRect TakeRight(QRect& rest, int width)
{
    // QRect::right() is the last pixel inside, so the piece starts one further on: taking 15 from
    // pixels 0 to 99 leaves 0 to 84 and returns 85 to 99.
    rest.adjust(0, 0, -width, 0);
    return {rest.right() + 1, rest.top(), width, rest.height()};
}

QRect CentredIn(const QRect& room, int width, int height)
{
    return {room.left() + (room.width() - width) / 2, room.top() + (room.height() - height) / 2, width, height};
}

} // namespace

// The text is built from the metrics member, so metrics must stay declared before it.
CellLayout::CellLayout(CellMetrics content, const QRect& cellRect, const QFont& gridFont, Align columnAlign,
                       bool treeColumn, bool hasChildren)
    : metrics(std::move(content)), text(ToQt(std::string_view(metrics.text).substr(0, kMostTextBytes))), font(gridFont),
      alignment(ToAlignment(columnAlign)), cell(cellRect)
{
    if (metrics.bold)
        font.setBold(true);
    if (metrics.link)
        font.setUnderline(true);

    QRect rest = cell;
    if (treeColumn) {
        gutter = TakeLeft(rest, kExpanderWidth);
        expander = hasChildren ? gutter : QRect();
    }
    if (metrics.check) {
        const bool alone = text.isEmpty() && metrics.buttons.empty();
        // Kept from before the cut, because a check box with nothing beside it is centred in all
        // the room, not in its own strip.
        const QRect whole = rest;
        const QRect atLeft = TakeLeft(rest, kCheckSize + 2 * kPadding);
        check = CentredIn(alone ? whole : atLeft, kCheckSize, kCheckSize);
    }
    if (!metrics.buttons.empty())
        PlaceButtons(rest, gridFont);
    if (metrics.field)
        PlaceField(rest);
    const int padding = text.isEmpty() && !metrics.field ? 0 : kPadding;
    textArea = rest.adjusted(padding, 0, -padding, 0);
}

void CellLayout::PlaceButtons(QRect& rest, const QFont& gridFont)
{
    const QFontMetrics measure(gridFont);
    const int height = std::min(measure.height() + kFieldInset, rest.height() - 2 * kFieldInset);
    // Buttons are first placed from 0 and moved once the total is known. Two of the least width
    // start at 3 and 42 and make a strip of 3 + 36 + 3 + 36 + 3 = 81.
    int total = kButtonGap;
    for (const CellButton& button : metrics.buttons) {
        const int width =
            std::max(kLeastButtonWidth, ReportLook::TextWidth(measure, ToQt(button.GetCaption())) + 2 * kPadding);
        buttons.emplace_back(total, 0, width, height);
        total += width + kButtonGap;
    }
    const QRect whole = rest;
    const QRect atRight = TakeRight(rest, total);
    const QRect strip = CentredIn(text.isEmpty() && !metrics.check ? whole : atRight, total, height);
    // A strip wider than the room starts at the room's left edge, and the excess runs off to the
    // right.
    for (QRect& button : buttons)
        button.translate(std::max(strip.left(), whole.left()), strip.top());
}

void CellLayout::PlaceField(QRect& rest)
{
    const int height = std::min(rest.height() - 2 * kFieldInset, QFontMetrics(font).height() + 2 * kFieldInset);
    field = rest = CentredIn(rest, rest.width() - 2 * kFieldInset, height);
    if (metrics.field->dropDown)
        dropDown = TakeRight(rest, kArrowWidth);
    if (metrics.field->spin) {
        // Both start as the same rectangle and split its height: of 17 pixels the upper takes 8
        // and the lower the other 9.
        stepUp = stepDown = TakeRight(rest, kArrowWidth);
        stepUp.setHeight(height / 2);
        stepDown.setTop(stepUp.bottom() + 1);
    }
}

CellSpot CellLayout::SpotAt(QPoint point) const
{
    for (int button = 0; button < std::ssize(buttons); ++button) {
        if (buttons[button].contains(point))
            return {CellPart::Button, button};
    }
    for (const CellPart part : {CellPart::Expander, CellPart::StepUp, CellPart::StepDown, CellPart::DropDown}) {
        if (RectOf({part}).contains(point))
            return {part};
    }
    return {};
}

QRect CellLayout::RectOf(CellSpot spot) const
{
    switch (spot.part) {
    case CellPart::Button:
        return spot.button >= 0 && spot.button < std::ssize(buttons) ? buttons[spot.button] : QRect();
    case CellPart::Expander:
        return expander;
    case CellPart::StepUp:
        return stepUp;
    case CellPart::StepDown:
        return stepDown;
    case CellPart::DropDown:
        return dropDown;
    case CellPart::Body:
        break;
    }
    return cell;
}

int CellLayout::GetNaturalWidth() const
{
    const int least = metrics.field && metrics.field->typed ? kLeastTypingWidth : 0;
    // The other parts have fixed widths, so the cell's present width cancels out: a cell of 100
    // with 60 left for a text of 85 needs 40 + 85 = 125.
    return cell.width() - textArea.width() + std::max(least, ReportLook::TextWidth(font, text));
}

bool CellLayout::IsTextCut() const
{
    const QFontMetrics measure(font);
    return !text.isEmpty() && (ReportLook::TextWidth(font, text) > textArea.width() ||
                               (text.count('\n') + 1) * measure.height() > cell.height());
}
