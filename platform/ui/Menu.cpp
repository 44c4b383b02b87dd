/*
 * Keeps commands as plain items and builds a QMenu from them for each opening, so changes made in
 * between show the next time.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/QtConvert.h"
#include "platform/ui/QtWindows.h"

#include <QMenu>

void CMenu::AppendMenu(UINT command, const CString& text)
{
    m_items.push_back({command, text});
}

void CMenu::CheckMenuItem(UINT command, bool checked)
{
    // Goes through the whole list, so items that share a command change together.
    for (Item& item : m_items) {
        if (item.command == command)
            item.checked = checked;
    }
}

void CMenu::EnableMenuItem(UINT command, bool enabled)
{
    for (Item& item : m_items) {
        if (item.command == command)
            item.enabled = enabled;
    }
}

std::optional<UINT> CMenu::TrackPopupMenu(CWnd& below) const
{
    const QWidget* anchor = below.GetWidget();
    if (!anchor || m_items.empty())
        return std::nullopt;
    // Declared before the menu, so it outlives the actions that write to it. Qt triggers the
    // chosen action before exec returns; a dismissed menu triggers none.
    std::optional<UINT> chosen;
    const CModalPopup<QMenu> menu(TopLevelWidget(&below));
    for (const Item& item : m_items) {
        QAction* action = menu->addAction(ToQtCaption(item.text));
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        QObject::connect(action, &QAction::triggered, [&chosen, command = item.command] { chosen = command; });
    }
    menu->exec(anchor->mapToGlobal(QPoint(0, anchor->height())));
    return chosen;
}
