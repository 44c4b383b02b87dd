// What the tests of the window layer share.
#pragma once

#include "platform/ui/FormView.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Lets posted messages and the layouts that they disturb run to their end.
inline void Settle()
{
    constexpr int kLayoutRounds = 4;
    for (int round = 0; round < kLayoutRounds || !MessageQueue::IsIdle(); ++round)
        QCoreApplication::sendPostedEvents();
}

inline void ShowAtWidth(CFormView& view, int width)
{
    constexpr int kHeight = 400;
    view.GetWidget()->resize(width, kHeight);
    view.ShowWindow(true);
    Settle();
}

// Where a control is within its window.
inline QRect PlaceOf(const CWnd& control)
{
    const QWidget* widget = control.GetWidget();
    return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

// Acts, from inside its loop, on the modal window or menu that opens next.
template <class Popup, class Action>
void WhenOpen(Action action)
{
    QTimer::singleShot(0, [action] {
        QWidget* open = QApplication::activePopupWidget();
        action(dynamic_cast<Popup&>(*(open ? open : QApplication::activeModalWidget())));
    });
}
