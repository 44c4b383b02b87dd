#include "framework/detail/ViewVorlDetailDlg.h"
#include "framework/detail/ViewVorlMatchDetailDlg.h"
#include "framework/query/QueryMessages.h"
#include "platform/base/Format.h"
#include "platform/proxy/OrderDetails.h"
#include "platform/proxy/RecordXml.h"
#include "platform/trade/OrderUtil.h"
#include "simulator/SamplePast.h"
#include "tests/dialogs/DialogTesting.h"

#include <QTest>

namespace {

class OrderDetailTest : public DialogTest
{
protected:
    // With the date of today left out.
    Texts Lines()
    {
        Texts lines = Grid().Lines();
        for (CString& line : lines)
            line = ReplaceAll(line, "2026/03/18 ", "");
        return lines;
    }

    Texts LinesOf(QueryType kind, const COrder& order)
    {
        Texts lines;
        CViewVorlDetailDlg dialog(kind, Customer::kServiceId, order, nullptr);
        Run(dialog, [&] { lines = Lines(); });
        return lines;
    }

    void InStockDetail(std::function<void(CViewVorlDetailDlg&)> action)
    {
        CViewVorlDetailDlg dialog(QueryType::Stock, Customer::kServiceId, SampleOrder("2330.TW"), nullptr);
        Run(dialog, [&] { action(dialog); });
    }

    static CString HistoryOf(const CString& order, const Texts& steps, const CString& more = {})
    {
        return "<Result><Data><Row " + order + "><Detail><Row " + Join(steps, "/><Row ") + "/></Detail></Row>" + more +
               "</Data></Result>";
    }

    static COrder PastOrder(const CString& account, OrderState state = OrderState::Accepted)
    {
        return {.accountId = account,
                .orderId = "77",
                .orderNo = "X1",
                .state = state,
                .orderTime = COrderUtil::ConvertTime(20260302, 90000)};
    }
};

// A sample step made at hhmmss is stamped with hhmmss modulo 997 milliseconds: 91120 is 91 x 997 + 393.
TEST_F(OrderDetailTest, StockStepsAgreeWithTheBook)
{
    EXPECT_THAT(LinesOf(QueryType::Stock, SampleOrder("0050.TW")),
                ElementsAre("委託|09:11:20.393|買進|元大台灣50(0050)|62.20|3|--|--|--|--|--",
                            "改價成功|09:22:10.486|買進|元大台灣50(0050)|62.60|--|--|--|--|--|--",
                            "改量成功|09:24:05.681|買進|元大台灣50(0050)|--|--|1|--|--|--|--"));
    EXPECT_THAT(LinesOf(QueryType::Stock, SampleOrder("3008.TW")),
                ElementsAre("委託|09:19:02.178|買進|大立光(3008)|2520.00|15股|--|--|--|--|--",
                            "成交|09:20:00.276|買進|大立光(3008)|--|--|--|15股|2520.00|--|--"));
    const COrder failed = SampleOrder("2382.TW");
    EXPECT_THAT(LinesOf(QueryType::Stock, failed),
                ElementsAre("委託失敗|09:31:05.384|買進|廣達(2382)|320.00|1|--|--|--|" + failed.errorCode + "|" +
                            failed.errorMessage));
}

TEST_F(OrderDetailTest, StockVolumesFollowTheActionAndTheUnit)
{
    const struct
    {
        const char* step;
        const char* priceAndVolumes;
    } cases[] = {
        {"Action='1' Qty='10000' Qcurrent='7000' PriceType='4'", "市價|10|3|--"},
        {"Action='0' Qty='5000' Qcancel='2000' TT='2'", "定價|5|2|--"},
        {"Action='13' Qty='5000' Qcancel='2000' Price='9'", "9.00|5|2|--"},
        {"Action='9' Qty='5000' OrderQcancel='5000' Price='9'", "9.00|5|5|--"},
        {"Action='3' TT='1' Qty='50' Qcancel='-20'", "--|--|0股|--"},
        {"Action='7' Qty='5000' Qcancel='2000' Price='9'", "--|--|--|--"},
        {"Action='11' TT='9' Qty='500' Price='9'", "9.00|500股|--|--"},
        {"Action='5' TT='9' Qty='3000' Qmatched='2000'", "--|--|--|2"},
        {"Action='5' TT='9' Qty='3000' Qmatched='1300'", "--|--|--|1,300股"},
    };
    for (const auto& [step, expected] : cases) {
        Broker().SetReply(kServiceQueryOrderDetail, ReplyOf({CString("Symbol='2330.TW' ") + step}));
        EXPECT_THAT(LinesOf(QueryType::Stock, SampleOrder("2330.TW")),
                    ElementsAre(HasSubstr(CString("(2330)|") + expected + "|")))
            << step;
    }
}

TEST_F(OrderDetailTest, AnOrderWithoutStepsShowsItself)
{
    Broker().SetReply(kAllServices, ReplyOf({}));
    EXPECT_THAT(LinesOf(QueryType::Stock, SampleOrder("0050.TW")),
                ElementsAre("委託成功|09:24:05.000|買進|元大台灣50(0050)|62.60|2|1|--|--|--|--"));
    EXPECT_THAT(LinesOf(QueryType::FutOpt, SampleOrder("CDF1.TF")),
                ElementsAre("刪單成功|09:29:50|買進|台積電期近月|0|1005.0000|2|--|--"));
}

TEST_F(OrderDetailTest, FuturesVolumeRunsDownBothLegs)
{
    KXP_ORDER_TICKET ticket = MakeTicket(Customer::kFuturesAccount, "TXO23000C.TF", KXP_BSType::Buy, 104, 5);
    ticket.tradeType = KXP_TTType::OptionCombo;
    ticket.symbol2 = "TXO23200C.TF";
    ticket.side2 = KXP_BSType::Sell;
    COrderBook& book = Broker().Book();
    const BookOrder& order = book.Add(ticket);
    book.Fill(order.orderId, 2);
    book.Place(MakeTicket(order, OrderAction::Cancel));

    EXPECT_THAT(
        LinesOf(QueryType::FutOpt, OrderOf(order)),
        ElementsAre("委託|10:30:00|買進|台指選23000買權|5|104.0000|--|--|--", "||賣出|台指選23200買權|5|--|--|--|--",
                    "成交|10:30:00|買進|台指選23000買權|3|--|--|2|352.0000",
                    "||賣出|台指選23200買權|3|--|--|2|248.0000", "刪單成功|10:30:00|買進|台指選23000買權|0|--|3|--|--",
                    "||賣出|台指選23200買權|0|--|3|--|--"));
}

TEST_F(OrderDetailTest, FuturesHistoryCountsOnlyCancellationsThatSucceeded)
{
    Broker().SetReply(
        "efQueryHisOrder",
        HistoryOf("ProductType='5' CommID='OLD' CommName='到期契約' BS='S' Price='0'",
                  {"Action='1' Qcurrent='5'", "Action='39' Qcancel='2'", "Action='3' Qcancel='2'",
                   "Action='31' Qcancel='2'", "Action='5' QtyMatch='4' PriceMatch='7'", "Action='5' QtyMatch='0'"}));
    EXPECT_THAT(LinesOf(QueryType::FutOptHistory, PastOrder(Customer::kFuturesAccount, OrderState::Failed)),
                ElementsAre("委託||賣出|到期契約|5|0.0000|--|--|--", "改量失敗||賣出|到期契約|5|--|2|--|--",
                            "改量||賣出|到期契約|5|--|2|--|--", "改量成功||賣出|到期契約|3|--|2|--|--",
                            "成交||賣出|到期契約|--|--|--|4|7.0000", "成交||賣出|到期契約|0|--|--|--|--"));
    EXPECT_EQ(LastParams(), (ITSParam{20260302, 20260302, "", "1,X1-20260302", -1}));
}

TEST_F(OrderDetailTest, TheSampleHistoriesHaveSteps)
{
    for (const BookOrder& order : SamplePastOrders(Customer::kMainAccount))
        EXPECT_THAT(LinesOf(QueryType::StockHistory, OrderOf(order)), SizeIs(order.steps.size())) << order.orderId;

    const COrder combo{.accountId = Customer::kFuturesAccount,
                       .orderNo = "F0437",
                       .orderTime = COrderUtil::ConvertTime(20260317, 104420)};
    EXPECT_THAT(LinesOf(QueryType::FutOptHistory, combo),
                ElementsAre("委託成功|2026/03/17 10:44:20|買進|台指選23000買權|1|96.0000|--|--|--",
                            "||賣出|台指選23200買權|--|--|--|--|--",
                            "成交|2026/03/17 10:44:20|買進|台指選23000買權|0|--|--|1|312.0000",
                            "||賣出|台指選23200買權|--|--|--|1|216.0000"));
}

TEST_F(OrderDetailTest, StockHistoryTakesSideAndSymbolFromTheOrder)
{
    const CString order = "TT='0' BS='S' StockID='2330' Qoriginal='10000'";
    const Texts steps = {"Action='1' BS='B' StockID='2317' CreateTime='20260302 09:30:05.123' Qcurrent='4000' "
                         "MARKETPRICETYPE='1' Code='0' CodeMsg='--'",
                         "Action='5' DAYTRD='10' TDate='20260303' MatchTime='93006' Price='1090.5' Qmatched='4000'",
                         "Action='41' BS='-' Price='990' Qcancel='1000'"};
    Broker().SetReply("eQueryHisOrder", HistoryOf(order, steps));
    EXPECT_THAT(LinesOf(QueryType::StockHistory, PastOrder(Customer::kMainAccount)),
                ElementsAre("委託|2026/03/02 09:30:05.123|賣出|台積電(2330)|市價|10|6|--|--|0|--",
                            "成交|2026/03/03 09:30:06.000|現沖先賣|台積電(2330)|--|--|--|4|1090.50|--|--",
                            "刪單成功|||台積電(2330)|--|--|1|--|--|--|--"));
    EXPECT_EQ(LastParams(), (ITSParam{"x", 20260302, 20260302, "1", "1,X1-20260302", -1}));

    Broker().SetReply("eQueryHisOrder", HistoryOf(order, steps, "<Row OID='2'/>"));
    EXPECT_THAT(LinesOf(QueryType::StockHistory, PastOrder(Customer::kMainAccount, OrderState::Failed)), IsEmpty());
    EXPECT_EQ(LastParams().GetTextAt(4), "0,77-20260302");

    Broker().ClearReceived();
    EXPECT_THAT(LinesOf(QueryType::StockHistory, {.accountId = Customer::kMainAccount}), IsEmpty());
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

// What the exchange did not take of a new order counts as cancelled only where the reply gives both the ordered and
// the current volume: a volume without a value makes no cancelled volume, and no negative one.
TEST_F(OrderDetailTest, AnEarlierOrdersStepMakesNoCancelledVolumeOfAVolumeWithoutAValue)
{
    const CString step = "Action='1' CreateTime='20260302 09:30:05.123' Price='1000' Code='0'";
    const struct
    {
        const char* original;
        const char* current;
        const char* line;
    } cases[] = {
        {"10000", "4000", "委託|2026/03/02 09:30:05.123|買進|台積電(2330)|1000.00|10|6|--|--|0|--"},
        {"", "4000", "委託|2026/03/02 09:30:05.123|買進|台積電(2330)|1000.00|4|--|--|--|0|--"},
        {"10000", "--", "委託|2026/03/02 09:30:05.123|買進|台積電(2330)|1000.00|--|--|--|--|0|--"},
    };
    for (const auto& [original, current, line] : cases) {
        Broker().SetReply("eQueryHisOrder", HistoryOf(Format("TT='0' BS='B' StockID='2330' Qoriginal='%s'", original),
                                                      {step + Format(" Qcurrent='%s'", current)}));
        EXPECT_THAT(LinesOf(QueryType::StockHistory, PastOrder(Customer::kMainAccount)), ElementsAre(line))
            << original << " " << current;
    }
}

TEST_F(OrderDetailTest, MatchDetailListsTheFillsOrElseTheOrder)
{
    CViewVorlMatchDetailDlg filled(Customer::kServiceId, SampleOrder("2330.TW"), nullptr);
    Run(filled, [&] {
        EXPECT_THAT(Lines(), ElementsAre("台積電(2330)|買進|1,005.00|1,000|09:00:06.276|A0001|00000001",
                                         "台積電(2330)|買進|1,010.00|1,000|09:00:41.311|A0001|00000002"));
    });
    EXPECT_EQ(filled.GetHeaderText().product, "整股 現股買進 台積電(2330)");

    CViewVorlMatchDetailDlg unfilled(Customer::kServiceId, SampleOrder("2454.TW"), nullptr);
    Run(unfilled, [&] { EXPECT_THAT(Lines(), ElementsAre("聯發科(2454)|買進|1,250.00|1,000||A0005|")); });
}

TEST_F(OrderDetailTest, HeaderSumsTheOrderUp)
{
    using enum DetailHeaderStyle;
    const COrder stock{.symbol = "2330.TW", .side = Side::Sell, .price = 1010, .volume = 2000, .priceDecimals = 2};
    const COrder spread{.dealKind = DealKind::FuturesSpread,
                        .symbol = "A.TF",
                        .symbolName = "甲",
                        .side = Side::Buy,
                        .symbol2 = "B.TF",
                        .symbolName2 = "乙",
                        .side2 = Side::Sell,
                        .priceKind = PriceKind::MarketRange,
                        .volume = 3,
                        .condition = OrderCondition::StockIoc,
                        .offset = OrderOffset::Close};
    const auto with = [](COrder order, auto change) { return change(order), order; };
    const struct
    {
        COrder order;
        DetailHeaderStyle style;
        const char* lines;
    } cases[] = {
        {stock, Order, "整股 現股賣出 ROD 台積電(2330)|2張, 1010.00元"},
        {with(stock, [](COrder& o) { o.orderType = OrderType::DayTradeSellFirst, o.priceKind = PriceKind::Market; }),
         Match, "整股 現股賣出 ROD 台積電(2330)|2張, 市價"},
        {with(stock, [](COrder& o) { o.tradeType = TradeType::FixedPrice, o.price = 0; }), Match,
         "定價 現股賣出 台積電(2330)|2張, 定價"},
        {with(stock,
              [](COrder& o) { o.dealKind = DealKind::Emerging, o.tradeType = TradeType::Emerging, o.volume = 500; }),
         Order, "興櫃 現股賣出  台積電(2330)|500股, 1010.00元"},
        {with(stock, [](COrder& o) { o.volume = 1500; }), Match, "整股 現股賣出 台積電(2330)|1500股, 1010.00元"},
        {spread, Order, "甲 - 乙|3口 範圍市價 平倉 IOC"},
        {with(spread, [](COrder& o) { o.longName = "期交所 台指 04", o.longName2 = "期交所 台指 05"; }), Match,
         "期交所 台指 買 04 - 賣 05|3口  平倉 "},
        {with(spread,
              [](COrder& o) {
                  o.dealKind = DealKind::OptionCombo;
                  o.longName = "期交所 台指 買權 202604 履約價:23000", o.longName2 = "期交所 台指 賣權 202605 22000";
              }),
         Order, "期交所 台指 買 04月 23000 買權 - 賣 05月 22000 賣權|3口 範圍市價 平倉 IOC"},
    };
    for (const auto& [order, style, lines] : cases) {
        const DetailHeaderText text = BuildHeaderText(order, style, CreditType::Single);
        EXPECT_EQ(text.product + "|" + text.terms, lines);
        EXPECT_EQ(text.side, Side::Sell);
    }
    const DetailHeaderText failed = BuildHeaderText(SampleOrder("2382.TW"), Order, CreditType::Single);
    EXPECT_EQ(failed.dateAndAccount + "|" + failed.reference, "2026/03/18 證 9A01-1234567 林曉雯|委託書號:0000008");
}

TEST_F(OrderDetailTest, QueryingAgainReplacesTheRowsOrReportsWhyNot)
{
    InStockDetail([&](CDialog&) {
        EXPECT_TRUE(LastInfo<KXP_QUERY_INFO>().automatic);
        EXPECT_EQ(LastInfo<KXP_QUERY_INFO>().tradeDate, kToday);
        Click(IDC_DETAIL_QUERY);
        EXPECT_FALSE(LastInfo<KXP_QUERY_INFO>().automatic);

        Broker().SetReply(kAllServices, "<Result><Data>");
        Click(IDC_DETAIL_QUERY);
        Broker().SetRefused(kAllServices);
        Click(IDC_DETAIL_QUERY);
        Broker().SetNoResult(kAllServices);
        Click(IDC_DETAIL_QUERY);
        Broker().SetHandler(kAllServices,
                            [](auto&) { return TSReply{.code = 7, .codeText = "E7", .codeMsg = "壞了"}; });
        Click(IDC_DETAIL_QUERY);
        EXPECT_THAT(Messages(),
                    ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY), "無法取得交易主機的回覆結果", "E7 壞了"));
        EXPECT_THAT(Lines(), SizeIs(3));
    });
}

TEST_F(OrderDetailTest, TheCloseButtonStopsAQueryFirstAndAMinuteStopsItToo)
{
    Broker().SetSilent(kAllServices);
    InStockDetail([&](CDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetWidget()));
        const auto pressAlt = [&](Qt::Key key) { QTest::keyClick(dialog.GetWidget(), key, Qt::AltModifier); };
        EXPECT_EQ(Text(IDC_DETAIL_CLOSE), "停止");
        pressAlt(Qt::Key_Q);
        pressAlt(Qt::Key_C);
        EXPECT_THAT(RequestedServices(), SizeIs(1));
        EXPECT_FALSE(LastRequest().IsPending());
        EXPECT_EQ(Text(IDC_DETAIL_CLOSE), "關閉");

        pressAlt(Qt::Key_Q);
        Advance(kMinute - 1);
        EXPECT_FALSE(IsEnabled(IDC_DETAIL_QUERY));
        Advance(1);
        EXPECT_TRUE(IsEnabled(IDC_DETAIL_QUERY));
        Broker().ReleaseHeldRequests();
        Settle();
        EXPECT_THAT(Lines(), IsEmpty());
        Click(IDC_DETAIL_CLOSE);
        EXPECT_FALSE(dialog.IsWindowVisible());
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(OrderDetailTest, AResultMessageThatOutlivesItsRequestDoesNothing)
{
    Broker().SetSilent(kAllServices);
    InStockDetail([&](CDialog& dialog) {
        const RequestIds stopped = LastRequest().GetRequestIds();
        Click(IDC_DETAIL_CLOSE);
        SendMessage(dialog.GetSafeHwnd(), WM_RESULT_READY, stopped);
        Click(IDC_DETAIL_QUERY);
        SendMessage(dialog.GetSafeHwnd(), WM_RESULT_READY, stopped);
        Broker().ReleaseHeldRequests();
        Settle();
        EXPECT_THAT(Lines(), SizeIs(3));
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(OrderDetailTest, TheExportedFunctionOpensItAndTakesTheOrder)
{
    const auto open = Exported<decltype(qvTradeViewOpenDetail)>("qvTradeViewOpenDetail");
    Inside([&] { EXPECT_THAT(Grid().Column("有效量"), ElementsAre("2", "1", "0")); });
    open(QueryType::FutOpt, Customer::kServiceId, new COrder(SampleOrder("TXF1.TF")), nullptr);
    open(QueryType::Stock, Customer::kServiceId, nullptr, nullptr);
    EXPECT_THAT(DialogTitles(), ElementsAre("委託明細"));
}

} // namespace
