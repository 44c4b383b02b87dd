/*
 * Checks how long a window, its handlers, its timers and its posted messages live, and whose
 * reading of a server's reply a conversion counts against. Handlers here often destroy, replace or
 * close the very window that is running them, and the tests compare what was still delivered
 * afterwards. Posted work waits until a test drains the queue, and timers are driven by a frozen
 * clock that a test advances by hand. The closing tests share a view that writes its life events
 * to a vector, so the order of destruction becomes a list to compare.
 */
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StandardDialogs.h"
#include "tests/platform/ui/WindowTesting.h"

#include <QMessageBox>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr ControlId IDC_CLOSE{10};
constexpr Message<std::shared_ptr<int>> WM_NUMBER{0x400};

struct CLoggingView : CFormView
{
    explicit CLoggingView(std::vector<CString>& lines) : CFormView(Form{1, Button{IDC_CLOSE, "關閉"}}), log(lines)
    {
        // The button member is already built here, since member initialisers run before the
        // constructor's body.
        Create(nullptr);
    }
    ~CLoggingView() override { log.push_back("deleted"); }
    void OnDestroy() override { log.push_back("destroyed"); }
    void OnShowWindow(bool show) override { log.push_back(show ? "shown" : "hidden"); }

    // Must outlive the view, whose destructor still writes to it; the tests therefore declare the
    // vector first.
    std::vector<CString>& log;
    CButton button{this, IDC_CLOSE};
};

TEST(Wnd, PostedMessagesKeepTheirOrderAndAreDroppedWithTheWindow)
{
    CWnd window;
    std::vector<int> received;
    window.OnMessage(WM_NUMBER, [&](const std::shared_ptr<int>& number) { received.push_back(*number); });
    window.OnCommand(IDC_CLOSE, [&] { window.DestroyWindow(); });
    const HWND handle = window.GetSafeHwnd();
    const auto late = std::make_shared<int>(3);
    PostMessage(handle, WM_NUMBER, std::make_shared<int>(1));
    PostMessage(handle, WM_NUMBER, std::make_shared<int>(2));
    // Queued between number 2 and `late`, so the window is destroyed with one message still
    // waiting behind it.
    window.PostCommand(IDC_CLOSE);
    EXPECT_TRUE(PostMessage(handle, WM_NUMBER, late));
    EXPECT_FALSE(MessageQueue::IsIdle());

    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(received, ElementsAre(1, 2));
    // A count of 1 shows that the dropped message released its payload: only the test's own
    // pointer is left.
    EXPECT_EQ(late.use_count(), 1);
    EXPECT_TRUE(MessageQueue::IsIdle());
    EXPECT_FALSE(PostMessage(handle, WM_NUMBER, late));
}

TEST(Wnd, AHandlerMayReplaceItselfAndTimersEndWithTheWindow)
{
    Clock::Freeze(CTime(1'800'000'000));
    CWnd window;
    // `kept` lives inside the handler, which reads it after replacing itself. The 7 comes back
    // only if the window keeps the running handler alive until it returns.
    window.OnMessage(WM_NUMBER, [&, kept = std::make_shared<int>(7)](const auto&) {
        window.OnMessage(WM_NUMBER, [](const auto&) { return 8; });
        return *kept;
    });
    EXPECT_EQ(SendMessage(window.GetSafeHwnd(), WM_NUMBER, nullptr), 7);
    EXPECT_EQ(SendMessage(window.GetSafeHwnd(), WM_NUMBER, nullptr), 8);

    int ticks = 0;
    window.SetTimer(1, 100, [&] {
        if (++ticks == 3)
            window.DestroyWindow();
    });
    // Ten periods of 100 fit into this advance, but the third tick destroys the window, so the
    // other seven must not run.
    Clock::Advance(1000);
    EXPECT_EQ(ticks, 3);
}

// A reply is judged by what its reader reads of it alone. While one window reads, another window's handler, called
// from the reading or run under a box that the reading opens, formats and reads texts that are no figures: none of
// them is charged to the reply. What the reader's own handlers read still is.
TEST(Wnd, AReplyIsJudgedByTheReadingOfItsOwnReaderAlone)
{
    constexpr Message<CString> WM_READ_TEXT{0x401};
    constexpr UINT kTimer = 1;
    constexpr int kTick = 100;
    Clock::Freeze(CTime(1'800'000'000));
    CWnd reader;
    CWnd pane;
    for (CWnd* window : {&reader, &pane}) {
        window->OnMessage(WM_READ_TEXT, [](const CString& text) { return ClampToInt(ToInt64(text)); });
        // Both windows tick at the same moment, so one advance of the clock runs the reader's
        // timer as well as the pane's.
        window->SetTimer(kTimer, kTick, [] { ToDouble("價內17.78%"); });
    }
    const auto underABox = [&reader](const std::function<void()>& meanwhile) {
        // Arranged before the box opens, because the call that shows it returns only once the box
        // is answered.
        WhenOpen<QMessageBox>([meanwhile](QMessageBox& box) {
            meanwhile();
            box.button(QMessageBox::Ok)->click();
        });
        qvShowMessageStr(&reader, "查無資料", MessageButtons::Ok, MessageIcon::Information);
    };
    const struct
    {
        const char* name;
        std::function<void()> duringTheReading;
        // Whether the reading must still count as sound afterwards. The same message to the reader
        // spoils it when sent directly, but not when sent from under a box.
        bool sound;
    } cases[] = {
        {"another window's handler", [&] { SendMessage(pane.GetSafeHwnd(), WM_READ_TEXT, CString("6.19%")); }, true},
        {"the reader's own timer under its box", [&] { underABox([] { Clock::Advance(kTick); }); }, true},
        {"a handler of the reader's under its box",
         [&] { underABox([&] { SendMessage(reader.GetSafeHwnd(), WM_READ_TEXT, CString("6.19%")); }); }, true},
        {"the reader's own handler", [&] { SendMessage(reader.GetSafeHwnd(), WM_READ_TEXT, CString("6.19%")); }, false},
        {"the reading itself", [] { ToDouble("6.19%"); }, false},
    };
    for (const auto& [name, duringTheReading, sound] : cases) {
        SCOPED_TRACE(name);
        // Made anew for each case, so a flaw found in one does not carry over to the next.
        const CReplyReading reading(&reader);
        duringTheReading();
        EXPECT_EQ(reading.IsSound(), sound) << reading.GetFlaw();
        EXPECT_EQ(IsReplySoundSoFar(), sound) << "the reading goes on as it was";
    }
    // A reading of a reply's text alone belongs to no window: no window's handler reads it.
    const CReplyReading plain;
    // The same message made the reading unsound in the table's fourth case, where the reading was
    // given `reader`.
    SendMessage(reader.GetSafeHwnd(), WM_READ_TEXT, CString("6.19%"));
    EXPECT_TRUE(plain.IsSound()) << plain.GetFlaw();
}

// A window remembers the handler that its last message found: a message sent before its handler came, or between
// others, still reaches the handler that the window has when it is sent.
TEST(Wnd, EachMessageReachesTheHandlerThatTheWindowHasThen)
{
    constexpr Message<std::shared_ptr<int>> WM_OTHER{0x401};
    CWnd window;
    const HWND handle = window.GetSafeHwnd();
    // Sent before any handler exists: the answer is 0, and this miss must not be remembered once a
    // handler comes.
    EXPECT_EQ(SendMessage(handle, WM_NUMBER, nullptr), 0);
    window.OnMessage(WM_NUMBER, [](const auto&) { return 1; });
    window.OnMessage(WM_OTHER, [](const auto&) { return 2; });
    EXPECT_EQ(SendMessage(handle, WM_NUMBER, nullptr), 1);
    EXPECT_EQ(SendMessage(handle, WM_OTHER, nullptr), 2);
    EXPECT_EQ(SendMessage(handle, WM_NUMBER, nullptr), 1);
    // Replaces the handler that the previous message has just found; a stale memory of it would
    // answer 1 again.
    window.OnMessage(WM_NUMBER, [](const auto&) { return 3; });
    EXPECT_EQ(SendMessage(handle, WM_NUMBER, nullptr), 3);
}

TEST(Wnd, ClosedFromItsOwnButtonItOutlivesTheHandler)
{
    std::vector<CString> log;
    auto owner = std::make_unique<CLoggingView>(log);
    CLoggingView& view = *owner;
    view.OnCommand(IDC_CLOSE, [&] {
        // Gives up ownership inside the button's own handler. `view` stays usable below because
        // deletion waits until the handler has returned, even though the queue is drained here.
        CWnd::CloseAndDelete(std::move(owner));
        Settle();
        log.push_back(view.button.GetWindowText());
    });
    view.ShowWindow(true);
    QTest::mouseClick(view.button.GetWidget(), Qt::LeftButton);
    Settle();
    EXPECT_THAT(log, ElementsAre("shown", "destroyed", "關閉", "deleted"));
}

TEST(Wnd, ClosedUnderAMessageBoxItOutlivesTheBox)
{
    std::vector<CString> log;
    auto view = std::make_unique<CLoggingView>(log);
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        // The box disables its owner while it is open.
        EXPECT_FALSE(view->IsTopLevelEnabled());
        CWnd::CloseAndDelete(std::move(view));
        Settle();
        log.push_back("answered");
        box.button(QMessageBox::Yes)->click();
    });
    // The raw pointer is taken before the box opens; the handler above then empties `view`, and
    // the box must still return its answer.
    EXPECT_EQ(qvShowMessageStr(view.get(), "確定?", MessageButtons::YesNo, MessageIcon::Question), DialogResult::Yes);
    Settle();
    EXPECT_THAT(log, ElementsAre("destroyed", "answered", "deleted"));
}

TEST(Wnd, HearsOnlyOfItsOwnShowingAndEndsWithItsQtParent)
{
    std::vector<CString> log;
    CLoggingView view(log);
    auto frame = std::make_unique<QWidget>();
    view.GetWidget()->setParent(frame.get());
    view.ShowWindow(true);
    frame->show();
    frame->hide();
    // The frame is hidden by now, yet the view reports its own state, and neither change of the
    // frame was logged.
    EXPECT_TRUE(view.IsWindowVisible());
    view.ShowWindow(false);

    // Deleting the frame deletes the view's Qt widget as its child. The C++ object is still on the
    // stack, so the log ends with "destroyed" and has no "deleted".
    frame.reset();
    EXPECT_EQ(CWnd::FromHandle(view.GetSafeHwnd()), nullptr);
    EXPECT_THAT(log, ElementsAre("shown", "hidden", "destroyed"));
}

} // namespace
