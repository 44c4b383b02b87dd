/*
 * Queues calls and runs the oldest one each time a posted event or a timer fires, so calls and
 * triggers must stay equal in number.
 */
#include "simulator/DelayedCalls.h"

#include <QCoreApplication>

void CDelayedCalls::Add(std::function<void()> call)
{
    m_calls.push_back(std::move(call));
    if (m_milliseconds <= 0) {
        QMetaObject::invokeMethod(
            &m_receiver, [this] { RunOldest(); }, Qt::QueuedConnection);
        return;
    }
    const auto timer = m_timers.emplace(m_timers.end());
    timer->StartOnce(m_milliseconds, [this, timer] {
        m_timers.erase(timer);
        RunOldest();
    });
}

void CDelayedCalls::Clear()
{
    // A trigger left behind would make RunOldest read the front of an empty queue.
    QCoreApplication::removePostedEvents(&m_receiver);
    m_timers.clear();
    m_calls.clear();
}

void CDelayedCalls::RunOldest()
{
    // Taken off the queue before it runs, so that the call may itself add others.
    const std::function<void()> call = std::move(m_calls.front());
    m_calls.pop_front();
    call();
}
