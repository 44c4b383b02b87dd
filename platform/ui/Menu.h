// A popup menu.
#pragma once

#include "platform/ui/Wnd.h"

#include <optional>
#include <vector>

class CMenu
{
public:
    void AppendMenu(UINT command, const CString& text);
    void CheckMenuItem(UINT command, bool checked);
    void EnableMenuItem(UINT command, bool enabled);
    void DeleteAllItems() { m_items.clear(); }

    // Opens at the lower-left corner of the window and returns the chosen command; nothing when dismissed.
    std::optional<UINT> TrackPopupMenu(CWnd& below) const;

private:
    struct Item
    {
        UINT command;
        CString text;
        bool checked = false;
        bool enabled = true;
    };
    std::vector<Item> m_items;
};
