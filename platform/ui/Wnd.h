// The base of everything that has a handle: a real widget, a table of message handlers and timers.
#pragma once

#include "platform/ui/Message.h"

#include <functional>
#include <memory>

class QWidget;

class CWnd
{
public:
    // A plain window without a widget: it only takes messages and runs timers.
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    // Null once that window has been destroyed.
    static CWnd* FromHandle(HWND handle);
    HWND GetSafeHwnd() const;
    // False after DestroyWindow, and for a control that its parent's form does not contain.
    virtual bool IsWindow() const;

    // For the platform's own source files, the host and tests.
    QWidget* GetWidget() const;

    CWnd* GetParent() const;
    // The last window reached by following the parents; null without a parent.
    CWnd* GetTopLevelParent() const;
    // False while a modal window other than this one's own is up.
    bool IsTopLevelEnabled() const;

    void ShowWindow(bool show);
    // Whether the window itself is set to show, whatever its parents do.
    bool IsWindowVisible() const;
    // Whether the user can see it: it and every window that holds it are shown, as a screen in a tab behind
    // another is not.
    bool IsWindowShown() const;
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void SetFocus();
    void SetToolTip(const CString& text);
    void Invalidate();

    // Calls OnDestroy, hides the window and retires its handle: messages, commands and timers reach it no more.
    // The object and its controls stay usable, so a handler that is still running can finish.
    void DestroyWindow();
    // DestroyWindow now; the object is deleted from the event loop once no handler or modal window is running.
    static void CloseAndDelete(std::unique_ptr<CWnd> window);

    // Enters a handler in the message map, replacing an earlier one. It returns nothing or an LRESULT.
    template <class Handler, class... Arguments>
    void OnMessage(Message<Arguments...> message, Handler handler)
    {
        SetMessageHandler(message.id, [handler](const std::any& payload) -> LRESULT {
            const auto& arguments = std::any_cast<const std::tuple<Arguments...>&>(payload);
            if constexpr (std::is_void_v<decltype(std::apply(handler, arguments))>)
                return std::apply(handler, arguments), 0;
            else
                return std::apply(handler, arguments);
        });
    }

    // Enters the handler for what the user does with a child control: presses a button, ticks a box, picks a combo
    // item or a date, edits a text. Changes made by code raise no command.
    void OnCommand(ControlId control, std::function<void()> handler);
    void SendCommand(ControlId control);
    void PostCommand(ControlId control);

    // A repeating timer on the clock; setting an id again restarts it.
    void SetTimer(UINT id, int milliseconds, std::function<void()> handler);
    void KillTimer(UINT id);

    // Runs a handler of this window so that CloseAndDelete waits for it. Every call from a Qt signal or event into
    // our code goes through here. Does nothing on a destroyed window.
    void Dispatch(const std::function<void()>& handler);

protected:
    // Takes ownership of the widget.
    CWnd(QWidget* widget, CWnd* parent);
    void SetParent(CWnd* parent);

    virtual void OnDestroy() {}
    // This window itself was shown or hidden. A parent that is hidden or minimised does not count.
    virtual void OnShowWindow(bool /*show*/) {}

private:
    friend LRESULT MessageQueue::Send(HWND, UINT, const std::any&);
    void SetMessageHandler(UINT id, std::function<LRESULT(const std::any&)> handler);
    void Retire();

    struct State;
    std::unique_ptr<State> m_state;
};
