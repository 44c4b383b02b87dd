#include "framework/controls/MenuDropButton.h"

#include "platform/base/StringTable.h"
#include "platform/ui/FormWnd.h"

CMenuDropButton::CMenuDropButton(CFormWnd* parent, ControlId id) : CButton(parent, id)
{
    ShowMenuArrow();
    parent->OnCommand(id, [this] { ShowMenu(); });
}

void CMenuDropButton::AddCommand(UINT command, std::function<void()> handler)
{
    m_menu.AppendMenu(command, LoadStringById(command));
    m_mapHandlers[command] = std::move(handler);
}

void CMenuDropButton::ShowMenu()
{
    const std::optional<UINT> command = m_menu.TrackPopupMenu(*this);
    const auto found = command ? m_mapHandlers.find(*command) : m_mapHandlers.end();
    if (found == m_mapHandlers.end())
        return;
    // A copy, because the handler may rebuild the menu.
    const std::function<void()> handler = found->second;
    handler();
}
