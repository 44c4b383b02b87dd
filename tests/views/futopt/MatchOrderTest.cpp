#include "platform/proxy/OrderLookUps.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/proxy/RecordXml.h"
#include "resources/futopt/Forms.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/futopt/FutOptAccounts.h"
#include "views/futopt/FutOptFills.h"

namespace {

constexpr const char* kScreen = "CViewVorlTFXMatchOrder";
constexpr const char* kVolume = "成交量";

KXP_TFX_QUERYMATCH_RECORD Fill(const char* fillId, KXP_BSType side, int quantity, double price)
{
    return {.orderId = "A1", .fillId = fillId, .symbol = "TXF1.TF", .side = side, .price = price, .quantity = quantity};
}

TEST(FutOptFills, MergedFillsSumTheirQuantitiesAndAverageTheirPricesByLeg)
{
    KXP_TFX_QUERYMATCH_RECORD spread = Fill("3", KXP_BSType::Sell, 3, 55);
    spread.kind = KXP_TTType::FuturesSpread;
    spread.symbol2 = "TXF2.TF";
    spread.side2 = KXP_BSType::Buy;
    spread.quantity2 = 3;
    const std::vector<KXP_TFX_QUERYMATCH_RECORD> fills = {Fill("1", KXP_BSType::Buy, 1, 23018), spread,
                                                          Fill("2", KXP_BSType::Buy, 3, 23022),
                                                          Fill("4", KXP_BSType::Sell, 2, 23100)};
    const std::vector<KXP_TFX_QUERYMATCH_RECORD> merged = MergeFutOptFills(fills);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].quantity, 4);
    EXPECT_DOUBLE_EQ(merged[0].price, 23021);
    // A single leg has no second quantity, and its second price stays as it is.
    EXPECT_EQ(merged[0].quantity2, 0);
    EXPECT_DOUBLE_EQ(merged[0].price2, 0);

    // The spread counts by its second side: bought, so its first leg is sold.
    const FutOptFillTotals totals = SumFutOptFills(fills);
    EXPECT_EQ(totals.buy, std::optional<std::int64_t>(1 + 3 + 3));
    EXPECT_EQ(totals.sell, std::optional<std::int64_t>(3 + 2));
}

// A leg whose quantity the server does not give counts on no side; a side of such legs alone has no total, a side
// without legs has 0 and a written 0 is a 0.
TEST(FutOptFills, TotalsCountOnlyTheQuantitiesGiven)
{
    KXP_TFX_QUERYMATCH_RECORD unknownBuy = Fill("2", KXP_BSType::Buy, 0, 23020);
    unknownBuy.quantityGiven = false;
    KXP_TFX_QUERYMATCH_RECORD spread = Fill("3", KXP_BSType::Sell, 3, 55);
    spread.kind = KXP_TTType::FuturesSpread;
    spread.side2 = KXP_BSType::Buy;
    spread.quantity2Given = false;
    struct Case
    {
        const char* what;
        std::vector<KXP_TFX_QUERYMATCH_RECORD> fills;
        std::optional<std::int64_t> buy;
        std::optional<std::int64_t> sell;
    };
    const Case cases[] = {
        {"a quantity not given is left out", {Fill("1", KXP_BSType::Buy, 2, 23018), unknownBuy}, 2, 0},
        {"no quantity given on a side", {unknownBuy, Fill("4", KXP_BSType::Sell, 1, 23100)}, std::nullopt, 1},
        {"a spread's second leg not given", {spread}, std::nullopt, 3},
        {"a written 0", {Fill("5", KXP_BSType::Sell, 0, 23100)}, 0, 0},
    };
    for (const Case& test : cases) {
        const FutOptFillTotals totals = SumFutOptFills(test.fills);
        EXPECT_EQ(totals.buy, test.buy) << test.what;
        EXPECT_EQ(totals.sell, test.sell) << test.what;
    }
    // Merged with a fill that gives its quantity, a group has one.
    EXPECT_TRUE(MergeFutOptFills(std::vector{unknownBuy, Fill("6", KXP_BSType::Buy, 1, 23018)})[0].quantityGiven);
}

TEST(FutOptFills, TheStoreReplacesAFillThatComesAgain)
{
    CFutOptFillStore store;
    EXPECT_TRUE(store.Apply("u1", Fill("1", KXP_BSType::Buy, 1, 23018)));
    EXPECT_TRUE(store.Apply("u1", Fill("2", KXP_BSType::Buy, 1, 23020)));
    EXPECT_FALSE(store.Apply("u1", Fill("1", KXP_BSType::Buy, 1, 23019)));
    EXPECT_TRUE(store.Apply("u0", Fill("1", KXP_BSType::Buy, 1, 23018)));
    // Another order, first leg or second leg is another fill.
    KXP_TFX_QUERYMATCH_RECORD spread = Fill("1", KXP_BSType::Buy, 1, 23018);
    spread.symbol2 = "TXF2.TF";
    KXP_TFX_QUERYMATCH_RECORD otherOrder = Fill("1", KXP_BSType::Buy, 1, 23018);
    otherOrder.orderId = "A2";
    KXP_TFX_QUERYMATCH_RECORD otherSymbol = Fill("1", KXP_BSType::Buy, 1, 23018);
    otherSymbol.symbol = "MXF1.TF";
    for (const KXP_TFX_QUERYMATCH_RECORD& other : {spread, otherOrder, otherSymbol}) {
        EXPECT_TRUE(store.Apply("u0", other));
        EXPECT_FALSE(store.Apply("u0", other));
    }
    // By user, each user's fills in the order in which they first came.
    const std::vector<KXP_TFX_QUERYMATCH_RECORD> all = store.All();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[1].symbol2, "TXF2.TF");
    EXPECT_EQ(all[2].orderId, "A2");
    EXPECT_EQ(all[3].symbol, "MXF1.TF");
    EXPECT_DOUBLE_EQ(all[4].price, 23019);
    EXPECT_DOUBLE_EQ(all[5].price, 23020);
}

class MatchOrderTest : public ScreenTest
{
protected:
    MatchOrderTest()
    {
        Broker().Book().Clear();
        for (const std::int64_t volume : {2, 1}) {
            const BookOrder& order =
                Broker().Book().Add(MakeTicket(Customer::kFuturesAccount, "TXF1.TF", KXP_BSType::Buy, 23020, volume));
            m_orderIds.push_back(order.orderId);
            Broker().Book().Fill(order.orderId);
        }
        Settle();
    }

    void Push(std::vector<CString> orderIds)
    {
        TradeNotifyRecord event{.serviceId = Customer::kServiceId,
                                .accountId = Customer::kFuturesAccount,
                                .marketKind = MarketKind::FutOpt};
        for (const CString& orderId : orderIds)
            event.orders.push_back({kToday, orderId});
        Broker().PushTradeEvent(TradeNotifyKind::Order, event);
        Settle();
    }

    std::vector<CString> m_orderIds;
};

// A fill that a push brings again replaces the stored one: it counts once in its group and in the totals.
TEST_F(MatchOrderTest, MergedFillsCountOnceHoweverOftenAPushBringsThem)
{
    Open(kScreen);
    Query(Customer::kFuturesAccount);
    Select(IDC_FILL_MODE, "彙總");
    EXPECT_THAT(Grid().Column(kVolume), ElementsAre("3"));
    EXPECT_FALSE(Grid().IsColumnShown("成交時間"));
    EXPECT_THAT(Grid().Captions(), Contains("成交均價"));

    Push(m_orderIds);
    Push(m_orderIds);
    EXPECT_THAT(Grid().Column(kVolume), ElementsAre("3"));
    EXPECT_EQ(List(IDC_SUMMARY).at(0).at(1), "3");

    Select(IDC_FILL_MODE, "明細");
    EXPECT_THAT(Grid().Column(kVolume), ElementsAre("2", "1"));
}

TEST_F(MatchOrderTest, AnEventIsReadForNoMoreThanSixOrders)
{
    Open(kScreen);
    Query(Customer::kFuturesAccount);
    Texts asked;
    Broker().SetHandler(kServiceTFXQueryOrderMatch, [&](const ITSRequest& request) {
        asked.push_back(request.GetInfo<KXP_TFX_QUERYOID_INFO>()->orderId);
        return ErrorReply(ResultCode::NoSuchOrder);
    });
    std::vector<CString> orderIds(kMaxEventOrders, "unknown");
    orderIds.push_back(m_orderIds[0]);
    Push(orderIds);
    EXPECT_EQ(asked, Texts(kMaxEventOrders, "unknown"));
}

// In the chain over the users' accounts, a failure of a later one leaves on show what the earlier ones gave.
TEST_F(MatchOrderTest, AFailureInTheChainOfUsersShowsWhatCameBeforeIt)
{
    constexpr const char* kOtherAccount = "F902-0000005";
    AddFutOptAccount(kOtherAccount, "B200000002");
    KXP_TFX_QUERYMATCH_RECORD fill = Fill("9", KXP_BSType::Sell, 4, 23100);
    fill.accountId = Customer::kFuturesAccount;
    const CString answered = WriteRecords(std::vector{fill});
    Broker().SetHandler(kServiceTFXQueryMatch, [&](const ITSRequest& request) {
        if (request.GetAccounts().at(0).accountId == kOtherAccount)
            return TSReply{.code = ResultCode::Busy, .codeText = "9005", .codeMsg = "忙碌中"};
        return TSReply{.text = answered};
    });
    Open(kScreen);
    Select(IDC_ACCOUNT, "全部帳號");
    Broker().ClearReceived();
    TakeMessages();
    Click(IDC_QUERY);

    EXPECT_EQ(Broker().GetRequests().size(), 2u);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("忙碌中")));
    EXPECT_THAT(Grid().Column(kVolume), ElementsAre("4"));
}

// The kind chosen shows its fills alone, newest first, and the price column sorts them by their prices.
TEST_F(MatchOrderTest, TheKindChosenShowsItsFillsAloneAndThePriceSortsThem)
{
    const auto fill = [](const char* fillId, KXP_TTType kind, int quantity, double price, int matchTime) {
        KXP_TFX_QUERYMATCH_RECORD made = Fill(fillId, KXP_BSType::Buy, quantity, price);
        made.accountId = Customer::kFuturesAccount;
        made.kind = kind;
        made.tradeDate = kToday;
        made.matchTime = matchTime;
        return made;
    };
    const CString answered = WriteRecords(std::vector{fill("1", KXP_TTType::Futures, 1, 23010, 90000),
                                                      fill("2", KXP_TTType::Option, 5, 52, 100000),
                                                      fill("3", KXP_TTType::Futures, 2, 23100, 110000)});
    Broker().SetHandler(kServiceTFXQueryMatch, [&](const ITSRequest&) { return TSReply{.text = answered}; });
    Open(kScreen);
    Query(Customer::kFuturesAccount);
    EXPECT_THAT(Grid().Column(kVolume), ElementsAre("2", "5", "1"));

    Select(IDC_FILL_KIND, "期貨");
    EXPECT_THAT(Grid().Column(kVolume), ElementsAre("2", "1"));
    Grid().ClickHeader("成交價");
    EXPECT_THAT(Grid().Column(kVolume), ElementsAre("1", "2"));
}

} // namespace

namespace {

// The sample account's fills: each leg of today's call spread at its own price, and last night's fills on the evening
// on which they happened, so that they sort below the morning's, newest first.
TEST_F(ScreenTest, TheSampleDaysFillsShowEachLegAtItsPriceAndLastNightsOnItsEvening)
{
    Open(kScreen);
    Query(Customer::kFuturesAccount);
    const Texts lines = Grid().Lines();
    const auto spread =
        std::ranges::find_if(lines, [](const CString& line) { return line.find("23200") != CString::npos; });
    ASSERT_NE(spread, lines.end());
    ASSERT_NE(spread + 1, lines.end());
    EXPECT_THAT(*spread, testing::HasSubstr("|251"));
    EXPECT_THAT(*(spread + 1), testing::HasSubstr("|355"));
    const Texts times = Grid().Column("成交時間");
    const CTime evening = SampleTradeDay(1);
    EXPECT_THAT(times,
                testing::IsSupersetOf({evening.Format("%Y/%m/%d 15:35:10"), evening.Format("%Y/%m/%d 16:12:46")}));
    Screenshot("futopt-fills.png");
}

} // namespace
