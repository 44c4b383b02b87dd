// The keys of a warrant pane: Enter confirms what was typed and must not also close the tab with the same press.
#pragma once

class CCloseGuard
{
public:
    // Enter was pressed: the next close command is swallowed.
    void OnEnter() { m_skipNextClose = true; }
    // Whether a close command may go ahead; it clears the guard either way.
    bool TakeClose()
    {
        const bool allowed = !m_skipNextClose;
        m_skipNextClose = false;
        return allowed;
    }

private:
    bool m_skipNextClose = false;
};
