/*
 * Lets callers watch Qt events with plain functions, finds the top-level widget around a window,
 * recognises the Enter keys and stops the program over a bad form.
 */
#include "platform/ui/QtWindows.h"

#include <QKeyEvent>

namespace {

class CEventWatcher : public QObject
{
public:
    CEventWatcher(QObject* object, std::function<bool(QEvent*)> watcher)
        : QObject(object), m_watcher(std::move(watcher))
    {}

    bool eventFilter(QObject*, QEvent* event) override { return m_watcher(event); }

private:
    std::function<bool(QEvent*)> m_watcher;
};

} // namespace

void WatchEvents(QObject* object, std::function<bool(QEvent*)> watcher)
{
    // The filter is a child of the object it watches, so it is deleted with it and needs no owner
    // here. Whatever the watcher captures must live as long.
    object->installEventFilter(new CEventWatcher(object, std::move(watcher)));
}

void WatchVisibility(QWidget* widget, std::function<void(bool)> watcher)
{
    WatchEvents(widget, [watcher = std::move(watcher)](QEvent* event) {
        // Qt sends these two when the widget's own state changes, even under a hidden parent;
        // plain Show and Hide would also follow the parents.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            watcher(event->type() == QEvent::ShowToParent);
        return false;
    });
}

QWidget* TopLevelWidget(const CWnd* window)
{
    while (window && !window->GetWidget())
        window = window->GetParent();
    return window ? window->GetWidget()->window() : nullptr;
}

bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Return is the main key, Enter the one on the keypad.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void FailForm(UINT form, ControlId control, const char* problem)
{
    qFatal("form %u, control %d: %s", form, static_cast<int>(control), problem);
}
