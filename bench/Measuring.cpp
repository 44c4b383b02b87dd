/*
 * Supplies the measuring side of a benchmark: processor time, heap use, pinning to one processor,
 * and waiting for a table to paint. Failed expectations go through Require, which throws, so a run
 * stops instead of yielding a figure. The allowed processors are read once and shared by pinning
 * and its undoing.
 */
#include "bench/Measuring.h"

#include "host/core/LiveScreen.h"
#include "platform/trade/StockMgr.h"

#include <limits>
#include <malloc.h>
#include <sched.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

timespec CStopwatch::Now()
{
    timespec now{};
    // This clock adds up the processor time of all the process's threads, so time spent asleep or
    // blocked is not counted.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now;
}

double CStopwatch::Seconds() const
{
    constexpr double kNanosecond = 1e-9;
    const timespec now = Now();
    // The nanosecond difference may be negative and still sums correctly: from 1.9 s to 2.1 s
    // gives 1 - 0.8 = 0.2.
    return static_cast<double>(now.tv_sec - m_start.tv_sec) +
           static_cast<double>(now.tv_nsec - m_start.tv_nsec) * kNanosecond;
}

void KeepFreedMemory()
{
    // Blocks this large and above would each be mapped afresh; below it, they come from the heap and go back to it.
    constexpr int kLargestFromHeap = 32 << 20;
    // The heap is never given back to the system while the program runs.
    constexpr int kNeverTrimmed = std::numeric_limits<int>::max();
    Require(mallopt(M_MMAP_THRESHOLD, kLargestFromHeap) == 1 && mallopt(M_TRIM_THRESHOLD, kNeverTrimmed) == 1,
            "the allocator takes no fixed thresholds");
}

namespace {

cpu_set_t SetOf(const std::vector<int>& processors)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int processor : processors)
        CPU_SET(processor, &set);
    return set;
}

// The processors that the program may run on.
const std::vector<int>& AllowedProcessors()
{
    // Must first run before any pinning, as in the constructor below; otherwise the cached list
    // would hold just the pinned processor.
    static const std::vector<int> allowed = [] {
        std::vector<int> processors;
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) {
            for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
                if (CPU_ISSET(processor, &set))
                    processors.push_back(processor);
            }
        }
        return processors;
    }();
    return allowed;
}

} // namespace

CHeldOnProcessor::CHeldOnProcessor(int step)
{
    const std::vector<int>& allowed = AllowedProcessors();
    if (allowed.empty())
        return;
    // Successive steps take successive processors, wrapping round: process 1001 with step 2 and
    // four allowed gives 1003 % 4, index 3.
    const cpu_set_t one =
        SetOf({allowed[(static_cast<size_t>(getpid()) + static_cast<size_t>(step)) % allowed.size()]});
    sched_setaffinity(0, sizeof one, &one);
}

CHeldOnProcessor::~CHeldOnProcessor()
{
    if (AllowedProcessors().empty())
        return;
    // Restores the full cached set, not the previous mask, so ending an inner hold also ends an
    // outer one on the same thread.
    const cpu_set_t all = SetOf(AllowedProcessors());
    sched_setaffinity(0, sizeof all, &all);
}

double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped outside the heap are counted separately by the allocator, hence the sum.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void Require(bool condition, const CString& otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

CPaintWatch::CPaintWatch(QTableView& table, std::function<bool()> ready) : m_ready(std::move(ready))
{
    table.viewport()->installEventFilter(this);
}

void CPaintWatch::Wait() const
{
    Require(RunUntil([this] { return m_painted; }), "the grid was not painted with what was expected");
}

bool CPaintWatch::eventFilter(QObject*, QEvent* event)
{
    // Once true it stays true, and m_ready is consulted only on paint events before that.
    m_painted = m_painted || (event->type() == QEvent::Paint && m_ready());
    return false;
}

void ForgetEarlierScreens(const CSimulatedBroker& broker)
{
    RunUntilIdle(broker);
    StockMgr()->ReclaimPoolStockKey();
}
