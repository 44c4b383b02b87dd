#include "platform/base/Files.h"
#include "platform/proxy/OrderQueries.h"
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
    // 1,010,000 - 1,000,000, less fees of 855 and 863 and the sale's tax of 3,030.
    EXPECT_THAT(GainRows(), ElementsAre("台積電(2330)|1|5,252"));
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

    Fill(Place("2330.TW", Sell, 1010, 3000), 3000, 1010);
    EXPECT_THAT(EstimateRows(), ElementsAre(testing::StartsWith("聯電(2303)")))
        << "no sell order is offered for shares already sold";
    EXPECT_THAT(GainRows(), IsEmpty());
    EXPECT_THAT(RequestedServices(), testing::Not(Contains(kServiceQueryAll))) << "a push is followed without a query";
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

    Broker().ClearReceived();
    Type(IDC_SYMBOL, "不存在");
    Query();
    TakeMessages();
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_EQ(Grid().RowCount(), 0) << "no closing orders for every stock";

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
