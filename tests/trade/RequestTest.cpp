/*
 * Follows a request from sending to its answer, cancellation or time-out, against the server
 * object that the TradeTest fixture supplies. A window sends the request and gets the answer as a
 * queued message, while a blocking call runs the event loop until the request ends. Two further
 * tests cover parameter lists and results rebuilt from cache text.
 */
#include "platform/base/Clock.h"
#include "platform/proxy/RequestNotify.h"
#include "tests/trade/TradeTesting.h"

namespace {

constexpr Message<RequestContext> WM_ANSWERED{0x7001};

// Records the ids in each answer it receives, so a test can tell both how many came and for which
// request.
struct CListener : CFormView
{
    CListener() : CFormView(Form{1})
    {
        OnMessage(WM_ANSWERED, [this](RequestContext context) { answered.push_back(context.ids); });
        Create(nullptr);
    }

    bool Send(ITSRequest& request)
    {
        return request.SendAsync({GetSafeHwnd(), WM_ANSWERED, {GetSafeHwnd(), request.GetRequestIds()}});
    }

    std::vector<RequestIds> answered;
};

struct Request : TradeTest
{
    std::shared_ptr<ITSRequest> Make() { return KXPRequest_MIXQueryData(server, "eHisMatch", {}); }
};

TEST(Params, KeepIntegersTextsAndUnsetPlacesApart)
{
    // Place 1 is counted but never written, so it stays unset, which differs from empty text.
    // Writes at 2 and 3 go past the count and extend the list.
    ITSParam params;
    params.SetCount(2);
    params.SetTextAt(0, "7");
    params.SetDateAt(2, -1);
    params.SetIntAt(3, 7);
    EXPECT_EQ(params, (ITSParam{"7", ITSParam::Unset{}, -1, 7}));
    EXPECT_NE(params, (ITSParam{"7", "", -1, "7"}));
}

TEST_F(Request, IsSentOnceAndAnsweredOnceThroughTheQueue)
{
    CListener window;
    const auto request = Make();
    EXPECT_NE(request->GetRequestIds(), Make()->GetRequestIds());
    ASSERT_TRUE(window.Send(*request));
    EXPECT_FALSE(window.Send(*request));
    EXPECT_FALSE(request->AddAccountInfo({.accountId = "S1"}));

    request->Complete({.text = "first"});
    request->Complete({.text = "second"});
    // Complete only queues the message; Settle has to run before the window sees it.
    EXPECT_TRUE(window.answered.empty());
    Settle();
    EXPECT_EQ(window.answered, std::vector{request->GetRequestIds()});
    EXPECT_EQ(request->GetResult()->GetReplyText(), "first");
    EXPECT_EQ(request->GetResult()->GetResultIds(), request->GetRequestIds());
}

TEST_F(Request, CancelledOrRefusedItIgnoresALateAnswer)
{
    CListener window;
    const auto cancelled = Make();
    window.Send(*cancelled);
    cancelled->Cancel();
    server->accepting = false;
    const auto refused = Make();
    EXPECT_FALSE(window.Send(*refused));

    for (const auto& request : {cancelled, refused}) {
        request->Complete({.text = "late"});
        EXPECT_FALSE(request->GetResult());
    }
    Settle();
    EXPECT_TRUE(window.answered.empty());
    // The refused request adds no cancellation.
    EXPECT_EQ(server->cancellations, 1);
}

TEST_F(Request, BlockingItEndsWithTheAnswerACancellationOrTheTimeOut)
{
    Clock::Freeze(Clock::Now());
    const auto wait = [this](std::function<void()> meanwhile) {
        // Queued before HandleRequest blocks, so it runs inside the wait.
        QTimer::singleShot(0, meanwhile);
        return DealMgr()->HandleRequest(Make());
    };
    const auto answered = wait([this] {
        Clock::Advance(59'000);
        server->requests.back()->Complete({.code = 42});
    });
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->GetResultCode(), 42);
    EXPECT_FALSE(wait([] { DealMgr()->CancelRequest(); }));
    EXPECT_FALSE(wait([] { Clock::Advance(60'000); }));
    // The time-out cancels at the server too, just as CancelRequest does.
    EXPECT_EQ(server->cancellations, 2);
}

TEST(Result, RebuiltFromTheCacheItKeepsItsTextAndServerTime)
{
    const ITSResult original({1, 2}, {.text = "<Result>\n</Result>\n", .serverTime = "20260105 093000"});
    const auto rebuilt = KXPCreateResult({1, 2}, original.GetCacheText());
    EXPECT_EQ(rebuilt->GetReplyText(), "<Result>\n</Result>\n");
    EXPECT_EQ(rebuilt->GetServerTime(), "20260105 093000");
}

} // namespace
