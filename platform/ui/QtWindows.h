// What the window classes share on Qt's side. Only for source files that use Qt.
#pragma once

#include "platform/base/ReplyReading.h"
#include "platform/ui/Wnd.h"

#include <QPointer>
#include <QWidget>

// While one of these lives, CloseAndDelete deletes nothing.
class CDeletionGuard
{
public:
    CDeletionGuard();
    CDeletionGuard(const CDeletionGuard&) = delete;
    ~CDeletionGuard();
};

// Owns a popup for the length of its modal loop, during which its Qt parent may delete it. Nothing that runs in the
// loop is the reading of a reply.
template <class Popup>
class CModalPopup : public QPointer<Popup>
{
public:
    explicit CModalPopup(QWidget* parent) : QPointer<Popup>(new Popup(parent)) {}
    CModalPopup(const CModalPopup&) = delete;
    ~CModalPopup() { delete this->data(); }

private:
    CDeletionGuard m_guard;
    CReplyReadingPause m_modal;
};

// Queues a call among the posted messages. False when the window is gone already.
bool PostCall(HWND window, std::function<void(CWnd&)> call);

// The watcher sees each event before the object does, and returns true to keep it from the object.
void WatchEvents(QObject* object, std::function<bool(QEvent*)> watcher);
// Reports when the widget itself is shown or hidden, whatever its parents do.
void WatchVisibility(QWidget* widget, std::function<void(bool shown)> watcher);

// The top-level widget around the window, or around its nearest parent that has a widget; null when there is none.
QWidget* TopLevelWidget(const CWnd* window);

bool IsEnterKey(const QEvent* event);

// Stops the program over a form or control that is declared wrongly.
[[noreturn]] void FailForm(UINT form, ControlId control, const char* problem);

template <class Widget>
Widget& WidgetOf(const CWnd& window)
{
    return *static_cast<Widget*>(window.GetWidget());
}
