/*
 * Keeps the running timers in one shared map, where a CTimer holds only the id of its entry. While
 * the clock runs, a Qt single shot wakes each timer; once it is frozen, those wake-ups are ignored
 * and Advance fires the timers itself. Ids start at 1, so a CTimer that was never started matches
 * no entry.
 */
#include "platform/base/Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <map>

namespace {

constexpr int kMillisecondsPerSecond = 1000;

struct Timer
{
    std::int64_t due = 0;
    int period = 0; // 0: fires once
    std::function<void()> callback;
};

struct ClockState
{
    bool frozen = false;
    std::int64_t frozenTicks = 0;
    std::int64_t frozenOffset = 0; // from ticks to milliseconds since 1970
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, Timer> timers;
};

// Never destroyed: a timer that is a member of a static object may stop after everything else has gone.
ClockState& State()
{
    static auto* state = new ClockState;
    return *state;
}

// Timers count on a steady clock, so that setting the computer's time does not fire or stall them.
std::int64_t Ticks()
{
    using namespace std::chrono;
    return State().frozen ? State().frozenTicks
                          : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ScheduleWakeUp(std::uint64_t id, int milliseconds);

void Fire(std::uint64_t id)
{
    // The wake-up of a stopped timer still arrives, but ids are not reused, so it finds nothing.
    const auto found = State().timers.find(id);
    if (found == State().timers.end())
        return;
    // Copied, since the callback may stop, restart or destroy its own timer, which erases the
    // entry.
    const std::function<void()> callback = found->second.callback;
    if (const int period = found->second.period; period > 0) {
        // Rearmed before the callback runs, so that a Stop inside it holds. Counting from now
        // spares a late timer a burst of firings to catch up.
        found->second.due = Ticks() + period;
        ScheduleWakeUp(id, period);
    } else {
        State().timers.erase(found);
    }
    callback();
}

void ScheduleWakeUp(std::uint64_t id, int milliseconds)
{
    if (State().frozen)
        return;
    QTimer::singleShot(milliseconds, QCoreApplication::instance(), [id] {
        if (!State().frozen)
            Fire(id);
    });
}

std::uint64_t Start(int milliseconds, int period, std::function<void()> callback)
{
    const std::uint64_t id = ++State().lastId;
    State().timers[id] = {Ticks() + milliseconds, period, std::move(callback)};
    ScheduleWakeUp(id, milliseconds);
    return id;
}

} // namespace

CTime Clock::Now()
{
    return CTime(NowMilliseconds() / kMillisecondsPerSecond);
}

std::int64_t Clock::NowMilliseconds()
{
    return State().frozen ? State().frozenTicks + State().frozenOffset : QDateTime::currentMSecsSinceEpoch();
}

void Clock::Freeze(CTime now)
{
    // Read before frozen is set, while Ticks still follows the running clock, so due times stay
    // comparable. With ticks at 5000 and now at 1000 seconds, the offset is 995000.
    State().frozenTicks = Ticks();
    State().frozenOffset = now.GetTime() * kMillisecondsPerSecond - State().frozenTicks;
    State().frozen = true;
}

void Clock::Advance(std::int64_t milliseconds)
{
    ClockState& state = State();
    Q_ASSERT(state.frozen);
    const std::int64_t end = state.frozenTicks + milliseconds;
    for (;;) {
        QCoreApplication::sendPostedEvents();
        // Searched afresh each round, since messages and callbacks may start or stop timers. Of
        // those due together, the lowest id goes first. Advance(250) fires a new 100 ms repeat at
        // 100 and 200 and leaves it due at 300.
        const auto next =
            std::ranges::min_element(state.timers, {}, [](const auto& timer) { return timer.second.due; });
        if (next == state.timers.end() || next->second.due > end)
            break;
        // A timer that was already overdue at the freeze must not turn time back.
        state.frozenTicks = std::max(state.frozenTicks, next->second.due);
        Fire(next->first);
    }
    state.frozenTicks = std::max(state.frozenTicks, end);
}

void CTimer::StartOnce(int milliseconds, std::function<void()> callback)
{
    Stop();
    m_id = Start(milliseconds, 0, std::move(callback));
}

void CTimer::StartRepeating(int milliseconds, std::function<void()> callback)
{
    Stop();
    // A period of 0 would mean firing once, so it is raised to 1.
    m_id = Start(milliseconds, std::max(milliseconds, 1), std::move(callback));
}

void CTimer::Stop()
{
    State().timers.erase(m_id);
}

bool CTimer::IsRunning() const
{
    return State().timers.contains(m_id);
}
