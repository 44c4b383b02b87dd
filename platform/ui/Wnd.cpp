#include "platform/ui/Wnd.h"

#include "platform/base/Clock.h"
#include "platform/base/FlatHashTable.h"
#include "platform/base/QtText.h"
#include "platform/ui/QtWindows.h"

#include <QApplication>
#include <QTextDocument>
#include <map>
#include <utility>

namespace {

struct HandleOfWindow
{
    HWND operator()(const CWnd* window) const { return window->GetSafeHwnd(); }
};

// Every quote is sent to windows by their handles. Never destroyed: a static window may go after everything else has.
CFlatHashTable<HWND, CWnd*, HandleOfWindow>& LiveWindows()
{
    static auto* windows = new CFlatHashTable<HWND, CWnd*, HandleOfWindow>;
    return *windows;
}

HWND NewHandle()
{
    static std::uint64_t last = 0;
    return HWND{++last};
}

// A copy, because a handler may replace itself while it runs.
template <class Handlers>
typename Handlers::mapped_type CopyHandler(const Handlers& handlers, typename Handlers::key_type key)
{
    const auto found = handlers.find(key);
    return found == handlers.end() ? nullptr : found->second;
}

} // namespace

struct CWnd::State
{
    HWND handle = NewHandle();
    HWND parent = HWND::None;
    QPointer<QWidget> widget;
    bool destroying = false;
    bool retired = false;
    bool reportedShown = false;
    using Messages = std::map<UINT, std::function<LRESULT(const std::any&)>>;
    Messages messages;
    // The handler that the last message sent found: a window is sent one message, the quotes', many times a second.
    Messages::const_iterator lastSent = messages.end();
    std::map<ControlId, std::function<void()>> commands;
    std::map<UINT, CTimer> timers;
};

CWnd::CWnd() : m_state(std::make_unique<State>())
{
    LiveWindows().FindOrAdd(m_state->handle, [this] { return this; });
}

CWnd::CWnd(QWidget* widget, CWnd* parent) : CWnd()
{
    SetParent(parent);
    m_state->widget = widget;
    if (!widget)
        return;
    // How a host or a test gets from a widget to its window.
    widget->setProperty("qvHandle", static_cast<qulonglong>(m_state->handle));
    WatchVisibility(widget, [this](bool shown) {
        if (std::exchange(m_state->reportedShown, shown) != shown)
            Dispatch([&] { OnShowWindow(shown); });
    });
    // When a Qt parent deletes the widget, the window ends with it. Its controls are still there at this point.
    QObject::connect(widget, &QObject::destroyed, [this] {
        m_state->widget = nullptr;
        DestroyWindow();
    });
}

CWnd::~CWnd()
{
    Retire();
    delete GetWidget();
}

CWnd* CWnd::FromHandle(HWND handle)
{
    CWnd* const* found = LiveWindows().Find(handle);
    return found ? *found : nullptr;
}

HWND CWnd::GetSafeHwnd() const
{
    return m_state->handle;
}

bool CWnd::IsWindow() const
{
    return !m_state->retired;
}

QWidget* CWnd::GetWidget() const
{
    return m_state->widget;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(m_state->parent);
}

void CWnd::SetParent(CWnd* parent)
{
    m_state->parent = parent ? parent->GetSafeHwnd() : HWND::None;
}

CWnd* CWnd::GetTopLevelParent() const
{
    CWnd* top = GetParent();
    while (top && top->GetParent())
        top = top->GetParent();
    return top;
}

bool CWnd::IsTopLevelEnabled() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == TopLevelWidget(this);
}

void CWnd::ShowWindow(bool show)
{
    if (QWidget* widget = GetWidget())
        widget->setVisible(show && !m_state->retired);
}

bool CWnd::IsWindowVisible() const
{
    return GetWidget() && !GetWidget()->isHidden();
}

bool CWnd::IsWindowShown() const
{
    return GetWidget() && GetWidget()->isVisible();
}

void CWnd::EnableWindow(bool enable)
{
    if (QWidget* widget = GetWidget())
        widget->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const
{
    return GetWidget() && !GetWidget()->testAttribute(Qt::WA_ForceDisabled);
}

void CWnd::SetFocus()
{
    if (QWidget* widget = GetWidget())
        widget->setFocus();
}

void CWnd::SetToolTip(const CString& text)
{
    const QString tip = ToQt(text);
    if (QWidget* widget = GetWidget())
        widget->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
}

void CWnd::Invalidate()
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    widget->update();
    // A list paints in its viewport and its header, which an update of the frame does not reach.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->update();
}

void CWnd::DestroyWindow()
{
    if (std::exchange(m_state->destroying, true))
        return;
    Dispatch([this] { OnDestroy(); });
    Retire();
    ShowWindow(false);
}

void CWnd::Retire()
{
    m_state->destroying = m_state->retired = true;
    m_state->timers.clear();
    LiveWindows().Erase(m_state->handle);
}

void CWnd::SetMessageHandler(UINT id, std::function<LRESULT(const std::any&)> handler)
{
    m_state->messages[id] = std::move(handler);
}

LRESULT MessageQueue::Send(HWND window, UINT id, const std::any& payload)
{
    LRESULT result = 0;
    if (CWnd* target = CWnd::FromHandle(window)) {
        CWnd::State& state = *target->m_state;
        if (state.lastSent == state.messages.end() || state.lastSent->first != id)
            state.lastSent = state.messages.find(id);
        // Dispatched in place: a copy, because a handler may replace itself while it runs, and the call that runs it
        // ends here.
        if (state.lastSent != state.messages.end() && state.lastSent->second && !state.retired) {
            const std::function<LRESULT(const std::any&)> handler = state.lastSent->second;
            const CDeletionGuard guard;
            const CReplyReadingPause notTheReader(target);
            result = handler(payload);
        }
    }
    return result;
}

void CWnd::OnCommand(ControlId control, std::function<void()> handler)
{
    m_state->commands[control] = std::move(handler);
}

void CWnd::SendCommand(ControlId control)
{
    Dispatch(CopyHandler(m_state->commands, control));
}

void CWnd::PostCommand(ControlId control)
{
    PostCall(GetSafeHwnd(), [control](CWnd& window) { window.SendCommand(control); });
}

void CWnd::SetTimer(UINT id, int milliseconds, std::function<void()> handler)
{
    if (!m_state->retired)
        m_state->timers[id].StartRepeating(milliseconds, [this, handler = std::move(handler)] { Dispatch(handler); });
}

void CWnd::KillTimer(UINT id)
{
    m_state->timers.erase(id);
}

void CWnd::Dispatch(const std::function<void()>& handler)
{
    if (m_state->retired || !handler)
        return;
    const CDeletionGuard guard;
    // Another window's handler reads none of the fields of the reply that this one reads.
    const CReplyReadingPause notTheReader(this);
    const std::function<void()> running = handler;
    running();
}
