/*
 * Ties an Alt shortcut to the button's own click, so that the key and the mouse take one path.
 */
#include "platform/ui/AccessKey.h"

#include "platform/ui/Controls.h"
#include "platform/ui/QtWindows.h"

#include <QPushButton>
#include <QShortcut>

void SetAccessKey(CButton& button, char letter)
{
    auto& widget = WidgetOf<QPushButton>(button);
    // Qt's key codes for capital letters equal their characters, so 'S' gives Alt+S.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(letter)), &widget);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &widget, &QPushButton::click);
}
