// The colours and small shapes that the grid's cells and header share.
#pragma once

#include <QPainter>

namespace ReportLook {

inline constexpr QColor kText{0x1F, 0x23, 0x28};
inline constexpr QColor kDisabledText{0xA8, 0xAE, 0xB6};
inline constexpr QColor kLink{0x0B, 0x57, 0xD0};
inline constexpr QColor kRow{0xFF, 0xFF, 0xFF};
inline constexpr QColor kStripe{0xF4, 0xF7, 0xFB};
// Laid over the row's own colour, and pale, so that red and blue figures stay readable.
inline constexpr QColor kSelectionTint{0xFF, 0xD5, 0x4F, 0x48};
inline constexpr QColor kGridLine{0xE2, 0xE6, 0xEC};
inline constexpr QColor kAccent{0x2F, 0x6F, 0xD0};
inline constexpr QColor kMark{0x5A, 0x64, 0x72};
inline constexpr QColor kControlFrame{0xB4, 0xBE, 0xCC};
inline constexpr QColor kControlFill{0xF0, 0xF3, 0xF8};
inline constexpr QColor kHoverFill{0xDD, 0xEA, 0xFC};
inline constexpr QColor kPressedFill{0xBF, 0xD6, 0xF6};
inline constexpr QColor kFieldFill{0xFF, 0xFE, 0xF5};
inline constexpr QColor kInvalidFill{0xFF, 0xC9, 0xC9};
inline constexpr QColor kHeaderFill{0xE7, 0xED, 0xF5};
inline constexpr QColor kHeaderLine{0xC5, 0xCE, 0xDB};

// Between a text and the edge of its cell.
inline constexpr int kPadding = 7;

// A small triangle in the middle of the rectangle.
void DrawArrow(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& color);

// Of the widest line.
int TextWidth(const QFontMetrics& font, const QString& text);
// The same; a figure is measured by its shape where the font allows it, which is much faster, and any other text is
// measured once: a column of trade types or stock names has a few texts down all its rows, and each measurement
// lays the text out.
int TextWidth(const QFont& font, const QString& text);

// The lines of a text, centred vertically; one that does not fit ends in an ellipsis.
void DrawLines(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment);

} // namespace ReportLook
