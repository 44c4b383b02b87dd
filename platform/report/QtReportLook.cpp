/*
 * Draws small arrows and aligned lines of text, and measures how wide a text is. A width is sought
 * in the cheapest place first: the figure widths, then a cache for each font, and only then the
 * font metrics. Drawing takes its lines from a shared store of laid-out texts and lays out anew
 * only what has to be cut. The width cache is static and has no lock, so measuring by QFont
 * belongs on the user-interface thread.
 */
#include "platform/report/QtReportLook.h"

#include "platform/report/QtFigureWidths.h"
#include "platform/report/QtLaidOutTexts.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace ReportLook {

// One triangle serves every direction: mirrored for up, turned for right, and left pointing down
// for any other value.
void DrawArrow(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& color)
{
    static constexpr QPointF kPointingDown[] = {{-3.5, -2}, {3.5, -2}, {0, 2}};
    // The caller's pen, brush and transform must survive: CReportHeader::paintEvent goes on to
    // draw captions with its own pen after an arrow.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // QRectF keeps the half pixels that QRect::center() drops: the middle of a rectangle 10 wide
    // at 0 is 5, not 4.
    painter.translate(QRectF(rect).center());
    if (direction == Qt::UpArrow)
        painter.scale(1, -1);
    else if (direction == Qt::RightArrow)
        painter.rotate(-90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(kPointingDown, std::size(kPointingDown));
    painter.restore();
}

// Lines with advances of 30 and 42 give 43. An empty text, or one of line breaks alone, gives 0.
int TextWidth(const QFontMetrics& font, const QString& text)
{
    if (!text.contains('\n'))
        return text.isEmpty() ? 0 : font.horizontalAdvance(text) + 1;
    int width = 0;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        width = std::max(width, font.horizontalAdvance(line) + 1); // the advance is rounded
    return width;
}

int TextWidth(const QFont& font, const QString& text)
{
    // Past this many texts of a font, its widths are measured again: a grid that has shown many stocks would otherwise
    // keep all their names.
    constexpr qsizetype kMostTexts = 4'096;
    struct FontWidths
    {
        QFont font;
        QHash<QString, int> widths;
    };
    // On the user-interface thread; never destroyed, as its fonts must not outlive the application's.
    static auto* fonts = new std::vector<FontWidths>; // a grid measures in a few fonts

    // The added pixel matches the other overload, so both give widths on the same footing. Figures
    // answered here never enter the cache.
    if (const std::optional<int> figure = FigureWidths().Of(font, text))
        return *figure + 1;
    auto measured = std::ranges::find(*fonts, font, &FontWidths::font);
    // Inserting may move the vector's elements, so the iterator is taken from insert.
    if (measured == fonts->end())
        measured = fonts->insert(fonts->end(), FontWidths{.font = font});
    if (const auto found = measured->widths.constFind(text); found != measured->widths.constEnd())
        return *found;
    // The whole table of this font goes at once: the 4,097th different text empties it and becomes
    // its first entry.
    if (measured->widths.size() >= kMostTexts)
        measured->widths.clear();
    const int width = TextWidth(QFontMetrics(font), text);
    measured->widths.insert(text, width);
    return width;
}

void DrawLines(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    const QFontMetrics font = painter.fontMetrics();
    QStringList lines = text.split('\n');
    // At least one line, even in a rectangle lower than the font; with 0, the mid and back calls
    // below would have no line to work on.
    const int room = std::max(1, rect.height() / font.height());
    if (lines.size() > room) {
        // Joined before the list is shortened, or the surplus lines would be lost. With room for
        // two, the lines a, b and c become "a" and "b c".
        const QString rest = lines.mid(room - 1).join(' ');
        lines.resize(room);
        lines.back() = rest;
    }
    // Two lines of 16 in a height of 40 start 4 pixels down.
    int top = rect.top() + (rect.height() - static_cast<int>(lines.size()) * font.height()) / 2;
    for (const QString& line : lines) {
        const QRect lineRect(rect.left(), top, rect.width(), font.height());
        top += font.height();
        const CLaidOutTexts::Text& laidOut = LaidOutTexts().Of(line, painter.font());
        // The stored layout holds the whole line, so a line that is too wide is drawn from its
        // shortened text instead.
        if (laidOut.size.width() > lineRect.width()) {
            painter.drawText(lineRect, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                             font.elidedText(line, Qt::ElideRight, lineRect.width()));
            continue;
        }
        qreal left = lineRect.left();
        if (alignment & Qt::AlignRight)
            left += lineRect.width() - laidOut.size.width();
        else if (alignment & Qt::AlignHCenter)
            left += (lineRect.width() - laidOut.size.width()) / 2;
        const QPointF topLeft(left, lineRect.top() + (lineRect.height() - laidOut.size.height()) / 2);
        if (laidOut.glyphs.isEmpty())
            painter.drawStaticText(topLeft, laidOut.layout);
        else
            painter.drawGlyphRun(topLeft, laidOut.glyphs);
    }
}

} // namespace ReportLook
