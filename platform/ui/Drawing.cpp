/*
 * Translates the platform's colours, fonts, rectangles and alignments into Qt's, and paints
 * through them. Measuring and drawing both take their font from ToQFont, so they agree on the
 * style.
 */
#include "platform/ui/Drawing.h"

#include "platform/ui/QtConvert.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

QColor ToQColor(COLORREF color)
{
    // Red is the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255.
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

QFont ToQFont(const FontStyle& style)
{
    QFont font = QApplication::font();
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    // Qt takes only pixel sizes above 0, so otherwise the application font's size stays.
    if (style.height > 0)
        font.setPixelSize(style.height);
    return font;
}

QRect ToQRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

CRect FromQRect(const QRect& rect)
{
    // QRect::right() is one less than x + width, so the edges are computed: x 10 and width 5 give
    // right 15, not 14.
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

Qt::Alignment ToQAlignment(Align align)
{
    return Qt::AlignVCenter | (align == Align::Left     ? Qt::AlignLeft
                               : align == Align::Center ? Qt::AlignHCenter
                                                        : Qt::AlignRight);
}

CSize MeasureText(const CString& text, const FontStyle& font)
{
    // Rounded up, so that a text always fits the room that was measured for it.
    const QFontMetricsF metrics(ToQFont(font));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(ToQt(text)))),
            static_cast<int>(std::ceil(metrics.height()))};
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    m_painter.fillRect(ToQRect(rect), ToQColor(color));
}

void CDC::FillVerticalGradient(const CRect& rect, COLORREF top, COLORREF bottom)
{
    QLinearGradient gradient(0, rect.top, 0, rect.bottom);
    gradient.setColorAt(0, ToQColor(top));
    gradient.setColorAt(1, ToQColor(bottom));
    m_painter.fillRect(ToQRect(rect), gradient);
}

void CDC::DrawLine(CPoint from, CPoint to, COLORREF color)
{
    // Saving and restoring keeps this pen from leaking into later drawing on the same painter.
    m_painter.save();
    m_painter.setPen(ToQColor(color));
    m_painter.drawLine(from.x, from.y, to.x, to.y);
    m_painter.restore();
}

void CDC::DrawText(const CString& text, const CRect& rect, Align align, COLORREF color, const FontStyle& font)
{
    m_painter.save();
    // The font must be set before the text is shortened, because fontMetrics() measures with the
    // painter's current font.
    m_painter.setFont(ToQFont(font));
    m_painter.setPen(ToQColor(color));
    m_painter.drawText(ToQRect(rect), ToQAlignment(align) | Qt::TextSingleLine,
                       m_painter.fontMetrics().elidedText(ToQt(text), Qt::ElideRight, rect.Width()));
    m_painter.restore();
}
