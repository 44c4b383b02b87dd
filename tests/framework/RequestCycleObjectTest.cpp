// The request cycle on its own, held by a bare window, as a view or a dialog holds it.
#include "framework/query/RequestCycle.h"
#include "platform/proxy/TSResult.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Wnd.h"
#include "resources/common/Strings.h"
#include "tests/support/ScreenTest.h"

namespace {

using namespace Customer;

constexpr const char* kService = "eCycle";

// Holds one request cycle and records what it reports, so that tests can compare answers, dropped
// requests and time-outs. A query is Begin followed by Ask, and the test then settles, advances
// the clock or releases held replies.
class CycleTest : public ScreenTest
{
protected:
    // Replaces the cycle but keeps the window and the recorded results. The new cycle is built
    // before the old one is destroyed, so tests that call this in a loop cancel the old query
    // first and reset what they count.
    void Hold(const RequestCycleTraits& traits = kViewCycle)
    {
        m_cycle = std::make_unique<CRequestCycle>(
            m_owner, traits,
            RequestCycleHandlers{.onAnswer = [this](const RequestAnswer& answer) { answers.push_back(answer); },
                                 .onDropped = [this](RequestIds ids) { dropped.push_back(ids); },
                                 .onTimeout = [this] { ++timeouts; }});
    }

    CRequestCycle& Cycle() { return *m_cycle; }
    HWND Owner() const { return m_owner.GetSafeHwnd(); }

    // A new query of one request for the main account.
    std::shared_ptr<ITSRequest> Ask(CString parameter = {})
    {
        const std::shared_ptr<ITSObject> server = DealMgr()->GetTSObject();
        const std::shared_ptr<ITSRequest> request = KXPRequest_MIXQueryData(server, kService, {std::move(parameter)});
        // The account information is dereferenced at once, so the account must be one that DealMgr
        // knows.
        EXPECT_TRUE(Cycle().Send(request, {*DealMgr()->BuildRequestAccInfo(server, kMainAccount, {})}));
        return request;
    }

    void Begin()
    {
        // Begin starts a new query with its own number, and only then does its time-out start to
        // run.
        Cycle().Begin();
        Cycle().StartTimeout();
    }

    void AnswerLate()
    {
        Broker().ReleaseHeldRequests();
        Settle();
    }

    std::vector<RequestAnswer> answers;
    std::vector<RequestIds> dropped;
    int timeouts = 0;

private:
    // Declared before the cycle and so destroyed after it, because the cycle is tied to this
    // window.
    CWnd m_owner;
    std::unique_ptr<CRequestCycle> m_cycle;
};

TEST_F(CycleTest, TimesOutOnceAfterItsOwnTime)
{
    // The last value tells whether the user sees a message. The handler runs in all four cases; a
    // silent cycle only leaves out the message.
    const RequestCycleTraits quietView{.silentTimeout = true};
    const std::tuple<RequestCycleTraits, int, bool> cases[] = {
        {kViewCycle, kQueryTimeoutMilliseconds, true},
        {quietView, kQueryTimeoutMilliseconds, false},
        {kDialogCycle, kDialogTimeoutMilliseconds, false},
        {{.timeoutMilliseconds = kDialogTimeoutMilliseconds}, kDialogTimeoutMilliseconds, true},
    };
    for (const auto& [traits, milliseconds, told] : cases) {
        Hold(traits);
        timeouts = 0;
        Broker().SetSilent(kService);
        Begin();
        Ask();
        // One millisecond short nothing may happen, and the next one brings the time-out. Another
        // full period adds none, so the timer does not repeat.
        Advance(milliseconds - 1);
        EXPECT_EQ(timeouts, 0);
        EXPECT_THAT(Messages(), IsEmpty());
        Advance(1);
        EXPECT_EQ(timeouts, 1);
        // Takes the messages away, so that the next case again starts with none.
        EXPECT_THAT(TakeMessages(), told ? Texts{LoadStringById(IDS_MSG_QUERY_TIMEOUT)} : Texts{});
        Advance(milliseconds);
        EXPECT_EQ(timeouts, 1);
        Cycle().Cancel();
    }
}

TEST_F(CycleTest, AnAnswerStopsTheTimeOut)
{
    Hold();
    Broker().SetReply(kService, ReplyOf({"NAME='2330'"}));
    Begin();
    const std::shared_ptr<ITSRequest> request = Ask();
    Settle();
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].request, request);
    EXPECT_EQ(answers[0].ids, request->GetRequestIds());
    EXPECT_EQ(answers[0].outcome, RequestOutcome::Answered);
    EXPECT_EQ(answers[0].failure, "");
    // Until the holder forgets it, the request is pending.
    EXPECT_TRUE(Cycle().IsBusy());
    Cycle().Forget(request->GetRequestIds());
    EXPECT_FALSE(Cycle().IsBusy());
    // The whole period passes without a time-out, so the answer must have stopped the timer.
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_EQ(timeouts, 0);
}

TEST_F(CycleTest, AnAnswerOfAnEarlierQueryIsDroppedUnanswered)
{
    Hold();
    Broker().SetSilent(kService);
    Begin();
    const std::shared_ptr<ITSRequest> older = Ask("old");
    // Each Begin changes the number, so code that kept the earlier one can see through IsCurrent
    // that its query is over.
    const unsigned first = Cycle().GetNumber();
    Begin();
    const std::shared_ptr<ITSRequest> newer = Ask("new");
    EXPECT_FALSE(Cycle().IsCurrent(first));
    // A new query forgets the old request, but does not cancel it.
    EXPECT_TRUE(older->IsPending());
    // Both requests are released here, but only the newer one reaches the handler. The older is
    // not reported as dropped either, as its completion is no longer awaited.
    AnswerLate();
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].request, newer);
    EXPECT_THAT(dropped, IsEmpty());
    // A result that was ready before its query ended is dropped when its turn comes.
    SendMessage(Owner(), WM_RESULT_READY, older->GetRequestIds());
    // SendMessage handles the message before it returns, so no Settle is needed before the checks.
    EXPECT_THAT(answers, SizeIs(1));
    EXPECT_THAT(dropped, ElementsAre(older->GetRequestIds()));
}

TEST_F(CycleTest, CancellingEndsTheQueryAndItsTimeOut)
{
    Hold();
    Broker().SetSilent(kService);
    Begin();
    const std::shared_ptr<ITSRequest> request = Ask();
    const unsigned number = Cycle().GetNumber();
    Cycle().Cancel();
    // Unlike a new query, Cancel also ends the request itself.
    EXPECT_FALSE(request->IsPending());
    EXPECT_FALSE(Cycle().IsBusy());
    EXPECT_FALSE(Cycle().IsCurrent(number));
    // Neither the late reply nor the full waiting time may bring anything back after the cancel.
    AnswerLate();
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(timeouts, 0);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(CycleTest, ACompletionForAnotherWindowOrRequestChangesNothing)
{
    Hold();
    Broker().SetSilent(kService);
    Begin();
    const RequestIds ids = Ask()->GetRequestIds();
    const CWnd other;
    const RequestIds unknown{ids.id1 + 1, ids.id2};
    // Both are posted to the right window, but one names another window and the other an id that
    // was never sent. Each must be ignored on its own.
    for (const RequestContext& context : {RequestContext{other.GetSafeHwnd(), ids}, RequestContext{Owner(), unknown}})
        PostMessage(Owner(), WM_REQUEST_COMPLETE, context);
    Settle();
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(dropped, IsEmpty());
    // The time-out still comes, so the stray completions did not stop the timer of the real
    // request.
    EXPECT_EQ(timeouts, 1);
}

TEST_F(CycleTest, WordsAFailureAsItsHolderDoes)
{
    const CString busy = *CDealMgr::XferErrorCode(ResultCode::Busy);
    const CString noResult = LoadStringById(IDS_MSG_NO_RESULT);
    // A busy server has a fixed text that replaces both the server's message and the wording. The
    // "%s" in the other message must come out unchanged, which shows that server text is not used
    // as a format. Without a code the text for a missing result is expected.
    const std::tuple<ServerErrorWording, std::optional<int>, CString> cases[] = {
        {ServerErrorWording::Labelled, 77, "錯誤代碼:77\n錯誤訊息:100%s 維護中"},
        {ServerErrorWording::CodeThenMessage, 77, "77 100%s 維護中"},
        {ServerErrorWording::MessageThenCode, 77, "100%s 維護中 77"},
        {ServerErrorWording::Labelled, ResultCode::Busy, busy},
        {ServerErrorWording::MessageThenCode, ResultCode::Busy, busy},
        {ServerErrorWording::CodeThenMessage, std::nullopt, noResult},
    };
    for (const auto& [wording, code, text] : cases) {
        Hold({.wording = wording});
        // Answers of the earlier cases would otherwise add up and break the check for exactly one.
        answers.clear();
        if (code)
            Broker().SetError(kService, *code, "100%s 維護中");
        else
            Broker().SetNoResult(kService);
        Begin();
        Ask();
        Settle();
        ASSERT_THAT(answers, SizeIs(1));
        EXPECT_EQ(answers[0].outcome, code ? RequestOutcome::ErrorCode : RequestOutcome::NoResult);
        EXPECT_EQ(answers[0].failure, text);
        EXPECT_THAT(Messages(), IsEmpty()) << "the holder shows it";
        Cycle().Cancel();
    }
}

} // namespace
