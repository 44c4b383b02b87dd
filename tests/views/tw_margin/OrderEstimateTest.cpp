#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"
#include "resources/tw_margin/Forms.h"
#include "tests/views/tw_margin/DayBookTest.h"
#include "views/tw_margin/EstimateDetail.h"
#include "views/tw_margin/EstimateOrders.h"

namespace {

using namespace Customer;
using enum KXP_BSType;

constexpr const char* kScreen = "CViewVorlStockOrderEstimate";

class OrderEstimateTest : public DayBookTest
{
protected:
    void OpenOn(const CString& account)
    {
        Open(kScreen);
        SelectAccount(account);
        Settle();
        Broker().ClearReceived();
    }

    Texts EstimateRows()
    {
        Texts rows;
        for (int row = 0; row < Grid().RowCount(); ++row)
            rows.push_back(Grid().Cell(row, "商品") + "|" + Grid().Cell(row, "未沖銷") + "|" +
                           Grid().Cell(row, "委託量") + "|" + Grid().Cell(row, "動作"));
        return rows;
    }

    Texts GainRows()
    {
        Texts rows;
        CGridDriver grid = Grid(IDC_GAIN_GRID);
        for (int row = 0; row < grid.RowCount(); ++row)
            rows.push_back(grid.Cell(row, "商品") + "|" + grid.Cell(row, "沖銷張數") + "|" +
                           grid.Cell(row, "預估損益"));
        return rows;
    }
};

TEST_F(OrderEstimateTest, ShowsWhatIsOpenWithItsClosingOrderAndWhatHasPairedOff)
{
    Fill(Place("2330.TW", Buy, 1000, 3000), 3000, 1000);
    Fill(Place("2330.TW", Sell, 1010, 1000), 1000, 1010);
    Place("2303.TW", Buy, 48, 1000); // no fill: no row
    OpenOn(kMainAccount);
    Query();
    EXPECT_THAT(RequestedServices(), ElementsAre(kServiceQueryAll, kServiceQueryMatch));
    EXPECT_THAT(EstimateRows(), ElementsAre("台積電(2330)|2|2|賣出"));
    // 1,010,000 - 1,000,000, less fees of 855 and 863 and a day trade's tax of 1,515.
    EXPECT_THAT(GainRows(), ElementsAre("台積電(2330)|1|6,767"));
}

// 00625K trades in renminbi, and is charged in it to the cent, with no least fee in Taiwan dollars: its estimate has a
// summary row of its own. Its open 2,000 shares cost 15,640 and a fee of 13.37 (6 tenths of the list rate, 13.3722),
// and are worth 16,000 at 8, less a fund's tax of 16 and a fee of 13.68: 316.95.
TEST_F(OrderEstimateTest, EachCurrencyHasItsOwnSummary)
{
    Fill(Place("2330.TW", Buy, 1000, 1000), 1000, 1000);
    Fill(Place("2330.TW", Sell, 1010, 1000), 1000, 1010);
    Fill(Place("00625K.TW", Buy, 7.82, 2000), 2000, 7.82);
    Broker().Feed().SetLastPrice("00625K.TW", 8);
    OpenOn(kMainAccount);
    Query();
    EXPECT_EQ(List(IDC_SUMMARY),
              (TextRows{{"預估損益", "未沖銷損益", "0", "已沖銷損益", "6,767", "合計損益", "6,767"},
                        {"預估損益(人民幣)", "未沖銷損益", "317", "已沖銷損益", "0", "合計損益", "317"}}));
}

// The editable volume and price take no more room than they need, so that the estimate and its rate are in view.
TEST_F(OrderEstimateTest, EveryColumnIsInViewWithoutScrolling)
{
    Fill(Place("2330.TW", Buy, 1000, 3000), 3000, 1000);
    Fill(Place("2303.TW", Buy, 48, 5000), 5000, 48);
    OpenOn(kMainAccount);
    Query();
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Grid().WidthBeyondView(), 0);
}

TEST_F(OrderEstimateTest, PushedSalesThatLeaveAShortWithoutDayTradingTakeTheStocksRowsAway)
{
    Fill(Place("2330.TW", Buy, 1000, 1000), 1000, 1000);
    Fill(Place("2303.TW", Buy, 48, 1000), 1000, 48);
    OpenOn(kMainAccount);
    Query();
    ASSERT_THAT(EstimateRows(), SizeIs(2));

    // Another buy: the row follows it and keeps what the user has set; its volume is never raised.
    Grid().EditCell(1, "委託價", "1020");
    Broker().ClearReceived();
    Fill(Place("2330.TW", Buy, 1000, 1000), 1000, 1000);
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("聯電(2303)"), "台積電(2330)|2|1|賣出"));
    EXPECT_EQ(Grid().Cell(1, "委託價"), "1,020.00");

    // A stock that can be day-traded may be sold short as a day trade: the row turns to buy the shares back.
    Fill(PlaceAs(OrderType::DayTradeShort, "2330.TW", Sell, 1010, 3000), 3000, 1010);
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("聯電(2303)"), "台積電(2330)|1|1|買進"));

    // A warrant cannot: once sold short, it has no rows.
    Fill(Place("030001.TW", Buy, 1.85, 1000), 1000, 1.85);
    ASSERT_THAT(EstimateRows(), Contains(testing::HasSubstr("(030001)")));
    Fill(PlaceAs(OrderType::DayTradeShort, "030001.TW", Sell, 1.9, 3000), 3000, 1.9);
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("聯電(2303)"), testing::StartsWith("台積電(2330)")))
        << "no sell order is offered for shares already sold";
    EXPECT_THAT(GainRows(), ElementsAre(testing::StartsWith("台積電(2330)")));
    EXPECT_THAT(RequestedServices(), testing::Not(Contains(kServiceQueryAll))) << "a push is followed without a query";
}

TEST_F(OrderEstimateTest, APushThatOpensOrClosesAStockLeavesTheOtherRowsAsTheUserSetThem)
{
    Fill(Place("2330.TW", Buy, 1000, 2000), 2000, 1000);
    Fill(Place("2317.TW", Buy, 182, 1000), 1000, 182);
    OpenOn(kMainAccount);
    Query();
    ASSERT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("鴻海(2317)"), testing::StartsWith("台積電(2330)")));
    Grid().EditCell(1, "委託價", "1020");
    Grid().ClickCell(1, "選取");

    // A new stock takes its place by symbol, and the rows are numbered again.
    Fill(Place("2303.TW", Buy, 48, 1000), 1000, 48);
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("聯電(2303)"), testing::StartsWith("鴻海(2317)"),
                                            testing::StartsWith("台積電(2330)")));
    EXPECT_THAT(Grid().Column("序號"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(Grid().Cell(2, "委託價"), "1,020.00");
    EXPECT_TRUE(Grid().IsChecked(2, "選取"));

    // A stock sold out loses its open row and gains a paired one.
    Fill(Place("2317.TW", Sell, 183, 1000), 1000, 183);
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("聯電(2303)"), testing::StartsWith("台積電(2330)")));
    EXPECT_THAT(Grid().Column("序號"), ElementsAre("1", "2"));
    EXPECT_EQ(Grid().Cell(1, "委託價"), "1,020.00");
    EXPECT_TRUE(Grid().IsChecked(1, "選取"));
    EXPECT_THAT(GainRows(), ElementsAre(testing::StartsWith("鴻海(2317)")));
    EXPECT_THAT(Grid(IDC_GAIN_GRID).Column("序號"), ElementsAre("1"));
}

// Pushes and prices move the summary by what they change; a fresh query adds it up from scratch.
TEST_F(OrderEstimateTest, TheSummaryFollowsPushesAndPricesAsAFreshQueryWouldShowIt)
{
    Fill(Place("2330.TW", Buy, 1000, 3000), 3000, 1000);
    Fill(Place("2330.TW", Sell, 1010, 1000), 1000, 1010);
    Fill(Place("2303.TW", Buy, 48, 2000), 2000, 48);
    OpenOn(kMainAccount);
    Query();
    const TextRows first = List(IDC_SUMMARY);
    ASSERT_THAT(first, SizeIs(1));

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a buy that keeps the rows", [&] { Fill(Place("2330.TW", Buy, 1000, 1000), 1000, 1005); }},
        {"a sale that pairs more", [&] { Fill(Place("2303.TW", Sell, 49, 1000), 1000, 49.5); }},
        {"a new price",
         [&] {
             Broker().Feed().SetLastPrice("2330.TW", 1035);
             Settle();
         }},
        {"a sale that closes a stock", [&] { Fill(Place("2303.TW", Sell, 49, 1000), 1000, 50); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const TextRows followed = List(IDC_SUMMARY);
        Query();
        EXPECT_EQ(followed, List(IDC_SUMMARY)) << change;
    }
    EXPECT_NE(List(IDC_SUMMARY), first);
}

TEST_F(OrderEstimateTest, AQueryAskedForWhileOneRunsComesAfterItAndAnAccountChangeStopsIt)
{
    Fill(Place("2330.TW", Buy, 1000, 1000), 1000, 1000);
    Fill(Place("2303.TW", Buy, 48, 1000, kFamilyAccount), 1000, 48);
    OpenOn(kMainAccount);

    // A change of board while the fills are awaited.
    Broker().SetSilent(kServiceQueryMatch);
    Query();
    Select(IDC_ESTIMATE_TRADE_KIND, 0);
    Settle();
    Broker().ClearReply(kServiceQueryMatch);
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(RequestedServices(),
                ElementsAre(kServiceQueryAll, kServiceQueryMatch, kServiceQueryAll, kServiceQueryMatch));
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("台積電(2330)")));

    // Another account while the fills are awaited: the old answer never shows, and the new account is asked.
    Broker().ClearReceived();
    Broker().SetSilent(kServiceQueryMatch);
    Query();
    SelectAccount(kFamilyAccount);
    Broker().ClearReply(kServiceQueryMatch);
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(LastAccounts(), ElementsAre(kFamilyAccount));
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("聯電(2303)")));
}

TEST_F(OrderEstimateTest, ASymbolThatTheHostDoesNotKnowQueriesNothing)
{
    Fill(Place("2330.TW", Buy, 1000, 1000), 1000, 1000);
    OpenOn(kMainAccount);
    Query();
    ASSERT_THAT(EstimateRows(), SizeIs(1));

    // Said, and the rows of the last query stay as they were: the code never widens them to every stock.
    const Texts rows = EstimateRows();
    Broker().ClearReceived();
    Type(IDC_SYMBOL, "不存在");
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("查無此商品代號")));
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_EQ(EstimateRows(), rows);

    Type(IDC_SYMBOL, "2330");
    Query();
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("台積電(2330)")));
}

TEST_F(OrderEstimateTest, SendsTheEditedClosingOrderAndListsTheStocksFills)
{
    const CString big = Place("2330.TW", Buy, 1010, 3000);
    Fill(big, 1000, 1000);
    Fill(big, 2000, 1010);
    OpenOn(kMainAccount);
    Query();
    ASSERT_THAT(EstimateRows(), ElementsAre("台積電(2330)|3|3|賣出"));

    Grid().EditCell(0, "委託量", "9");
    EXPECT_EQ(Grid().Cell(0, "委託量"), "3") << "a volume above the open units is cut back to them";
    Grid().EditCell(0, "委託量", "2");
    Grid().EditCell(0, "委託價", "1020");
    AcceptDialog();
    Grid().ClickCell(0, "動作");
    ASSERT_THAT(Tickets(), SizeIs(1));
    EXPECT_EQ(Tickets().back().side, Sell);
    EXPECT_EQ(Tickets().back().volume, 2000);
    EXPECT_EQ(Tickets().back().price, 1020);

    Texts lines;
    OnDialog([&] { lines = Grid().Lines(); });
    Grid().ClickCell(0, "明細");
    EXPECT_THAT(lines, SizeIs(3)) << "two fills and their total";
}

TEST_F(OrderEstimateTest, TheTradeSettingsSplitALargeClosingOrder)
{
    Fill(Place("2303.TW", Buy, 48, 25000), 25000, 48);
    OpenOn(kMainAccount);
    Query();
    ASSERT_THAT(EstimateRows(), ElementsAre("聯電(2303)|25|25|賣出"));

    const struct
    {
        bool split;
        int units;
        std::vector<std::int64_t> volumes;
    } cases[] = {
        {true, 10, {10000, 10000, 5000}},
        {true, 25, {25000}},
        {false, 10, {25000}},
        {true, 0, {25000}}, // no size, no splitting
    };
    for (const auto& [split, units, volumes] : cases) {
        DealMgr()->GetTradeSetting().splitOrders = split;
        DealMgr()->GetTradeSetting().splitUnits = units;
        const size_t before = Tickets().size();
        AcceptDialog();
        Grid().ClickCell(0, "動作");
        std::vector<std::int64_t> sent;
        for (size_t ticket = before; ticket < Tickets().size(); ++ticket)
            sent.push_back(Tickets()[ticket].volume);
        EXPECT_EQ(sent, volumes) << split << " by " << units;
    }
}

// A stock that can be day-traded may be sold first: its short is offered back with a buy, and what pairs off pays
// the day-trade tax. A warrant cannot be day-traded, so a sale of one has no row; nor has an ordinary sale of shares
// held, though the stock may be day-traded: nothing is to be bought back.
TEST_F(OrderEstimateTest, AStockThatCanBeDayTradedMayBeSoldFirst)
{
    Fill(PlaceAs(OrderType::DayTradeShort, "2303.TW", Sell, 48, 2000), 2000, 48);
    Fill(Place("2303.TW", Buy, 47, 1000), 1000, 47);
    Fill(Place("030001.TW", Sell, 1.85, 2000), 2000, 1.85);
    Fill(Place("2317.TW", Sell, 182.5, 1000), 1000, 182.5);
    OpenOn(kMainAccount);
    Query();
    EXPECT_THAT(EstimateRows(), ElementsAre("聯電(2303)|1|1|買進"));
    EXPECT_EQ(Grid().Cell(0, "當沖"), "現股當沖");
    // 48,000 - 47,000, less fees of 40 and 41 and a day trade's tax of 72.
    EXPECT_THAT(GainRows(), ElementsAre("聯電(2303)|1|847"));
}

TEST_F(OrderEstimateTest, AStockThatTheFeedDoesNotKnowHasNoRows)
{
    Fill(Place("2303.TW", Buy, 48, 2000), 2000, 48);
    Fill(Place("2303.TW", Sell, 49, 1000), 1000, 49);
    Fill(Place("2330.TW", Buy, 1000, 1000), 1000, 1000);
    OpenOn(kMainAccount);
    // The server names a stock that the feed does not list: no gain of it at a price of 0 would be right.
    Broker().SetReplyTransform(
        [](const CString&, const CString& text) { return ReplaceAll(text, "2303.TW", "9999.TW"); });
    Query();
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("台積電(2330)")));
    EXPECT_THAT(GainRows(), IsEmpty());
}

// A fill of fewer than no shares is damage: the reply shows nothing, least of all a cost made of a division by none.
TEST_F(OrderEstimateTest, AFillOfANegativeVolumeMakesTheReplyUnreadable)
{
    Fill(Place("2303.TW", Buy, 48, 1000), 1000, 48);
    OpenOn(kMainAccount);
    Broker().SetReplyTransform([](const CString& service, const CString& text) {
        return service == kServiceQueryMatch ? ReplaceAll(text, "Qty=\"1000\"", "Qty=\"-1000\"") : text;
    });
    Query();
    EXPECT_THAT(Messages(), ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
    EXPECT_THAT(EstimateRows(), IsEmpty());
    EXPECT_THAT(GainRows(), IsEmpty());

    Broker().SetReplyTransform(nullptr);
    TakeMessages();
    Query();
    EXPECT_THAT(EstimateRows(), ElementsAre("聯電(2303)|1|1|賣出"));
}

TEST_F(OrderEstimateTest, ShowsThePriceChangeWhereTheQuoteHasOne)
{
    Fill(Place("2303.TW", Buy, 48, 1000), 1000, 48);
    OpenOn(kMainAccount);
    Query();
    const double reference = Broker().Feed().GetNumber("2303.TW", QuoteField::ReferencePrice);
    const struct
    {
        double change;
        const char* shown;
    } cases[] = {{1.25, "1.25"}, {-0.35, "-0.35"}, {0, "--"}};
    for (const auto& [change, shown] : cases) {
        Broker().Feed().SetLastPrice("2303.TW", reference + change);
        Settle();
        EXPECT_EQ(Grid().Cell(0, "漲跌"), shown) << shown;
        EXPECT_EQ(Grid().Cell(0, "現價"), Format("%.2f", reference + change)) << shown;
    }
}

TEST_F(OrderEstimateTest, TheFeeSettingsOutliveTheScreen)
{
    OpenOn(kMainAccount);
    Type(IDC_FEE_RATIO, "7.5");
    Type(IDC_MINIMUM_FEE, " ");
    Query();
    EXPECT_EQ(ReadFileBytes(UserFile("StockEstimate.xml")).value_or(""),
              "<?xml version='1.0' encoding='big5' ?>\n<Result>\n"
              "\t<FEERATIO Setting='7.50' />\n\t<MINFEE Setting='20' />\n"
              "\t<DAYTRADETAXRATIO Setting='1.50' />\n\t<LENDRATE Setting='0.0008' />\n"
              "</Result>");
    Close();
    Open(kScreen);
    EXPECT_EQ(Text(IDC_FEE_RATIO), "7.50");
}

TEST(EstimateDetailList, TotalsBuysTogetherAndSellsByTypeLeavingOutOtherTypes)
{
    const auto fill = [](Side side, OrderType type, std::int64_t volume, double amount) {
        return COrder{.side = side, .orderType = type, .volume = volume, .amount = amount};
    };
    const std::vector<COrder> buys{fill(Side::Buy, OrderType::Cash, 1000, 50'000.6),
                                   fill(Side::Buy, OrderType::DayTradeShort, 1000, 51'000)};
    const std::vector<COrder> sells{fill(Side::Sell, OrderType::DayTradeShort, 1000, 52'000),
                                    fill(Side::Sell, OrderType::BorrowedStock, 1000, 1),
                                    fill(Side::Sell, OrderType::Cash, 2000, 106'000)};
    const EstimateDetail detail = ArrangeEstimateDetail(buys, sells);

    ASSERT_EQ(detail.lines.size(), 7u) << "three buy lines, two sell groups of two";
    ASSERT_EQ(detail.buyTotals.size(), 1u);
    EXPECT_EQ(detail.buyTotals[0].orderType, OrderType::DayTradeShort) << "labelled with the last buy";
    EXPECT_EQ(detail.buyTotals[0].quantity, 2000);
    EXPECT_DOUBLE_EQ(detail.buyTotals[0].average, 50.5) << "of whole dollars";
    ASSERT_EQ(detail.sellTotals.size(), 2u);
    EXPECT_EQ(detail.sellTotals[0].orderType, OrderType::Cash);
    EXPECT_DOUBLE_EQ(detail.sellTotals[0].average, 53);
    EXPECT_EQ(detail.sellTotals[1].orderType, OrderType::DayTradeShort);
    EXPECT_EQ(detail.lines[3].fill, &sells[2]);
}

TEST(EstimateUnits, AUnitBelowOneCountsShares)
{
    struct Case
    {
        int unit;
        std::int64_t shares;
        std::int64_t units;
        double typed;
        std::int64_t ordered;
    };
    for (const Case& c : {Case{1000, 2500, 2, 2, 2000}, Case{1, 2500, 2500, 7, 7}, Case{0, 2500, 2500, 7, 7},
                          Case{-3, 40, 40, 2.5, 2}}) {
        EXPECT_EQ(WholeUnits(c.shares, c.unit), c.units) << c.unit;
        EXPECT_EQ(SharesOfUnits(c.typed, c.unit), c.ordered) << c.unit;
    }
}

} // namespace
