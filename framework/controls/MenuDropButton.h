// A button with a small arrow that opens a menu below itself and runs the handler of the chosen item.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Menu.h"

#include <map>

class CMenuDropButton : public CButton
{
public:
    // Pressing the button opens the menu. An owner that first wants to mark or disable items handles the button's
    // command itself and ends with ShowMenu.
    CMenuDropButton(CFormWnd* parent, ControlId id);

    // The string id of the item's text is also its command.
    void AddCommand(UINT command, std::function<void()> handler);
    CMenu& GetMenu() { return m_menu; }
    void ShowMenu();

private:
    CMenu m_menu;
    std::map<UINT, std::function<void()>> m_mapHandlers;
};
