// What every benchmark measures with.
#pragma once

#include "platform/base/Types.h"

#include <QSize>
#include <QTableView>
#include <ctime>
#include <functional>

class CSimulatedBroker;

inline constexpr QSize kWindowSize{1240, 640};

struct Cost
{
    double seconds = 0;
    double heapBytes = 0; // still held at the end
};

// Processor time, which other work on the machine disturbs less than it does the wall clock.
class CStopwatch
{
public:
    double Seconds() const;

private:
    timespec m_start = Now();

    static timespec Now();
};

// Makes the allocator keep what a measurement frees for the next, whatever came before. By default it hands large
// blocks back to the system as they are freed, and when it does depends on what the program allocated so far: a round
// that follows some measurements and not others then pays for every page of its rows afresh, a third or more of a
// fill, and a figure moves with what ran before it.
void KeepFreedMemory();

// While it lives, the thread stays on one processor, chosen by the process id, so that processes started one after the
// other run on different ones; so does a process that it starts. Measured work reads its rows from the caches,
// as far as they hold them; on a virtual machine the host places the processors near each other's caches or not,
// and a thread that moved to another processor between two rounds met the rows of the round before far from it: the
// round after a move read one and a half times slower (a floor of 16,000 rows 36 to 38 ms against 24), while a loop of
// arithmetic took the same 0.5 ms on every processor.
class CHeldOnProcessor
{
public:
    // `step` processors on from the process's own.
    explicit CHeldOnProcessor(int step = 0);
    ~CHeldOnProcessor();
    CHeldOnProcessor(const CHeldOnProcessor&) = delete;
    CHeldOnProcessor& operator=(const CHeldOnProcessor&) = delete;
};

double HeapInUse();

// Before a measurement: the screens of the earlier ones are gone, which the event loop deletes after the measurement
// that closed them, and so are the quote keys that they loaded.
void ForgetEarlierScreens(const CSimulatedBroker& broker);

// Throws std::runtime_error, which fails the benchmark.
void Require(bool condition, const CString& otherwise);

// Runs the event loop until the table has painted itself, from the watch's making on, at a time when `ready` held.
class CPaintWatch : public QObject
{
public:
    CPaintWatch(QTableView& table, std::function<bool()> ready);
    void Wait() const;
    // Whether the table has painted itself so far, without running the event loop.
    bool Painted() const { return m_painted; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<bool()> m_ready;
    bool m_painted = false;
};
