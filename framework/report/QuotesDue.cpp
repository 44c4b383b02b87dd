/*
 * Merges many requests for work into one posted message.
 */
#include "framework/report/QuotesDue.h"

namespace {

inline constexpr Message<> WM_QUOTES_DUE{0x616};

} // namespace

CQuotesDue::CQuotesDue(CWnd& window, std::function<void()> work) : m_window(window), m_work(std::move(work))
{
    m_window.OnMessage(WM_QUOTES_DUE, [this] {
        // Cleared before the work, so that an Ask made during it posts again.
        m_posted = false;
        m_work();
    });
}

void CQuotesDue::Ask()
{
    // A failed post leaves the flag false, and the next Ask tries again.
    if (!m_posted)
        m_posted = PostMessage(m_window.GetSafeHwnd(), WM_QUOTES_DUE);
}
