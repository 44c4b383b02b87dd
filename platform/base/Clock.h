// The one source of "now" and of timers. It follows the wall clock until a test freezes it.
#pragma once

#include "platform/base/Time.h"

#include <functional>

namespace Clock {

CTime Now();
std::int64_t NowMilliseconds();

// Stops the clock at that time; from then on only Advance moves it. Running timers keep their remaining time.
void Freeze(CTime now);

// Moves a frozen clock on and fires the timers that fall due, in order, delivering posted messages between them.
void Advance(std::int64_t milliseconds);

} // namespace Clock

// A timer on the clock. It stops when it is destroyed, which its own callback may do.
class CTimer
{
public:
    CTimer() = default;
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    ~CTimer() { Stop(); }

    void StartOnce(int milliseconds, std::function<void()> callback);
    void StartRepeating(int milliseconds, std::function<void()> callback);
    void Stop();
    bool IsRunning() const;

private:
    std::uint64_t m_id = 0;
};
