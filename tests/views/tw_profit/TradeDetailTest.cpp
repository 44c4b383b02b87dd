/*
 * Checks the trade detail from its plain functions up to the screen that uses them. The first
 * tests hand small structs to the functions that choose a button, name a kind and add up totals.
 * The TradeDetailTest cases then feed text replies to a simulated broker, run a query and read
 * back grids, summary and the dialogs opened from a row. Those dialogs depend on an earlier query,
 * because the clicked row supplies the parameters of the next request.
 */
#include "views/tw_profit/TradeDetail.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/tw_profit/FiguresWithoutValue.h"

namespace {

using testing::ElementsAre;

TEST(OpensSettlementDetail, OnlyTradesThatCloseAPosition)
{
    // Side and kind decide together, and the quantity left open counts just for some kinds: with 7
    // unclosed a sale of kind 3 still opens the detail, while with 5 unclosed a sale of kind 0
    // does not.
    const struct
    {
        const char* side;
        const char* kind;
        std::int64_t unclosed;
        bool opens;
    } cases[] = {
        {"S", "3", 7, true},                        // the sale of a margin purchase, whatever is left open
        {"S", "0", 0, true},                        // a sale of shares that closes the holding
        {"S", "0", 5, false},                       // part of the shares are still held
        {"B", "4", 0, true},                        // the buy that closes a short sale
        {"B", "0", 0, false}, {"S", "a", 0, false}, // "A" in any case is no kind that closes
    };
    for (const auto& [side, kind, unclosed, opens] : cases)
        EXPECT_EQ(OpensSettlementDetail({.kind = kind, .side = side, .unclosedQuantity = unclosed}), opens)
            << side << kind << unclosed;
}

TEST(DayTradeKindText, ReadsTheLettersInAnyCase)
{
    EXPECT_EQ(DayTradeKindText("w"), "現股");
    // W outranks X: "XW" gives the same text as "w" alone, so a W has to be looked for before an X
    // settles the answer.
    EXPECT_EQ(DayTradeKindText("XW"), "現股");
    EXPECT_EQ(DayTradeKindText("x"), "資券");
    // A letter that is neither gives an empty text, not a default kind.
    EXPECT_EQ(DayTradeKindText("Z"), "");
}

TEST(SumTrades, TheTaiwanDollarTotalIsThereWheneverThereIsARow)
{
    // Neither row is in Taiwan dollars, and the yen belongs to none of the three totals. The yen's
    // amount of 1 must not leak into another currency, so the dollar stays at 10.5.
    const DetailTotals usdOnly = SumTrades(
        {{.amount = 10.5, .tax = 3.9, .netAmount = -10.5, .currency = "USD"}, {.amount = 1, .currency = "JPY"}});
    // The Taiwan dollar total exists with an amount of 0 although no row is in that currency. The
    // yuan, equally without rows, gets no total, and neither does the Taiwan dollar when the list
    // is empty.
    EXPECT_TRUE(usdOnly.twd.hasData);
    EXPECT_EQ(usdOnly.twd.values[TradeAmount].Value(), 0);
    EXPECT_FALSE(usdOnly.cny.hasData);
    EXPECT_EQ(usdOnly.usd.values[TradeAmount].Value(), 10.5);
    EXPECT_EQ(usdOnly.usd.values[TradeTax].Value(), 3); // the tax adds its whole dollars
    EXPECT_FALSE(SumTrades({}).twd.hasData);

    // A fee of 10.9 adds 10.
    const DetailTotals pairs = SumDayTrades({{.buyFee = 10.9, .borrowingFee = 4.8, .profit = 2, .currency = "TWD"}});
    EXPECT_EQ(pairs.twd.values[BuyFee].Value(), 10);
    EXPECT_EQ(pairs.twd.values[DayTradeBorrowingFee].Value(), 4);
}

// A figure without a value adds nothing, a sum that no row gives a figure has none, and a currency whose rows give no
// net amount has no split into what is received and paid; a currency that the reply has nothing of shows zeros.
TEST(SumTrades, AFigureWithoutAValueAddsNothing)
{
    // Each row gives what the other lacks, so the amount is 100 from the first alone and the tax
    // is 2, cut from the 2.5 of the second. No row gives a net amount, so that sum is empty and
    // not 0.
    const DetailTotals totals =
        SumTrades({{.amount = 100, .currency = "TWD"}, {.fee = 3, .tax = 2.5, .currency = "TWD"}});
    EXPECT_EQ(totals.twd.values[TradeAmount].Value(), 100);
    EXPECT_EQ(totals.twd.values[TradeTax].Value(), 2);
    EXPECT_FALSE(totals.twd.values[TradeNetAmount].Value());
    EXPECT_FALSE(SumDayTrades({{.buyAmount = 5, .currency = "TWD"}}).twd.values[BuyFee].Value());

    // The dollar has a trade without a net amount and a summary row with one. The net amount of 5
    // comes from the summary row, while the split needs the trades' own net amounts and is
    // therefore absent. The yuan has neither trade nor summary row and gets zeros, split included.
    const CurrencyTotals<DetailSummary> summary =
        SummarizeDetail({.trades = {{.currency = "USD"}}, .summary = {{.netAmount = 5, .currency = "USD"}}});
    EXPECT_EQ(summary.usd.netAmount, 5);
    EXPECT_FALSE(summary.usd.netProfit);
    EXPECT_FALSE(summary.usd.split);
    EXPECT_EQ(summary.cny.netAmount, 0);
    ASSERT_TRUE(summary.cny.split);
    EXPECT_EQ(summary.cny.split->gain, 0);
}

TEST(SumSettlement, RatesTheTotalAgainstWhatOpenedThePositionBeyondThirtyTwoBits)
{
    // An empty net stands for a trade whose net amount was not given, which must stay distinct
    // from a net amount of 0.
    const auto trade = [](const char* kind, const char* side, std::optional<std::int64_t> net) {
        return SettlementTrade{.kind = kind, .side = side, .netAmount = net};
    };
    const struct
    {
        const char* what;
        std::vector<SettlementTrade> trades;
        // Empty when there are trades but none gives a net amount; an empty list still totals 0.
        std::optional<std::int64_t> total;
        // In percent of what opened the position; empty when there is no such base to divide by.
        std::optional<double> rate;
    } cases[] = {
        {"a purchase and its sale", {trade("0", "B", -1000), trade("0", "S", 1500)}, 500, 50},
        {"a short sale and its buy", {trade("4", "S", 2000), trade("4", "B", -2500)}, -500, -25},
        {"nothing that opened", {trade("0", "S", 500), trade("2", "B", 10)}, 510, std::nullopt},
        {"above 2,147,483,647", {trade("0", "B", -3'000'000'000), trade("0", "S", 3'600'000'000)}, 600'000'000, 20},
        {"a purchase without its net amount",
         {trade("0", "B", std::nullopt), trade("0", "S", 1500)},
         1500,
         std::nullopt},
        {"a sale without its net amount", {trade("0", "B", -1000), trade("0", "S", std::nullopt)}, -1000, -100},
        {"no net amount at all",
         {trade("0", "B", std::nullopt), trade("0", "S", std::nullopt)},
         std::nullopt,
         std::nullopt},
        {"no trades", {}, 0, std::nullopt},
    };
    // The total adds the signed net amounts, and the rate divides it by the size of the opening
    // ones. For the short sale, 2000 - 2500 = -500, and -500 / 2000 is -25 percent. The base is
    // the sale there but the purchase for kind 0, so the side alone does not tell which trade
    // opened. A missing sale leaves -1000 / 1000, which is -100.
    for (const auto& [what, trades, total, rate] : cases) {
        const SettlementSum sum = SumSettlement(trades);
        EXPECT_EQ(sum.total, total) << what;
        EXPECT_EQ(sum.rate, rate) << what;
    }
}

// A sale of kind 0 with DIFFQTY 0, so its row gets the detail button. Its TERMSEQNO, A0002, is
// what the later request must carry.
constexpr const char* kSale = "SEQ='1' BHNO='9A01' CUSTNO='1234567' OTYPE='0' BSTYPE='S' TYPENAME='現股賣出' "
                              "STOCK='2317' SNAME='鴻海' TERMSEQNO='A0002' QTY='1000' PRICE='182.5' AMT='182500' "
                              "FEE='260' TAX='547.6' NETAMT='181693' NETPL='29176' DIFFQTY='0' CURR_NAME='台幣' "
                              "CURRENCY='TWD'";
// A purchase in dollars: it gets no detail button, and its cents show whether the amounts keep
// them. It gives no TAX and no NETPL.
constexpr const char* kUsdBuy = "SEQ='2' OTYPE='0' BSTYPE='B' TYPENAME='現股買進' STOCK='AAPL' SNAME='Apple' "
                                "TERMSEQNO='U0001' QTY='10' PRICE='190' AMT='1900.4' FEE='2.7' NETAMT='-1903.1' "
                                "CURR_NAME='美元' CURRENCY='USD'";
// The kind is in lower case, the buy price is zero and the buy fee has a fraction, which exercise
// the kind's text, the blank average price and the rounding of the fee.
constexpr const char* kPair = "SEQ='1' STOCK='2330' OTYPE='w' SNAME='台積電' QTY='1000' BPRICE='0.00' BAMT='990000' "
                              "BFEE='1410.9' BSUB='991410' SPRICE='1000' SAMT='1000000' SFEE='1425' STAX='1500' "
                              "SSUB='997075' PNL_X='5665' CURR_NAME='台幣' CURRENCY='TWD'";

class TradeDetailTest : public ScreenTest
{
protected:
    TradeDetailTest() { Open("CVorlViewStockRtTransDetail"); }

    // Sets one reply with trades, day-trade pairs and summary rows, then queries. Tests that click
    // a row call this first, as the grids have no rows of this reply before it.
    void QueryDetail()
    {
        // Data3 holds two rows for the Taiwan dollar. The first, with figures of 1, is there to be
        // overridden by the second, so a summary showing 1 means that the wrong row was taken.
        Broker().SetReply("eRtTransEX1000", ReplyOfBlocks({{"Data1", {kSale, kUsdBuy}},
                                                           {"Data2", {kPair}},
                                                           {"Data3",
                                                            {"NETAMT='1' NETPL='1' CURRENCY='TWD'",
                                                             "NETAMT='181693.9' NETPL='29176.5' CURRENCY='TWD'",
                                                             "NETAMT='-1903.1' CURRENCY='USD'"}}}));
        Query(Customer::kMainAccount);
    }
};

TEST_F(TradeDetailTest, ShowsBothGridsWithTheirTotalsAndTheChosenCurrencysSummary)
{
    // The typed text has leading blanks and a name after the symbol; the request must carry just
    // 2317.
    Type(IDC_SYMBOL, "  2317 鴻海");
    QueryDetail();
    EXPECT_EQ(LastParams(), (ITSParam{"2317", "D"}));
    // The dollar's trade and its total to the cent, as the dollar settles.
    EXPECT_THAT(Grid(IDC_REPORT).Column("金額"), ElementsAre("182,500", "1,900.40", "182,500", "1,900.40"));
    EXPECT_THAT(Grid(IDC_REPORT).Column("序號"), ElementsAre("1", "2", "台幣 合計", "美元 合計"));
    // The empty cells matter as much as the button: the dollar purchase closes nothing, and a
    // total row has no trade to look into.
    EXPECT_THAT(Grid(IDC_REPORT).Column("明細"), ElementsAre("明細", "", "", ""));
    EXPECT_THAT(Grid(IDC_DAY_TRADES).Column("交易類別"), ElementsAre("現股", ""));
    EXPECT_THAT(Grid(IDC_DAY_TRADES).Column("買進均價"), ElementsAre("", ""));
    // The same fee of 1410.9 is rounded to 1,411 in its row but cut to 1,410 in the total, so the
    // two cells differ by design of the expectation.
    EXPECT_THAT(Grid(IDC_DAY_TRADES).Column("買進手續費"), ElementsAre("1,411", "1,410"));
    // The last summary row of a currency wins; what is received and paid is that of the trades and the pairs.
    EXPECT_THAT(List(IDC_SUMMARY),
                ElementsAre(ElementsAre("淨收付", "181,693", "損益", "29,176", "應收", "187,358", "應付", "0")));
    // The received amount before this switch, 187,358, is the sale's 181,693 plus the pair's
    // profit of 5,665. For the dollar the one purchase is negative, so it all falls under paid.
    Select(IDC_CURRENCY, 2);
    EXPECT_THAT(List(IDC_SUMMARY),
                ElementsAre(ElementsAre("淨收付", "-1,903.10", "損益", "", "應收", "0.00", "應付", "-1,903.10")))
        << "the summary row of the dollar gives no net profit";
    // The yuan has no rows in the reply, so its cells show zeros with cents instead of the blank
    // that marks a figure not given.
    Select(IDC_CURRENCY, 1);
    EXPECT_THAT(List(IDC_SUMMARY),
                ElementsAre(ElementsAre("淨收付", "0.00", "損益", "0.00", "應收", "0.00", "應付", "0.00")));
}

TEST_F(TradeDetailTest, TheTradesBehindARowAreAskedForTheAccountOfTheGrid)
{
    QueryDetail();
    Broker().SetReply("eRtTransEx1001",
                      ReplyOfBlocks({{"Data1",
                                      {"OTYPE='0' BSTYPE='B' TDATE='20261201' TERMSEQNO='Z1' QTY='1000' "
                                       "NETAMT='-152517'",
                                       "OTYPE='0' BSTYPE='S' TDATE='20261228' TERMSEQNO='A0002' QTY='1000' "
                                       "NETAMT='181693'"}}}));
    // The checks are handed over before the click, since they run while the dialog that the click
    // opens is up. What was requested is compared afterwards.
    OnDialog([&] {
        Settle();
        EXPECT_THAT(Grid().Column("成交日期"), ElementsAre("2026/12/01", "2026/12/28"));
        // 181,693 - 152,517 = 29,176, and 29,176 / 152,517 gives 19.13 percent.
        EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("損益", "29,176", "損益率", "19.13%")));
    });
    Grid(IDC_REPORT).ClickButton(0, "明細");
    EXPECT_EQ(LastService(), "eRtTransEx1001");
    EXPECT_EQ(LastParams(), (ITSParam{"A0002"}));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));

    // The empty NETAMT in the middle adds nothing and does not empty the total: 997,075 - 990,000
    // = 7,075.
    Broker().SetReply(
        "eSettlementAmountNowTradeDetail",
        ReplyOfBlocks(
            {{"Data1", {"OTYPE='0' NETAMT='-990000.5'", "OTYPE='0' NETAMT=''", "OTYPE='0' NETAMT='997075.9'"}}}));
    OnDialog([&] {
        Settle();
        EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("損益", "7,075")));
    });
    Grid(IDC_DAY_TRADES).ClickButton(0, "明細");
    // The kind goes back to the server as it came, in lower case, and not as the text shown in the
    // grid.
    EXPECT_EQ(LastParams(), (ITSParam{"D", "2330", "w"}));

    // Another account's rows never stay, so no row of one account is looked into for another.
    SelectAccount(Customer::kSavingsAccount);
    EXPECT_EQ(Grid(IDC_REPORT).RowCount(), 0);
    EXPECT_EQ(Grid(IDC_DAY_TRADES).RowCount(), 0);
}

// The trades behind a row that give no figures show none, however the server leaves them out; the totals add the
// figures given, and a rate whose base lacks an opening trade's net amount is not made.
TEST_F(TradeDetailTest, TheTradesBehindARowShowNoFigureThatTheyDoNotGive)
{
    // One query serves every round below: the loop replaces just the replies of the two dialogs,
    // and row 0 of each grid keeps its button.
    QueryDetail();
    constexpr const char* kWholeSale = "OTYPE='0' BSTYPE='S' TDATE='20261228' TERMSEQNO='A0002' OTYPENAME='現股賣出' "
                                       "QTY='1000' NETAMT='181693'";
    constexpr const char* kWholePairSale = "OTYPE='0' OTYPENAME='現股賣出' NETAMT='997075.9'";
    for (const FiguresWithoutValue& damage : FigureDamages()) {
        SCOPED_TRACE(damage.name);
        // The fields that identify the trade stay whole, and the listed figures are spoiled in the
        // manner of this round's damage.
        const CString buy =
            RowWithout(damage, "OTYPE='0' BSTYPE='B' TDATE='20261201' TERMSEQNO='Z1' OTYPENAME='現股買進'",
                       {"QTY", "PRICE", "AMT", "FEE", "TAX", "CRDBAMT", "CRSFAMT", "GTAMT", "DNAMT", "CRDBINT",
                        "INSU_FEE", "DBDLFEE", "NETAMT"});
        // A pair's trade has its own, shorter list of figures and gives no date, so the first cell
        // of its row is empty too.
        const CString pairBuy = RowWithout(damage, "OTYPE='1' OTYPENAME='現股買進'",
                                           {"QTY", "PRICE", "AMT", "FEE", "TAX", "DBDLFEE", "INSU_FEE", "NETAMT"});
        // With a whole trade beside it, and alone.
        for (const bool alone : {false, true}) {
            Broker().SetReply("eRtTransEx1001",
                              ReplyOfBlocks({{"Data1", alone ? Texts{buy} : Texts{buy, kWholeSale}}}));
            OnDialog([&] {
                Settle();
                EXPECT_THAT(Grid().Row(0), ElementsAre("2026/12/01", "Z1", "現股買進", "", "", "", "", "", "", "", "",
                                                       "", "", "0", "", ""));
                // Alone, the purchase leaves no net amount to add and the total is blank. Beside
                // the whole sale the total is 181,693, yet the rate stays blank, as the sale is
                // not what opened the position.
                EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("損益", alone ? "" : "181,693", "損益率", "")));
                // Limits the picture to a single round. A damage may have no written text, so its
                // presence is tested before it is read.
                if (!alone && damage.written && *damage.written == CString("--"))
                    Screenshot("settlement-trades.png");
            });
            Grid(IDC_REPORT).ClickButton(0, "明細");

            Broker().SetReply("eSettlementAmountNowTradeDetail",
                              ReplyOfBlocks({{"Data1", alone ? Texts{pairBuy} : Texts{pairBuy, kWholePairSale}}}));
            OnDialog([&] {
                Settle();
                EXPECT_THAT(Grid().Row(0), ElementsAre("", "現股買進", "", "", "", "", "", "", "", "", ""));
                // The whole sale's 997075.9 is cut, not rounded, to 997,075.
                EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("損益", alone ? "" : "997,075")));
                if (!alone && damage.written && *damage.written == CString("--"))
                    Screenshot("day-trade-trades.png");
            });
            Grid(IDC_DAY_TRADES).ClickButton(0, "明細");
        }
    }
}

TEST_F(TradeDetailTest, TheSampleBrokerShowsTheLotThatASaleClosed)
{
    Query(Customer::kMainAccount);
    const Texts buttons = Grid(IDC_REPORT).Column("明細");
    // With no button in the column, find returns the end and the index equals the size, which the
    // assertion below catches before the click.
    const int sale = static_cast<int>(std::ranges::find(buttons, "明細") - buttons.begin());
    ASSERT_LT(sale, static_cast<int>(buttons.size()));
    OnDialog([&] {
        Settle();
        ASSERT_EQ(Grid().RowCount(), 2);
        EXPECT_EQ(Grid().Cell(0, "交易類別"), "現股買進");
        // The fourth cell of the summary is the rate; anything but zero shows that the opening
        // purchase was found and used as the base.
        EXPECT_NE(List(IDC_SUMMARY)[0][3], "0.00%");
    });
    Grid(IDC_REPORT).ClickButton(sale, "明細");
}

} // namespace
