/*
 * Checks the two day-trading screens, one for cash and one for credit, which ask different
 * services but are given the same reply here. The tests follow a reply into the grid and the
 * summary below it, then from a row's button into the order bar. They also check when rows are
 * dropped with their account, when a kept answer comes back and when another view's broadcast
 * leads to a new query.
 */
#include "framework/view/ViewTitleBase.h"
#include "platform/trade/StockMgr.h"
#include "resources/tw_account/TradingForms.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kCashScreen = "CViewVorlStockDayTrading";
constexpr const char* kCreditScreen = "CViewVorlStockTradeCenter";
constexpr const char* kCashService = "eDayTradeEX1001";
constexpr const char* kCreditService = "eDayTradeEX1000";

class DayTradingTest : public ScreenTest
{
protected:
    // The limits travel in the first block and the stocks in the second. Both services get the
    // same reply, so a difference between the screens comes from the screens themselves.
    void SetRows(const Texts& rows, const Texts& limits = {})
    {
        for (const char* service : {kCashService, kCreditService})
            Broker().SetReply(service, ReplyOfBlocks({{"Data1", limits}, {"Data2", rows}}));
    }

    // While there is no summary the result is empty; asking the list for its first line would fail
    // then.
    Texts Summary() { return List().empty() ? Texts() : List(IDC_DAY_TRADE_VALUES).at(0); }
};

TEST_F(DayTradingTest, ShowsTheMarkedStocksInCashAndAllOnCredit)
{
    // Each row tests one rule: marks 'Y' and 'X' are shown in cash, the lower-case 'y' on credit
    // alone, and a row without a stock code nowhere, so its 50 enters no total. The second row of
    // limits, with its 9, is ignored.
    SetRows(
        {"STOCK='2330' SNAME='台積電' DTCHECK='Y' ORDER_BQTY='5000' MATCH_BQTY='4000' MATCH_BPRICE='1001.5' "
         "ORDER_SQTY='3000' MATCH_SQTY='1000' MATCH_SPRICE='1010' ORDER_CRQTY='' ORDER_DBQTY='3000' "
         "PNL_X='1234.9' PNL_NX='2000000000'",
         "STOCK='9999' SNAME='無名' DTCHECK='X' PNL_X='-300.9' PNL_NX='2000000000'",
         "STOCK='2317' DTCHECK='y' PNL_X='7'", "STOCK='' DTCHECK='Y' PNL_X='50'"},
        {"AVCDAMT='-12.7' AVCRAMT_B='987.6' AVDBAMT_B='-0.5' DT_CRADDAMT='3000000000' DT_DBADDAMT='4'", "AVCDAMT='9'"});

    Open(kCashScreen);
    EXPECT_THAT(RequestedServices(), ElementsAre(kCashService));
    EXPECT_EQ(LastParams(), ITSParam{});
    Broker().Feed().SetLastPrice("2330.TW", 1020); // the price shown stays that of the reply's moment
    Settle();
    EXPECT_THAT(
        Grid().Lines(),
        ElementsAre("0|1,001.50|4,000|5,000|台積電(2330)|1,015.00|1,235|2,000,000,000|3,000|1,000|1,010.00|3000",
                    "0||||無名(9999)||-301|2,000,000,000||||0"));
    // 1234.9 - 300.9 gives 934, and two times 2000000000 passes the range of a 32-bit integer. The
    // limit -12.7 is cut to -12, whereas the rows round 1234.9 to 1,235.
    EXPECT_THAT(Summary(), ElementsAre("934", "4,000,000,000", "-12", "", "", ""));
    EXPECT_THAT(List(), ElementsAre(ElementsAre("已沖銷損益合計", "未沖銷損益合計", "現沖可用額度", "", "", "")));
    // The price is read once for the reply, and no subscription stays behind.
    EXPECT_FALSE(Broker().Feed().IsSubscribed("2330.TW"));

    Open(kCreditScreen);
    EXPECT_EQ(LastService(), kCreditService);
    EXPECT_THAT(Grid().Column("商品"), ElementsAre("台積電(2330)", "無名(9999)", "2317"));
    // The stock marked 'y' adds its 7 to 934. The limits are cut here too: 987.6 becomes 987 and
    // -0.5 becomes 0.
    EXPECT_THAT(Summary(), ElementsAre("941", "4,000,000,000", "987", "0", "3,000,000,000", "4"));
}

TEST_F(DayTradingTest, CopesWithoutLimitsAndWithoutRows)
{
    SetRows({"STOCK='2330' DTCHECK='Y' PNL_X='5' PNL_NX='6'"});
    Open(kCashScreen);
    EXPECT_EQ(Grid().RowCount(), 1);
    // Without a row of limits the cash screen shows no summary at all, while the credit screen
    // still shows the two totals.
    EXPECT_THAT(Summary(), IsEmpty());
    Open(kCreditScreen);
    EXPECT_THAT(Summary(), ElementsAre("5", "6", "", "", "", ""));

    SetRows({});
    // An empty answer to the query made on opening passes in silence; the message appears once the
    // user asks.
    Open(kCashScreen);
    EXPECT_THAT(Messages(), IsEmpty());
    Query();
    EXPECT_THAT(Messages(), ElementsAre("查無資料"));
}

TEST_F(DayTradingTest, ShowsAFigureWithoutAValueEmptyAndTotalsOnlyTheFiguresGiven)
{
    // Empty and dashes say nothing; a written 0 is a figure.
    SetRows({"STOCK='2330' DTCHECK='Y' MATCH_BQTY='--' MATCH_BPRICE='' PNL_X='' PNL_NX='0'",
             "STOCK='2317' DTCHECK='Y' MATCH_BQTY='0' MATCH_BPRICE='0' PNL_X='--' PNL_NX='-7'"},
            {"AVCDAMT='' AVCRAMT_B='--' AVDBAMT_B='0'"});
    Open(kCashScreen);
    EXPECT_THAT(Grid().Column("成交量"), ElementsAre("", "0"));
    EXPECT_THAT(Grid().Column("買進均價"), ElementsAre("", "0.00"));
    EXPECT_THAT(Grid().Column("已沖銷損益"), ElementsAre("", ""));
    // The first total has no figure to add and stays empty; the second adds the written 0 and -7.
    EXPECT_THAT(Summary(), ElementsAre("", "-7", "", "", "", ""));
    Open(kCreditScreen);
    EXPECT_THAT(Summary(), ElementsAre("", "-7", "", "0", "", ""));
}

TEST_F(DayTradingTest, AButtonPreparesItsOwnSideForItsOwnRowAfterASort)
{
    // The sort moves 00687B from the second row to the first, so a button tied to the order of the
    // reply would pick 2330. Its name has brackets of its own, which must not be taken for those
    // around the code. The two volumes differ, 2000 to buy and 3000 to sell, so that a mixed-up
    // side shows.
    SetRows({"STOCK='2330' DTCHECK='Y' ORDER_CRQTY='9000' ORDER_DBQTY='0'",
             "STOCK='00687B' SNAME='國泰20年美債(配息)' DTCHECK='Y' ORDER_CRQTY='2000' ORDER_DBQTY='3000'"});
    const std::tuple<const char*, RowCommand, Side, OrderType, int> cases[] = {
        {kCashScreen, RowCommand::Buy, Side::Buy, OrderType::Cash, 2000},
        {kCashScreen, RowCommand::Sell, Side::Sell, OrderType::Cash, 3000},
        {kCreditScreen, RowCommand::Buy, Side::Buy, OrderType::Margin, 2000},
        {kCreditScreen, RowCommand::Sell, Side::Sell, OrderType::Short, 3000},
    };
    for (const auto& [screen, button, side, type, volume] : cases) {
        Open(screen);
        Query(Customer::kBranchAccount);
        Grid().ClickHeader("商品");
        Grid().ClickButton(0, button);
        Grid().ClickButton(1, "賣出沖銷"); // has nothing to close

        // Read after both clicks: the second, on a row with 0 to sell, must leave the prepared
        // order as it was.
        const COrder order = TradeBarOrder();
        EXPECT_EQ(std::tie(order.symbol, order.side, order.orderType, order.volume),
                  std::tuple("00687B.TW", side, type, volume));
        EXPECT_EQ(order.price, 30.42);
        EXPECT_EQ(order.tradeType, TradeType::RoundLot);
        EXPECT_EQ(order.accountId, Customer::kBranchAccount);
    }
    // The buttons fill the order bar and send nothing.
    EXPECT_THAT(Tickets(), IsEmpty());
}

TEST_F(DayTradingTest, FiguresGoWithTheirAccount)
{
    Open(kCashScreen);
    SelectAccount(Customer::kMainAccount);
    ASSERT_GT(Grid().RowCount(), 0);
    // The family account bought a stock today, so that it has a day trade of its own.
    SelectAccount(Customer::kFamilyAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(Summary(), IsEmpty());
    // The one request is that of opening the screen: choosing an account clears the figures but
    // does not ask for new ones.
    EXPECT_THAT(RequestedServices(), SizeIs(1));

    Query();
    ASSERT_GT(Grid().RowCount(), 0);
    // The rows now belong to the family account, so the host naming the main one clears them as a
    // user's choice does.
    View().SetQueryData(Customer::kMainAccount, false);
    EXPECT_EQ(Grid().RowCount(), 0);
}

TEST_F(DayTradingTest, TheCreditScreenReopensWithItsLastAnswerAndFollowsOtherViews)
{
    SetRows({"STOCK='2330'"});
    Open(kCreditScreen);
    Query(Customer::kBranchAccount);
    Close();

    // The service is silenced before the screen reopens, so the row shown next can come from
    // nowhere but the kept answer.
    Broker().SetSilent(kCreditService);
    Open(kCreditScreen);
    EXPECT_EQ(Grid().RowCount(), 1);
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount));

    Broker().ClearReceived();
    // Arrives while the query of the reopened screen is still held back, and must not queue a
    // second one behind it.
    StockMgr()->BroadcastRequery(Host().GetSafeHwnd(), static_cast<int>(RefreshKind::Stock));
    Settle();
    Broker().ClearReply();
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(RequestedServices(), IsEmpty()); // the running query was not followed by another

    // Two broadcasts lead to one request: the screen answers the stock kind and ignores the Hong
    // Kong kind.
    for (const RefreshKind kind : {RefreshKind::HongKong, RefreshKind::Stock}) {
        StockMgr()->BroadcastRequery(Host().GetSafeHwnd(), static_cast<int>(kind));
        Settle();
    }
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

} // namespace
