// The work that a pane does after its quotes, such as its totals over every row: a quote only asks for it, and it runs
// once, when the window's posted messages come round, however many quotes asked for it in the meantime. So a burst
// of quotes costs each one its own rows, and the pane shows its totals with the grid's next paint.
#pragma once

#include "platform/ui/Wnd.h"

#include <functional>

class CQuotesDue
{
public:
    // The work runs in the window's message map, and so never after the window is gone.
    CQuotesDue(CWnd& window, std::function<void()> work);

    void Ask();

private:
    CWnd& m_window;
    std::function<void()> m_work;
    bool m_posted = false;
};
