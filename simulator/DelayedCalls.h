// Makes calls later, from the event loop, in the order in which they were added. They are dropped with it.
#pragma once

#include "platform/base/Clock.h"

#include <QObject>
#include <deque>
#include <list>

class CDelayedCalls
{
public:
    // On the Clock; with 0 the event loop alone delivers.
    explicit CDelayedCalls(int milliseconds) : m_milliseconds(milliseconds) {}

    void Add(std::function<void()> call);
    void Clear();
    bool IsEmpty() const { return m_calls.empty(); }

private:
    void RunOldest();

    int m_milliseconds;
    std::deque<std::function<void()>> m_calls;
    std::list<CTimer> m_timers;
    QObject m_receiver;
};
