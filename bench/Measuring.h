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

// On a virtual machine each processor runs as fast as the host's other work on the same core lets it, and that comes
// and goes: a loop of arithmetic took 6.7 ms on some processors and 14 to 16 ms on the others at the same moment, and
// which were the fast ones changed within seconds. A process left alone stays on one processor, so all its rounds
// met that processor's speed, and a screen and its reference are not slowed alike by it. Moving to the next
// processor before each round spreads a group's rounds over the machine, so that its median is the machine's.
void MoveToNextProcessor();

// While it lives, the thread stays on the processor it is on, and so does a process that it starts, for good: the
// first reply's processes of one round run where the round does.
class CHeldOnProcessor
{
public:
    CHeldOnProcessor();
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

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<bool()> m_ready;
    bool m_painted = false;
};
