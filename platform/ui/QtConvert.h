// Between our drawing types and Qt's. Only for source files that use Qt.
#pragma once

#include "platform/base/QtText.h"
#include "platform/ui/Drawing.h"

#include <QColor>
#include <QFont>
#include <QRect>

QColor ToQColor(COLORREF color);
QFont ToQFont(const FontStyle& style);
QRect ToQRect(const CRect& rect);
CRect FromQRect(const QRect& rect);
// Centred vertically.
Qt::Alignment ToQAlignment(Align align);

// For the caption of a button or menu item, where Qt would take an ampersand for the mark of a shortcut.
inline QString ToQtCaption(std::string_view text)
{
    return ToQt(text).replace("&", "&&");
}
