#include "platform/report/QtReportLook.h"

namespace ReportLook {

void DrawArrow(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& color)
{
    static constexpr QPointF kPointingDown[] = {{-3.5, -2}, {3.5, -2}, {0, 2}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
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

int TextWidth(const QFontMetrics& font, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        width = std::max(width, font.horizontalAdvance(line) + 1); // the advance is rounded
    return width;
}

void DrawLines(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    const QFontMetrics font = painter.fontMetrics();
    QStringList lines = text.split('\n');
    const int room = std::max(1, rect.height() / font.height());
    if (lines.size() > room) {
        const QString rest = lines.mid(room - 1).join(' ');
        lines.resize(room);
        lines.back() = rest;
    }
    int top = rect.top() + (rect.height() - static_cast<int>(lines.size()) * font.height()) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRect(rect.left(), top, rect.width(), font.height()),
                         static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                         font.elidedText(line, Qt::ElideRight, rect.width()));
        top += font.height();
    }
}

} // namespace ReportLook
