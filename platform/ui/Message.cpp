// The queue of posted messages, and the deletion of closed windows, which waits its turn in the same queue.
#include "platform/ui/Message.h"
#include "platform/ui/PostedMessages.h"

#include "platform/ui/QtWindows.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

namespace {

int g_waitingCalls = 0;
int g_deletionGuards = 0;

class CCallEvent : public QEvent
{
public:
    static inline const auto kType = static_cast<Type>(registerEventType());

    explicit CCallEvent(std::function<void()> call) : QEvent(kType), m_call(std::move(call)) { ++g_waitingCalls; }
    // An event that is discarded before its turn still gives back its count. After Run the call is
    // null, so nothing is subtracted twice.
    ~CCallEvent() override { g_waitingCalls -= m_call != nullptr; }

    void Run()
    {
        // Lowered before the call, which therefore does not count itself when it asks IsIdle.
        --g_waitingCalls;
        std::exchange(m_call, nullptr)();
    }

private:
    std::function<void()> m_call;
};

class CCallReceiver : public QObject
{
public:
    using QObject::QObject;

    void customEvent(QEvent* event) override
    {
        if (event->type() == CCallEvent::kType)
            static_cast<CCallEvent*>(event)->Run();
    }
};

void Enqueue(std::function<void()> call)
{
    // Becomes null when the application object deletes its child, so the next call makes a new
    // receiver.
    static QPointer<CCallReceiver> receiver;
    if (!receiver)
        receiver = new CCallReceiver(QCoreApplication::instance());
    QCoreApplication::postEvent(receiver, new CCallEvent(std::move(call)));
}

std::vector<std::unique_ptr<CWnd>>& ClosedWindows()
{
    // On the heap, so that no static destructor takes the list away while windows may still be
    // closed.
    static auto* windows = new std::vector<std::unique_ptr<CWnd>>;
    return *windows;
}

void DeleteClosedWindows()
{
    // A destructor may close further windows, so the list is taken first.
    while (g_deletionGuards == 0 && !ClosedWindows().empty())
        std::exchange(ClosedWindows(), {}).clear();
}

} // namespace

CDeletionGuard::CDeletionGuard()
{
    ++g_deletionGuards;
}

CDeletionGuard::~CDeletionGuard()
{
    // Guards nest: of two, the inner one goes from 2 to 1 and does nothing, the outer one reaches
    // 0. Deletion is queued, so the callers still on the stack can finish first.
    if (--g_deletionGuards == 0 && !ClosedWindows().empty())
        Enqueue(DeleteClosedWindows);
}

void CWnd::CloseAndDelete(std::unique_ptr<CWnd> window)
{
    if (!window)
        return;
    // Released at the end of this function, when the window is in the list, which is what queues
    // its deletion.
    const CDeletionGuard guard;
    window->DestroyWindow();
    ClosedWindows().push_back(std::move(window));

    // For a program that ends first. The routine added last runs first, which is before the browser shuts down.
    qRemovePostRoutine(DeleteClosedWindows);
    qAddPostRoutine(DeleteClosedWindows);
}

bool PostCall(HWND window, std::function<void(CWnd&)> call)
{
    if (!CWnd::FromHandle(window))
        return false;
    Enqueue([window, call = std::move(call)] {
        // Looked up again, because the window may have gone since the call was queued.
        if (CWnd* target = CWnd::FromHandle(window))
            target->Dispatch([&] { call(*target); });
    });
    return true;
}

bool MessageQueue::Post(HWND window, UINT id, std::any payload)
{
    return PostCall(window, [window, id, payload = std::move(payload)](CWnd&) { Send(window, id, payload); });
}

void MessageQueue::DeliverPosted()
{
    // Runs waiting calls for all receivers, deletions of closed windows included, and leaves other
    // kinds of events queued.
    QCoreApplication::sendPostedEvents(nullptr, CCallEvent::kType);
}

bool MessageQueue::IsIdle()
{
    return g_waitingCalls == 0;
}
