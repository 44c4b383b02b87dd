#include "views/tw_profit/RealizedProfit.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/tw_profit/FiguresWithoutValue.h"

namespace {

using testing::ElementsAre;

RealizedLine Line(const char* stock, const char* currency, double net, double cost, double profit)
{
    return {.stock = stock, .netAmount = net, .cost = cost, .profit = profit, .currency = currency};
}

TEST(BuildRealizedReport, ShowsTheSymbolsRowsThenASubtotalForEachCurrency)
{
    const std::vector<RealizedLine> lines = {
        Line("2330", "USD", 100.25, 90.1, 10.15),
        Line("2317", "TWD", 5000, 4000, 1000),
        Line("2330", "TWD", 3000, 3500, -500),
        Line("1101", "JPY", 7, 7, 7),
        Line("2330", "CNY ", 1, 1, 1), // a code that is not quite one of the three counts nowhere
    };
    const struct
    {
        const char* symbol;
        std::vector<CString> stocks; // of every line, subtotals empty
        std::vector<std::optional<double>> profits;
    } cases[] = {
        {"", {"2330", "2317", "2330", "", ""}, {10.15, 1000, -500, 500, 10.15}},
        {"2330.tw", {"2330", "2330", "", ""}, {10.15, -500, -500, 10.15}},
        {"9999", {}, {}},
    };
    for (const auto& [symbol, stocks, profits] : cases) {
        std::vector<CString> shownStocks;
        std::vector<std::optional<double>> shownProfits;
        for (const RealizedLine& line : BuildRealizedReport(lines, symbol)) {
            shownStocks.push_back(line.stock);
            shownProfits.push_back(line.profit);
        }
        EXPECT_EQ(shownStocks, stocks) << symbol;
        EXPECT_EQ(shownProfits, profits) << symbol;
    }
    const std::vector<RealizedLine> all = BuildRealizedReport(lines, "");
    EXPECT_EQ(all[3].currency, "TWD"); // TWD before USD, whatever the order of the reply
    EXPECT_EQ(all[3].netAmount, 8000);
    EXPECT_EQ(all[3].cost, 7500);
    EXPECT_EQ(all[4].currency, "USD");
}

TEST(BuildRealizedReport, ASubtotalCountsOnlyTheFiguresGiven)
{
    RealizedLine noCost = Line("2330", "TWD", 3000, 0, -500);
    noCost.cost = std::nullopt;
    RealizedLine nothing{.stock = "2317", .currency = "USD"};
    const std::vector<RealizedLine> report =
        BuildRealizedReport({Line("2317", "TWD", 5000, 4000, 1000), noCost, nothing}, "");
    ASSERT_EQ(report.size(), 5U);
    const RealizedLine& twd = report[3];
    ASSERT_TRUE(twd.subtotal);
    EXPECT_EQ(twd.netAmount, 8000);
    EXPECT_EQ(twd.cost, 4000); // the row without a cost adds none
    EXPECT_EQ(twd.profit, 500);
    // A currency whose rows give no figure has a subtotal row without figures, not one of 0.
    const RealizedLine& usd = report[4];
    EXPECT_EQ(usd.currency, "USD");
    EXPECT_FALSE(usd.netAmount);
    EXPECT_FALSE(usd.cost);
    EXPECT_FALSE(usd.profit);
    EXPECT_FALSE(CustomCostOf({.cost = 900, .customCost = true}));
    EXPECT_FALSE(CustomCostOf({.replyCost = 1000, .customCost = true}));
    EXPECT_EQ(CustomCostOf({.cost = 900, .replyCost = 1000, .customCost = true}), 900);
}

TEST(LineRate, RoundsProfitOverCostOnceElseTakesTheServersRate)
{
    const struct
    {
        std::optional<double> replyRate;
        std::optional<double> profit;
        std::optional<double> cost;
        std::optional<double> rate;
    } cases[] = {
        {14.65, 34'360, 234'600, 14.6}, // 14.646, where the server's 14.65 rounded again made 14.7
        {12.34, std::nullopt, 3, 12.34},
        {0, 1, 3, 33.3},           // 0.3333 rounds to 0.333
        {0, -2, 3, -66.7},         // -0.6667 rounds away from zero to -0.667
        {0, 1, 2000, 0.1},         // 0.0005 rounds up
        {0, 500, 0, std::nullopt}, // no cost, no rate
        // A figure without a value is no 0: no rate is made from it, and a rate of the server's is still taken.
        {std::nullopt, 1, 3, 33.3},
        {std::nullopt, 500, std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, 3, std::nullopt},
        {7.5, std::nullopt, std::nullopt, 7.5},
    };
    for (const auto& [replyRate, profit, cost, rate] : cases) {
        const std::optional<double> got = LineRate({.cost = cost, .profit = profit, .replyRate = replyRate});
        ASSERT_EQ(got.has_value(), rate.has_value()) << profit.value_or(-1) << "/" << cost.value_or(-1);
        if (rate) {
            EXPECT_NEAR(*got, *rate, 1e-9) << profit.value_or(-1) << "/" << cost.value_or(-1);
        }
    }
}

TEST(BuildCostParams, ListsEachRowInOrderWithWholeCosts)
{
    const RealizedLine first{.stock = "2317", .tradeDate = "20261224", .termSeqNo = "X0013"};
    const RealizedLine second{.stock = "2891", .tradeDate = "20261223", .termSeqNo = "X0010"};
    EXPECT_EQ(BuildCostParams({{&first, 453871.5}, {&second, 217000}}),
              (std::vector<CString>{"I,I", "20261224,20261223", "X0013,X0010", "2317,2891", "453872,217000", "2"}));
    EXPECT_EQ(BuildCostParams({}), std::nullopt);
}

constexpr const char* kTwdSale =
    "STOCK='2317' SNAME='鴻海' TDATE='20261224' TERMSEQNO='X0013' OTYPE='0' TYPENAME='現股賣出' QTY='3000' "
    "ORI_PRICE='181.17' NETAMT='541800' COST='457600' SF_COST='457600' SF_PNL='84200' SF_PNL_RATE='0' SF_MARK='N' "
    "CURR_NAME='台幣' CURRENCY='TWD'";
constexpr const char* kFreeSale = "STOCK='2891' SNAME='中信金' TDATE='20261223' TERMSEQNO='X0010' OTYPE='0' "
                                  "TYPENAME='現股賣出' QTY='1000' ORI_PRICE='38.4' NETAMT='38200' COST='0' "
                                  "SF_COST='0' SF_PNL='38200' SF_PNL_RATE='0' CURR_NAME='台幣' CURRENCY='TWD'";
constexpr const char* kUsdSale = "STOCK='AAPL' SNAME='Apple' TDATE='20261222' TERMSEQNO='U0001' OTYPE='0' "
                                 "TYPENAME='現股賣出' QTY='10' ORI_PRICE='190' NETAMT='1890.5' COST='2000' "
                                 "SF_COST='2000' SF_PNL='-109.5' SF_PNL_RATE='-5.48' CURR_NAME='美元' CURRENCY='USD'";

class RealizedProfitTest : public ScreenTest
{
protected:
    RealizedProfitTest()
    {
        SetConfig(ConfigKey::ViewOption, 1);
        Open("CViewVorlStockRealizedGainLoss");
    }

    void QueryRows(const Texts& rows)
    {
        Broker().SetReply("eRealizedProfitLoss", ReplyOfBlocks({{"Data1", rows}}));
        Query(Customer::kMainAccount);
    }
};

TEST_F(RealizedProfitTest, ShowsEachSaleAndTheSubtotalOfEachCurrency)
{
    Type(IDC_SYMBOL, "  2317 鴻海");
    Broker().SetReply("eRealizedProfitLoss", ReplyOfBlocks({{"Data1", {kTwdSale}}}));
    Query(Customer::kMainAccount);
    EXPECT_EQ(LastService(), "eRealizedProfitLoss");
    EXPECT_EQ(LastParams().GetTextAt(0), "D");
    EXPECT_EQ(LastParams().GetTextAt(3), "2317");

    Type(IDC_SYMBOL, "");
    QueryRows({kTwdSale, kUsdSale, kFreeSale});
    // Each currency at the unit that it settles in: the Taiwan dollar whole, the US dollar to the cent.
    EXPECT_THAT(Grid().Column("淨額"), ElementsAre("541,800", "1,890.50", "38,200", "580,000", "1,890.50"));
    EXPECT_THAT(Grid().Column("損益"), ElementsAre("84,200", "-109.50", "38,200", "122,400", "-109.50"));
    // The server's rate, else profit over cost; a sale without a cost has no rate, not a division by zero.
    EXPECT_THAT(Grid().Column("損益率"), ElementsAre("18.4%", "-5.5%", "", "26.7%", "-5.5%"));
    EXPECT_THAT(Grid().Column("成交價"), ElementsAre("181.17", "190.00", "38.40", "合計", "合計"));
    EXPECT_THAT(Grid().Column("幣別"), ElementsAre("台幣", "美元", "台幣", "台幣", "美元"));
    EXPECT_EQ(Grid().Cell(3, "明細"), "");
}

// A start after the end is said and queries nothing: the rows and the band of the last query stay.
TEST_F(RealizedProfitTest, ABackwardsRangeLeavesTheRowsAndTheBandOfTheLastQuery)
{
    QueryRows({kTwdSale});
    const Texts rows = Grid().Lines();
    const CString band = Text(IDC_QUERY_TIME);
    ASSERT_THAT(band, HasSubstr("查詢時間"));
    Broker().ClearReceived();

    SetDate(IDC_DATE_FROM, kToday);
    SetDate(IDC_DATE_TO, kToday - 1);
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("起始日不可晚於結束日")));
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_EQ(Grid().Lines(), rows);
    EXPECT_EQ(Text(IDC_QUERY_TIME), band);
}

TEST_F(RealizedProfitTest, TheDetailLeavesTheListAsTheAccountsAnswer)
{
    QueryRows({kTwdSale, kUsdSale});
    Broker().SetReply("eRealizedProfitLossDetail",
                      ReplyOfBlocks({{"Data1",
                                      {"STOCK='2317' SNAME='鴻海' TDATE='20261224' OTDATE='--' TERMSEQNO='X0013' "
                                       "OTYPE='3' BSTYPE='S' QTY='3000' AMT='543000' CRSFAMT='100' DNAMT='20' "
                                       "CRDBAMT='300000' GTAMT='5' NETAMT='541800'"}}}));
    OnDialog([&] {
        EXPECT_THAT(Grid().Column("原成交日"), ElementsAre("-"));
        // the sale that closes a margin purchase has no own funds in it
        EXPECT_THAT(Grid().Column("自備款/保證金"), ElementsAre("0"));
        EXPECT_THAT(Grid().Column("融資金/擔保價款"), ElementsAre("300,005"));
        EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("損益", "84,200", "損益率", "0.00%", "幣別", "台幣")));
    });
    Grid().ClickButton(0, "明細");
    EXPECT_EQ(LastService(), "eRealizedProfitLossDetail");
    EXPECT_EQ(LastParams(), (ITSParam{"0", "2317", "20261224", "X0013"}));

    // The detail's reply is not the list: another account and back, or a new view, still show the sales.
    SelectAccount(Customer::kSavingsAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    SelectAccount(Customer::kMainAccount);
    EXPECT_EQ(Grid().RowCount(), 4);
    Close();
    Open("CViewVorlStockRealizedGainLoss");
    EXPECT_EQ(Grid().RowCount(), 4);
}

// The trades behind a row are written at the unit that the row's currency settles in, as the row itself is: the
// Taiwan dollar whole, the US dollar to the cent.
TEST_F(RealizedProfitTest, TheDetailWritesEachCurrencyAtItsOwnPrecision)
{
    const struct
    {
        const char* name;
        int row;
        const char* trade;
        Texts amounts; // 成交價金, 手續費, 稅額, 應收付金額
        const char* profit;
    } cases[] = {
        // 3,000 at 181 = 543,000; fee 773.775 charged as 774, tax 1,629; 543,000 - 774 - 1,629 = 540,597.
        {"Taiwan dollars",
         0,
         "STOCK='2317' SNAME='鴻海' TDATE='20261224' OTDATE='--' TERMSEQNO='X0013' OTYPE='0' BSTYPE='S' QTY='3000' "
         "AMT='543000' FEE='774' TAX='1629' NETAMT='540597'",
         {"543,000", "774", "1,629", "540,597"},
         "84,200"},
        // 10 at 190 = 1,900.00; fee 2.7075 charged as 2.71, tax 5.70; 1,900 - 2.71 - 5.70 = 1,891.59.
        {"US dollars",
         1,
         "STOCK='AAPL' SNAME='Apple' TDATE='20261222' OTDATE='--' TERMSEQNO='U0001' OTYPE='0' BSTYPE='S' QTY='10' "
         "AMT='1900' FEE='2.71' TAX='5.7' NETAMT='1891.59'",
         {"1,900.00", "2.71", "5.70", "1,891.59"},
         "-109.50"},
    };
    QueryRows({kTwdSale, kUsdSale});
    for (const auto& [name, row, trade, amounts, profit] : cases) {
        SCOPED_TRACE(name);
        Broker().SetReply("eRealizedProfitLossDetail", ReplyOfBlocks({{"Data1", {trade}}}));
        OnDialog([&] {
            EXPECT_EQ((Texts{Grid().Cell(0, "成交價金"), Grid().Cell(0, "手續費"), Grid().Cell(0, "稅額"),
                             Grid().Cell(0, "應收付金額")}),
                      amounts);
            EXPECT_EQ(List(IDC_SUMMARY).at(0).at(1), profit);
        });
        Grid().ClickButton(row, "明細");
    }
}

// A trade behind the row that gives no figures shows none, however the server leaves them out, and no own funds or
// loan made of nothing.
TEST_F(RealizedProfitTest, TheDetailShowsNoFigureThatTheTradeDoesNotGive)
{
    QueryRows({kTwdSale});
    for (const FiguresWithoutValue& damage : FigureDamages()) {
        SCOPED_TRACE(damage.name);
        Broker().SetReply(
            "eRealizedProfitLossDetail",
            ReplyOfBlocks({{"Data1",
                            {RowWithout(damage,
                                        "STOCK='2317' SNAME='鴻海' TDATE='20261224' OTDATE='--' "
                                        "TERMSEQNO='X0013' OTYPE='0' BSTYPE='S' TYPENAME='現股賣出'",
                                        {"QTY", "ORI_PRICE", "AMT", "FEE", "TAX", "INSU_FEE", "CRSFAMT", "DNAMT",
                                         "CRDBAMT", "GTAMT", "CRDBINT", "BONDINT", "DBDLFEE", "NETAMT"})}}}));
        OnDialog([&] {
            const Texts row = Grid().Row(0);
            EXPECT_THAT(row, ElementsAre("鴻海(2317)", "2026/12/24", "-", "X0013", "現股賣出", "", "", "", "", "", "",
                                         "", "", "", "", "", ""));
            if (damage.written && *damage.written == CString("--"))
                Screenshot("realized-trades.png");
        });
        Grid().ClickButton(0, "明細");
    }
}

TEST_F(RealizedProfitTest, CostsThatTheCustomerSetsComeBackOnTheNextQuery)
{
    Query(Customer::kMainAccount);
    ASSERT_GT(Grid().RowCount(), 1);
    const int sales = Grid().RowCount() - 1; // all in Taiwan dollars
    ASSERT_THAT(Grid().Column("自訂成本"), testing::Each(""));

    Click(IDC_APPLY_COSTS);
    EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_RP_NO_COST_ENTERED)));

    Grid().EditCell(0, "輸入成本", "100000");
    Click(IDC_APPLY_COSTS);
    EXPECT_THAT(RequestedServices(), testing::Contains("eRealizedProfitLossCustomInventory"));
    EXPECT_EQ(LastService(), "eRealizedProfitLoss"); // asked again by itself
    EXPECT_EQ(Grid().Cell(0, "自訂成本"), "100,000");
    EXPECT_EQ(Grid().Cell(0, "成本"), "100,000");

    Click(IDC_RESTORE_COSTS);
    EXPECT_EQ(Grid().RowCount(), sales + 1);
    EXPECT_THAT(Grid().Column("自訂成本"), testing::Each(""));
}

} // namespace
