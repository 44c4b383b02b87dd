#include "platform/proxy/OrderQueries.h"
#include "resources/tw_margin/Forms.h"
#include "simulator/OrderBook.h"
#include "tests/support/ScreenTest.h"
#include "views/tw_margin/EstimateOrders.h"

namespace {

using namespace Customer;
using enum KXP_BSType;

constexpr const char* kScreen = "CViewVorlStockOrderEstimate";

class OrderEstimateTest : public ScreenTest
{
protected:
    OrderEstimateTest() { Broker().Book().Clear(); }

    CString Place(const CString& symbol, KXP_BSType side, double price, std::int64_t volume,
                  const CString& account = kMainAccount)
    {
        Broker().Book().SetTimeOfDay(m_time++);
        const CString orderId = Broker().Book().Place(MakeTicket(account, symbol, side, price, volume))->orderId;
        Settle();
        return orderId;
    }

    void Fill(const CString& orderId, std::optional<std::int64_t> volume = {}, std::optional<double> price = {})
    {
        Broker().Book().SetTimeOfDay(m_time++);
        EXPECT_TRUE(Broker().Book().Fill(orderId, volume, price));
        Settle();
    }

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

    int m_time = 100000;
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

    Broker().ClearReceived();
    Fill(Place("2330.TW", Sell, 1010, 2000), 2000, 1010);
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
