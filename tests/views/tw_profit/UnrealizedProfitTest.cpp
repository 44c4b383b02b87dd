#include "platform/base/Format.h"
#include "resources/tw_profit/Forms.h"
#include "simulator/SampleWarrants.h"
#include "tests/support/ScreenTest.h"

namespace {

using testing::ElementsAre;

constexpr const char* kCash = "OTYPE='0' STOCK='2330' SNAME='台積電' RQTY='1000' QUNIT='1000' SF_PRICE='50' "
                              "COST='40000' ASSET_REAL='50000' SF_PNL='9779' SF_MARK='Y' FEERATE='0.001425' "
                              "TAXRATE='0.003' CURRENCY='TWD' CURR_NAME='台幣'";
constexpr const char* kShort = "OTYPE='S' STOCK='2603' SNAME='長榮' RQTY='1000' QUNIT='1000' SF_PRICE='50' "
                               "COST='0' SF_PNL='9929' FEERATE='0.001425' CRDBAMT='60000' CURRENCY='TWD' "
                               "CURR_NAME='台幣'";
constexpr const char* kUnknown = "OTYPE='9' STOCK='1101' SNAME='台泥' RQTY='1000' QUNIT='1000' SF_PRICE='30' "
                                 "COST='1' SF_PNL='5' FEERATE='0.001425' CURRENCY='TWD' CURR_NAME='台幣'";
// 1000 shares at 32.30 bring in 32300, less a fee of 46.02 in dollars and the cost of 1
constexpr const char* kAwkwardPrice = "OTYPE='0' STOCK='2317' SNAME='鴻海' RQTY='1000' QUNIT='1000' SF_PRICE='32' "
                                      "COST='1' SF_PNL='0' FEERATE='0.001425' TAXRATE='0' CURRENCY='USD' "
                                      "CURR_NAME='美元'";

class UnrealizedProfitTest : public ScreenTest
{
protected:
    UnrealizedProfitTest() { Open("CVorlViewUnrealizedProfit"); }

    void QueryRows(const Texts& rows)
    {
        Broker().SetReply("eUnrelidPrfitLoss", ReplyOfBlocks({{"Data1", rows}}));
        Query();
    }
};

TEST_F(UnrealizedProfitTest, RecomputesEachRowAndItsCurrencyAtTypedPrices)
{
    QueryRows({kCash, kShort, kUnknown, kAwkwardPrice});
    ASSERT_EQ(Grid().RowCount(), 6); // four positions, then the TWD and USD totals
    Grid().EditCell(0, "試算價格", "50");
    Grid().EditCell(1, "試算價格", "50");
    Grid().EditCell(2, "試算價格", "30");
    Grid().EditCell(3, "試算價格", "32.3");
    Click(IDC_PROFIT_RECALCULATE);
    // A kind without a formula shows nothing and adds nothing, not the row before it.
    EXPECT_THAT(Grid().Column("試算損益"), ElementsAre("9779", "9929", "", "32252.98", "19708", "32252.98"));

    Grid().EditCell(0, "試算價格", "0");
    Grid().EditCell(1, "試算價格", "0");
    Click(IDC_PROFIT_RECALCULATE);
    EXPECT_THAT(Grid().Column("試算損益"), ElementsAre("", "", "", "32252.98", "", "32252.98"))
        << "a currency whose results sum to nothing shows an empty total";
}

// A position in a foreign currency is charged in it, to the cent and with no least fee, as its bill was; a bond fund's
// sale pays no tax until its relief ends. Each row is sold at the price typed, on the day of the case.
TEST_F(UnrealizedProfitTest, RecomputesEachCurrencyAndTaxAsTheBillsCharge)
{
    const struct
    {
        const char* what;
        const char* row;
        const char* price;
        int saleDate;
        const char* profit;
    } cases[] = {
        // 50000 - fee 71 - tax 150 - 40000
        {"a Taiwan dollar share", kCash, "50", 20261231, "9779"},
        // 15640.00 - fee 22.28 (22.287) - tax 15.64 - 15662.28; in whole yuan with the least fee it was -59
        {"a fund in yuan",
         "OTYPE='0' STOCK='00625K' SNAME='富邦上証+R' RQTY='2000' COST='15662.28' FEERATE='0.001425' TAXRATE='0.001' "
         "CURRENCY='CNY' CURR_NAME='人民幣'",
         "7.82", 20261231, "-60.20"},
        // 858.00 - fee 1.22 (1.22265), not the least fee of 20 - tax 0.85 (0.858) - 834.00
        {"a fund in US dollars below the least fee",
         "OTYPE='0' STOCK='00636K' SNAME='國泰中國A50+U' RQTY='120' COST='834' FEERATE='0.001425' TAXRATE='0.001' "
         "CURRENCY='USD' CURR_NAME='美元'",
         "7.15", 20261231, "21.93"},
        // 305000 - fee 434 (434.625) - 316000, on the relief's last day
        {"a bond fund while its relief lasts",
         "OTYPE='0' STOCK='00687B' SNAME='國泰20年美債(配息)' RQTY='10000' "
         "COST='316000' FEERATE='0.001425' TAXRATE='0.001' CURRENCY='TWD' CURR_NAME='台幣'",
         "30.5", 20261231, "-11434"},
        // and the day after it: tax 305
        {"a bond fund once its relief has ended",
         "OTYPE='0' STOCK='00687B' SNAME='國泰20年美債(配息)' RQTY='10000' "
         "COST='316000' FEERATE='0.001425' TAXRATE='0.001' CURRENCY='TWD' CURR_NAME='台幣'",
         "30.5", 20270101, "-11739"},
    };
    for (const auto& [what, row, price, saleDate, profit] : cases) {
        SCOPED_TRACE(what);
        Clock::Freeze(CTime::FromNumbers(saleDate, kStartTime).value());
        QueryRows({row});
        ASSERT_EQ(Grid().RowCount(), 2);
        Grid().EditCell(0, "試算價格", price);
        Click(IDC_PROFIT_RECALCULATE);
        EXPECT_THAT(Grid().Column("試算損益"), ElementsAre(profit, profit));
    }
}

TEST_F(UnrealizedProfitTest, TotalsPassTwoBillionAndTheTaiwanDollarIsCut)
{
    QueryRows({"OTYPE='0' STOCK='2330' SNAME='台積電' RQTY='3000000' COST='1500000000.7' ASSET_REAL='1600000000' "
               "SF_PNL='100000000' CURRENCY='TWD' CURR_NAME='台幣'",
               "OTYPE='0' STOCK='2317' SNAME='鴻海' RQTY='3000000' COST='900000000.6' ASSET_REAL='800000000' "
               "SF_PNL='-100000000' CURRENCY='TWD' CURR_NAME='台幣'",
               "OTYPE='0' STOCK='9999' SNAME='Other' RQTY='1' COST='7' CURRENCY='JPY' CURR_NAME='日圓'"});
    ASSERT_EQ(Grid().RowCount(), 4);
    EXPECT_EQ(Grid().Cell(3, "成本"), "2,400,000,001");
    EXPECT_EQ(Grid().Cell(3, "市值"), "2,400,000,000");
    EXPECT_EQ(Grid().Cell(3, "損益"), "0");
    const TextRows twd = List(IDC_SUMMARY);
    ASSERT_EQ(twd.size(), 1U);
    EXPECT_THAT(twd[0],
                ElementsAre("台幣", "成本", "2,400,000,001", "市值", "2,400,000,000", "損益", "0", "報酬率(%)", "0.0"));
    // Nothing is held in yuan or dollars: no row of theirs.
    EXPECT_TRUE(List(IDC_SUMMARY_CNY).empty());
}

// Every currency held has its summary row, the US dollar too; one that is held in nothing has none.
TEST_F(UnrealizedProfitTest, EachForeignCurrencyHeldHasItsSummaryRow)
{
    QueryRows({"OTYPE='0' STOCK='00636K' SNAME='國泰中國A50+U' RQTY='1200' COST='8340' ASSET_REAL='8547.32' "
               "SF_PNL='207.32' CURRENCY='USD' CURR_NAME='美元'"});
    EXPECT_TRUE(List(IDC_SUMMARY).empty());
    EXPECT_THAT(List(IDC_SUMMARY_CNY),
                ElementsAre(ElementsAre("美元", "成本", "8,340", "市值", "8,547", "損益", "207", "報酬率(%)", "2.5")));
}

// A cost of 0 is none that was paid, and a figure without a value is no 0: no profit is worked out from either, the
// totals count only the figures given, and a row without a quantity or a price hands no order to the trade bar.
TEST_F(UnrealizedProfitTest, MakesNothingOfAFigureWithoutAValue)
{
    QueryRows({kCash,
               "OTYPE='0' STOCK='2317' SNAME='鴻海' RQTY='1000' QUNIT='1000' SF_PRICE='50' COST='0' "
               "FEERATE='0.001425' TAXRATE='0.003' CURRENCY='TWD' CURR_NAME='台幣'",
               "OTYPE='0' STOCK='2603' SNAME='長榮' RQTY='' QUNIT='1000' SF_PRICE='--' COST='' ASSET_REAL='' SF_PNL='' "
               "SF_MARK='Y' FEERATE='0.001425' TAXRATE='0.003' CURRENCY='TWD' CURR_NAME='台幣'"});
    ASSERT_EQ(Grid().RowCount(), 4);
    for (int row = 0; row < 3; ++row)
        Grid().EditCell(row, "試算價格", "50");
    Click(IDC_PROFIT_RECALCULATE);
    EXPECT_THAT(Grid().Column("試算損益"), ElementsAre("9779", "", "", "9779"));
    EXPECT_THAT(Grid().Column("成本"), ElementsAre("40,000", "0", "", "40,000"));
    EXPECT_THAT(Grid().Column("市值"), ElementsAre("50,000", "", "", "50,000"));
    EXPECT_EQ(Grid().Cell(2, "損益"), "");

    Grid().ClickButton(0, "單");
    const COrder closing = TradeBarOrder();
    EXPECT_EQ(closing.volume, 1000);
    Grid().ClickButton(2, "單");
    EXPECT_EQ(TradeBarOrder().symbol, closing.symbol) << "a row without a quantity or a price hands nothing over";
    EXPECT_EQ(TradeBarOrder().volume, 1000);
}

TEST_F(UnrealizedProfitTest, TheOrderButtonClosesThePosition)
{
    QueryRows({kCash, kShort,
               "OTYPE='4' STOCK='2603' SNAME='長榮' RQTY='500' QUNIT='1000' SF_PRICE='40' "
               "CURRENCY='TWD' CURR_NAME='台幣'"});
    const struct
    {
        int row;
        Side side;
        OrderType type;
        TradeType tradeType;
    } cases[] = {
        {0, Side::Sell, OrderType::Cash, TradeType::RoundLot},
        {1, Side::Buy, OrderType::Cash, TradeType::RoundLot}, // a short is bought back
        {2, Side::Buy, OrderType::Short, TradeType::OddLot},
    };
    for (const auto& [row, side, type, tradeType] : cases) {
        Grid().ClickButton(row, "單");
        const COrder order = TradeBarOrder();
        EXPECT_EQ(order.side, side) << row;
        EXPECT_EQ(order.orderType, type) << row;
        EXPECT_EQ(order.tradeType, tradeType) << row;
    }
    EXPECT_EQ(TradeBarOrder().volume, 500);
    EXPECT_EQ(TradeBarOrder().price, 40);
}

TEST_F(UnrealizedProfitTest, AsksForTheChosenScopeKindAndCode)
{
    Select(IDC_PROFIT_SCOPE, 1);
    Select(IDC_PROFIT_KIND, 2);
    Type(IDC_SYMBOL, "  2330 台積電");
    Query();
    EXPECT_EQ(LastService(), "eUnrelidPrfitLoss");
    EXPECT_EQ(LastParams(), (ITSParam{"1000", "2330", "B", "S", "M"}));
}

TEST_F(UnrealizedProfitTest, AnAccountChangeStopsTheQueryAndShowsOnlyItsOwnAnswer)
{
    QueryRows({kCash});
    ASSERT_EQ(Grid().RowCount(), 2);
    Broker().SetSilent("eUnrelidPrfitLoss");
    Query();
    const COrder link{.symbol = Customer::FindAccount(Customer::kBranchAccount)->displayText};
    SendMessage(View().GetSafeHwnd(), WM_HOST_ORDER, HostOrderCommand::OpenLinkedScreen, std::vector{link});
    EXPECT_EQ(Grid().RowCount(), 0);
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount));
}

TEST_F(UnrealizedProfitTest, AWarrantIsNamedByItsUnderlying)
{
    const CString warrant = SymbolCode(SampleWarrants()[0].info.id); // of 2330
    const struct
    {
        CString stock;
        CString replyName;
        CString label;
        CString underlying;
    } cases[] = {
        {"2330", "台積", "台積(2330)", "台積電"},
        {warrant, "台積購", Format("台積購(%s) [台積電]", warrant), "台積電"},
        {warrant, "台積購[元大]", Format("台積購[元大](%s)", warrant), "台積電"},
        {"9999", "其他", "其他(9999)", "其他"},
    };
    Texts rows;
    for (const auto& c : cases)
        rows.push_back(Format("OTYPE='0' STOCK='%s' SNAME='%s' RQTY='1000' CURRENCY='TWD'", c.stock, c.replyName));
    QueryRows(rows);
    ASSERT_EQ(Grid().RowCount(), static_cast<int>(std::size(cases)) + 1);
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Grid().Cell(row, "股票"), cases[row].label);
        EXPECT_EQ(Grid().Cell(row, "標的"), cases[row].underlying);
    }
    EXPECT_EQ(Grid().Cell(static_cast<int>(std::size(cases)), "標的"), "");
}

TEST_F(UnrealizedProfitTest, TheSampleBrokerAnswersWithTheHoldings)
{
    Query();
    ASSERT_GT(Grid().RowCount(), 1);
    EXPECT_EQ(LastParams(), (ITSParam{"1000", "", "", "", "M"}));
}

} // namespace
