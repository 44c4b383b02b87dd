/*
 * Puts a probe screen through the life of a query against a scripted broker, with answers that
 * come at once, late, as an error or not at all. A test usually scripts the broker, calls Query,
 * moves time with Advance and then reads messages, grid and sent requests. SetSilent holds an
 * answer back until AnswerLate delivers it, and many of these tests act in that gap. TakeMessages
 * and ClearReceived empty their records, so the checks after them start fresh.
 */
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "tests/framework/ProbeView.h"

namespace {

using RequestCycleTest = ProbeTest;
using namespace Customer;

TEST_F(RequestCycleTest, LocksTheControlsUntilTheAnswerIsShown)
{
    OpenProbe({.title = IDS_TITLE_QUOTA, .accounts = IsStockAccount, .lockAccount = true});
    EXPECT_THAT(Items(IDC_ACCOUNT), SizeIs(4));
    Broker().SetSilent(kProbeService);
    Query(kBranchAccount);
    EXPECT_FALSE(IsEnabled(IDC_QUERY));
    EXPECT_FALSE(IsEnabled(IDC_ACCOUNT));

    AnswerLate();
    EXPECT_THAT(LastAccounts(), ElementsAre(kBranchAccount));
    EXPECT_THAT(ShownNames(), ElementsAre("2330"));
    EXPECT_EQ(Text(IDC_TITLE), "資券配額");
    EXPECT_EQ(Text(IDC_ACCOUNT_TEXT), FindAccount(kBranchAccount)->displayText);
    EXPECT_EQ(Text(IDC_QUERY_TIME), "查詢時間 [2026/03/18 10:30:00]");
    EXPECT_TRUE(IsEnabled(IDC_QUERY));

    // The full timeout passes after the answer was shown. A timer still running from the query
    // would raise the timeout message here.
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(RequestCycleTest, ReportsEachFailureAndCanQueryAgain)
{
    OpenProbe();
    // The server's text contains %s and must reach the box unchanged, so it may not be used as a
    // format string.
    Broker().SetError(kProbeService, 77, "100%s 維護中");
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre("錯誤代碼:77\n錯誤訊息:100%s 維護中"));

    Broker().SetError(kProbeService, ResultCode::Busy);
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(*CDealMgr::XferErrorCode(ResultCode::Busy)));

    Broker().SetNoResult(kProbeService);
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_NO_RESULT)));

    Broker().SetRefused(kProbeService);
    Query();
    // A refused request leaves no wait behind: even after the whole timeout there is no message,
    // and the button is free again.
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(IsEnabled(IDC_QUERY));
    EXPECT_EQ(Grid().RowCount(), 0);
}

TEST_F(RequestCycleTest, TimesOutOnceAndIgnoresTheLateAnswer)
{
    OpenProbe();
    Broker().SetSilent(kProbeService);
    Query();
    // One millisecond short of the limit nothing is said. The next step passes the limit and then
    // a whole further period, so a timer that repeated would add a second message.
    Advance(kQueryTimeoutMilliseconds - 1);
    EXPECT_THAT(Messages(), IsEmpty());
    Advance(1 + kQueryTimeoutMilliseconds);
    EXPECT_THAT(Messages(), ElementsAre(LoadStringById(IDS_MSG_QUERY_TIMEOUT)));
    EXPECT_TRUE(IsEnabled(IDC_QUERY));

    AnswerLate();
    EXPECT_EQ(Grid().RowCount(), 0);
}

TEST_F(RequestCycleTest, ShowsAnAnswerThatArrivesUnderTheTimeOutBox)
{
    OpenProbe();
    Broker().SetSilent(kProbeService);
    Query();
    // The answer arrives while the timeout box is still open, and it is shown. In the test above
    // it came after the box had closed, and was dropped.
    OnMessageBox([this] { AnswerLate(); });
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(ShownNames(), ElementsAre("2330"));
}

TEST_F(RequestCycleTest, HidingCancelsUnlessTheViewKeepsItsRequest)
{
    CProbeView& view = OpenProbe();
    Broker().SetSilent(kProbeService);
    // Without keeping, Hide ends the request and the late answer adds no row; with it, the request
    // stays pending and its one row is shown.
    for (const bool keep : {false, true}) {
        view.SetKeepRequestOnHide(keep);
        Query();
        Hide();
        EXPECT_EQ(LastRequest().IsPending(), keep);
        Show();
        AnswerLate();
        EXPECT_EQ(Grid().RowCount(), keep ? 1 : 0);
    }
}

TEST_F(RequestCycleTest, DisconnectingEmptiesTheViewAndReconnectingQueriesTheRememberedAccount)
{
    CProbeView& view = OpenProbe({.accounts = IsStockAccount, .autoQuery = true});
    EXPECT_EQ(Grid().RowCount(), 1);
    SelectAccount(kFamilyAccount);
    // The drop empties the account box, so the reconnect cannot read the account there. It has to
    // come from what is remembered here, before the line goes.
    view.RememberStockAccount();

    Disconnect();
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(Items(IDC_ACCOUNT), IsEmpty());
    EXPECT_EQ(Text(IDC_QUERY_TIME), "");
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_NOT_CONNECTED)));

    Connect();
    EXPECT_THAT(LastAccounts(), ElementsAre(kFamilyAccount));
    EXPECT_EQ(Grid().RowCount(), 1);
}

// A line that drops and comes back asks again only what the screen had asked: one that was never queried stays quiet,
// however often the line drops.
TEST_F(RequestCycleTest, AScreenNeverQueriedStaysQuietAcrossADroppedLine)
{
    OpenProbe({.accounts = IsStockAccount});
    Broker().ClearReceived();
    for (int drop = 0; drop < 2; ++drop) {
        Disconnect();
        Connect();
        Advance(kQueryTimeoutMilliseconds);
        EXPECT_THAT(RequestedServices(), IsEmpty()) << drop;
        EXPECT_EQ(Grid().RowCount(), 0);
    }

    Query(kBranchAccount);
    Broker().ClearReceived();
    Disconnect();
    Connect();
    EXPECT_THAT(RequestedServices(), ElementsAre(kProbeService));
    EXPECT_THAT(LastAccounts(), ElementsAre(kBranchAccount));
}

TEST_F(RequestCycleTest, AQueryAskedForMeanwhileFollowsTheRunningOne)
{
    for (const bool autoQuery : {false, true}) {
        CProbeView& view = OpenProbe({.accounts = IsStockAccount, .autoQuery = autoQuery});
        Broker().ClearReceived();
        Broker().SetSilent(kProbeService);
        Query();
        // Two more queries are asked for while one runs, and they merge into one follow-up. With
        // autoQuery the view sends it, two requests in all; without, the probe's requeries counter
        // reads 1 instead.
        view.QueryNow();
        view.QueryNow();
        AnswerLate();
        EXPECT_THAT(RequestedServices(), SizeIs(autoQuery ? 2 : 1));
        EXPECT_EQ(view.requeries, autoQuery ? 0 : 1);
        Close();
        Broker().ClearReply();
        SetStocks({"2330"});
    }
}

TEST_F(RequestCycleTest, ANewQueryDropsTheOlderOneWithoutCancellingIt)
{
    CProbeView& view = OpenProbe();
    // The reply names the first parameter of its request, here the from date, so the row shown
    // tells which request it answers.
    Broker().SetHandler(kProbeService, [](const ITSRequest& request) {
        return TSReply{ReplyOf({"NAME='" + request.GetParams().GetTextAt(0) + "'"})};
    });
    Broker().SetSilent(kProbeService);
    Query();
    SetDate(IDC_DATE_FROM, 20260301);
    view.DoQuery();
    // The front request is the older one. It stays pending at the broker, so its answer may still
    // come and must not take the grid.
    EXPECT_TRUE(Broker().GetRequests().front()->IsPending());
    AnswerLate();
    EXPECT_THAT(ShownNames(), ElementsAre("20260301"));
}

TEST_F(RequestCycleTest, AnAnswerNeverShowsUnderAnotherAccount)
{
    CProbeView& view = OpenProbe();
    Query(kMainAccount);

    SetStocks({"2317"});
    Broker().SetSilent(kProbeService);
    Query();
    // This asks for a follow-up while the request runs. The change of account drops it, which
    // leaves the two requests of the two Query calls.
    view.ContinueQuery();
    view.SelectAccount("9a07-7654321", false);
    EXPECT_TRUE(IsEnabled(IDC_QUERY));
    AnswerLate();
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(RequestedServices(), SizeIs(2));
    EXPECT_THAT(Messages(), IsEmpty());

    // The kept reply belongs to kMainAccount: under the other account nothing appears, and back on
    // the main one the first answer, 2330, returns instead of the late 2317.
    view.ShowKeptReply();
    EXPECT_THAT(ShownNames(), IsEmpty());
    SelectAccount(kMainAccount);
    view.ShowKeptReply();
    EXPECT_THAT(ShownNames(), ElementsAre("2330"));
}

TEST_F(RequestCycleTest, ANewViewReplaysTheCachedAnswerWithItsAccountAndDates)
{
    constexpr ViewTraits kTraits{.accounts = IsStockAccount, .cache = CachePolicy::StoreAndReplay};
    OpenProbe(kTraits);
    SetDate(IDC_DATE_FROM, 20260302);
    Broker().SetSilent(kProbeService);
    Query(kBranchAccount);
    // Date and account change after the query went out, but the replay must bring back what was
    // asked: 2026/03/02 and the branch account.
    SetDate(IDC_DATE_FROM, 20260310);
    AnswerLate();
    SelectAccount(kSavingsAccount);
    Close();

    // A minute later the query time still reads 10:30:00, the time of the stored answer, and the
    // request count is still the one from the first view.
    Advance(60'000);
    OpenProbe(kTraits);
    EXPECT_THAT(RequestedServices(), SizeIs(1));
    EXPECT_THAT(ShownNames(), ElementsAre("2330"));
    EXPECT_EQ(Text(IDC_ACCOUNT), FindAccount(kBranchAccount)->displayText);
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/02");
    EXPECT_THAT(Text(IDC_QUERY_TIME), HasSubstr("10:30:00"));
}

TEST_F(RequestCycleTest, HoldsBackAQueryWhoseDatesBreakALimit)
{
    OpenProbe({.accounts = IsStockAccount, .dateCheck = DateCheck::RangeAndSpan});
    SetConfig(ConfigKey::MonthsBack, 6);
    SetConfig(ConfigKey::MaxSpanMonths, 3);
    const CString badRange = LoadStringById(IDS_MSG_BAD_DATE_RANGE);
    // Today is 2026/03/18, so six months back makes 2025/09/18 the first day allowed. From
    // 2025/12/18 to today is exactly three months and passes; one day more is too long. Equal
    // dates are fine, reversed ones are not.
    const std::tuple<int, int, CString> cases[] = {
        {20260310, 20260310, ""},       {20260311, 20260310, badRange}, {20250918, 20250919, ""},
        {20250917, 20250919, badRange}, {20251218, 20260318, ""},       {20251217, 20260318, "查詢區間不可超過3個月"},
    };
    for (const auto& [from, to, message] : cases) {
        SCOPED_TRACE(from);
        Broker().ClearReceived();
        SetDate(IDC_DATE_FROM, from);
        SetDate(IDC_DATE_TO, to);
        Query();
        EXPECT_EQ(TakeMessages(), message.empty() ? Texts{} : Texts{message});
        EXPECT_EQ(RequestedServices().size(), message.empty() ? 1U : 0U);
    }
}

TEST_F(RequestCycleTest, OnlyEventsThatConcernTheActiveViewMakeItQuery)
{
    CProbeView& view = OpenProbe({.accounts = IsStockAccount, .allAccountsItem = true});
    SelectAccount(kMainAccount);
    const auto queries = [&](TradeNotifyKind kind, TradeNotifyRecord record) {
        Broker().ClearReceived();
        Broker().PushTradeEvent(kind, std::move(record));
        Settle();
        return !RequestedServices().empty();
    };
    const TradeNotifyRecord own{.accountId = kMainAccount, .marketKind = MarketKind::Stock};
    using enum TradeNotifyKind;

    EXPECT_TRUE(queries(Order, own));
    EXPECT_TRUE(queries(Report, own));
    EXPECT_TRUE(queries(ServiceStatus, {.statusCode = kStatusReconnected}));
    EXPECT_TRUE(queries(MatchBatch, {.matchKind = MatchKind::Emerging}));
    EXPECT_FALSE(queries(MatchBatch, {.matchKind = MatchKind::FutOpt}));
    EXPECT_FALSE(queries(ServiceStatus, {.statusCode = kStatusLogin}));
    EXPECT_FALSE(queries(Match, {.accountId = kBranchAccount, .marketKind = MarketKind::Stock}));
    EXPECT_FALSE(queries(Match, {.serviceId = "other", .accountId = kMainAccount, .marketKind = MarketKind::Stock}));
    Settings().notifyCategories = 3;
    EXPECT_FALSE(queries(Report, own));
    Host().ActivateView(nullptr);
    EXPECT_FALSE(queries(Order, own));

    Activate(view);
    // Item 0 stands for all accounts. An empty group then gives the four stock accounts, and 9A07
    // its two.
    Select(IDC_ACCOUNT, 0);
    EXPECT_THAT(view.m_accounts.BuildAllAccInfo(MarketKind::Stock, ""), SizeIs(4));
    EXPECT_THAT(view.m_accounts.BuildAllAccInfo(MarketKind::Stock, "9A07"), SizeIs(2));
    EXPECT_THAT(view.m_accounts.GetGroups(MarketKind::Stock), ElementsAre("9A01", "9A07"));
}

TEST_F(RequestCycleTest, AnotherViewsRefreshReachesOnlyTheActiveLinkedView)
{
    CProbeView& other = OpenProbe();
    CProbeView& active = OpenProbe();
    const auto queries = [&](CProbeView& sender, RefreshKind kind) {
        Broker().ClearReceived();
        sender.PostRefreshToStockMgr(kind);
        Settle();
        return RequestedServices().size();
    };
    EXPECT_EQ(queries(other, RefreshKind::Stock), 1U);
    EXPECT_EQ(queries(other, RefreshKind::FutOpt), 0U);
    EXPECT_EQ(queries(active, RefreshKind::Stock), 0U);
    Settings().linkedRefresh = false;
    EXPECT_EQ(queries(other, RefreshKind::Stock), 0U);
}

} // namespace
