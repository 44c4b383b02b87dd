/*
 * Checks how closed futures and options positions are totalled, filtered, named, shown and
 * exported. The rule tests call the functions directly on positions they build, with no window.
 * The screen fixture gives the broker a reply made of Row strings, opens the screen and queries
 * once; filters and account changes then work on the reply already held, which the count of one
 * request confirms. A position takes two grid rows, the opening trade above the closing one, and
 * the totals for each currency come last.
 */
#include "views/futopt/ClosedProfit.h"
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/ui/Palette.h"
#include "resources/futopt/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/futopt/FutOptAccounts.h"

namespace {

constexpr const char* kScreen = "CViewVorlFutOptClosePL";
constexpr const char* kService = "efClosedPosition";
constexpr const char* kOtherAccount = "F901-0000002";

// The two trades differ in quantity (1 and 3), fee (5 and 10) and tax (2 and 4), so a sum shows
// whether both were counted.
ClosedPosition Closed(const char* type, const char* currency, const char* orgSide, const char* side, const char* gain)
{
    return {.productType = type,
            .side = side,
            .quantity = "1",
            .fee = "5",
            .tax = "2",
            .gain = gain,
            .offsetGain = "100",
            .orgQuantity = "3",
            .orgSide = orgSide,
            .orgCurrency = currency,
            .orgFee = "10",
            .orgTax = "4"};
}

TEST(ClosedProfitRules, EachCurrencyAddsBothRowsQuantitiesAndCostsAndTheFirstRowsProfit)
{
    // For TWD the first position buys 3 and sells 1 and the third does the reverse, which gives 4
    // and 4; fees are 2 x (5 + 10) = 30 and taxes 2 x (2 + 4) = 12. Codes merge whatever their
    // case, so "twd" joins "TWD".
    const ClosedPosition positions[] = {Closed("0", "TWD", "B", "S", "80"), Closed("1", "USD", "S", "B", "-3.5"),
                                        Closed("0", "twd", "S", "B", "0")};
    const std::vector<const ClosedPosition*> shown{&positions[0], &positions[1], &positions[2]};
    const std::vector<ClosedProfitTotal> totals = TotalClosedProfit(shown);
    ASSERT_EQ(totals.size(), 2u);
    const struct
    {
        const char* currency;
        double bought, sold, offsetGain, fee, tax, gain;
    } expected[] = {{"TWD", 4, 4, 200, 30, 12, 80}, {"USD", 1, 3, 100, 15, 6, -3.5}};
    // The size assertion above keeps the index within the two expected entries.
    for (size_t index = 0; index < totals.size(); ++index) {
        const ClosedProfitTotal& total = totals[index];
        const auto& e = expected[index];
        EXPECT_EQ(total.currency, e.currency);
        EXPECT_EQ((std::vector{total.bought.Value(), total.sold.Value(), total.offsetGain.Value(), total.fee.Value(),
                               total.tax.Value(), total.gain.Value()}),
                  (std::vector<std::optional<double>>{e.bought, e.sold, e.offsetGain, e.fee, e.tax, e.gain}))
            << e.currency;
    }
}

// A figure that a row leaves empty is not counted: a currency whose rows have none has no total of it, not one of 0.
TEST(ClosedProfitRules, AFigureWithoutAValueIsNotCounted)
{
    ClosedPosition withFees = Closed("0", "TWD", "B", "S", "80");
    // Dashes count as no value, just like an empty text, so the gain stays 80 and the fees stay 5
    // + 10 = 15.
    ClosedPosition withoutFees = Closed("0", "TWD", "B", "S", "--");
    withoutFees.fee = withoutFees.orgFee = "";
    ClosedPosition noFigures = Closed("0", "USD", "B", "S", "");
    noFigures.quantity = noFigures.orgQuantity = noFigures.offsetGain = "";
    noFigures.fee = noFigures.orgFee = noFigures.tax = noFigures.orgTax = "--";
    const std::vector<const ClosedPosition*> shown{&withFees, &withoutFees, &noFigures};
    const std::vector<ClosedProfitTotal> totals = TotalClosedProfit(shown);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].fee.Value(), 15);
    EXPECT_EQ(totals[0].gain.Value(), 80);
    // The currency still gets its entry, with six empty optionals in it.
    EXPECT_EQ((std::vector{totals[1].bought.Value(), totals[1].sold.Value(), totals[1].offsetGain.Value(),
                           totals[1].fee.Value(), totals[1].tax.Value(), totals[1].gain.Value()}),
              std::vector<std::optional<double>>(6));
}

TEST(ClosedProfitRules, TheFilterAndTheNamesGoByProductTypeAndCommodityType)
{
    // Types 0 and 4 count as futures, 1 and 5 as options, and 6 shows only under All.
    const struct
    {
        const char* type;
        bool all, futures, options;
    } groups[] = {{"0", true, true, false},
                  {"4", true, true, false},
                  {"1", true, false, true},
                  {"5", true, false, true},
                  {"6", true, false, false}};
    for (const auto& g : groups) {
        const ClosedPosition position{.productType = g.type};
        EXPECT_EQ((std::vector{IsInGroup(position, ProductGroup::All), IsInGroup(position, ProductGroup::Futures),
                               IsInGroup(position, ProductGroup::Options)}),
                  (std::vector{g.all, g.futures, g.options}))
            << g.type;
    }

    // The name follows the commodity type: 1 takes the closing trade's, 3 the opening trade's. The
    // date is the opening trade's, except for product type 1 with commodity type 1, which shows
    // the closing trade's 20260310.
    const struct
    {
        const char* type;
        const char* commodityType;
        const char* date;
        const char* name;
    } names[] = {{"1", "3", "20260301", "組合"},
                 {"1", "1", "20260310", "單式"},
                 {"0", "1", "20260301", "單式"},
                 {"0", "3", "20260301", "組合"}};
    for (const auto& n : names) {
        const ClosedPosition position{.productType = n.type,
                                      .tradeDate = "20260310",
                                      .name = "單式",
                                      .commodityType = n.commodityType,
                                      .orgTradeDate = "20260301",
                                      .orgName = "組合"};
        const ClosedContract contract = ContractOf(position);
        EXPECT_EQ(contract.date, n.date) << n.type << n.commodityType;
        EXPECT_EQ(contract.name, n.name) << n.type << n.commodityType;
    }
}

// One position in the attribute form of the reply. Plain names hold the closing trade, those with
// Org the opening one. Gain is shown as given, not worked out from the fees and taxes.
CString Row(const char* type, const char* currency, const char* gain)
{
    return CString("ProductType='") + type +
           "' TDate='20260316' CommName='台指選' SettleYearMonth='202603' StrikePrice='23000' CPFlag='C' COMMTYPE='1' "
           "BS='S' Qty='1' AvgPrice='330' Currency='" +
           currency + "' RefPrice='331' Fee='15' Tax='17' Gain='" + gain +
           "' BillPrice='16500' OffsetGain='1500' OrgTDate='20260310' OrgQty='1' OrgPrice='300' OrgBS='B' "
           "OrgCurrency='" +
           currency + "' OrgRefPrice='301' OrgFee='15' OrgTax='15' OrgBillPrice='15000'";
}

class ClosedProfitTest : public ScreenTest
{
protected:
    ClosedProfitTest()
    {
        AddFutOptAccount(kOtherAccount);
        // Must be set before Query, which fetches it. The last two rows share a currency spelt in
        // two ways.
        Broker().SetReply(kService, ReplyOf({Row("1", "TWD", "1453"), Row("0", "USD", "0"), Row("3", "usd", "-20")}));
        Open(kScreen);
        SetDate(IDC_DATE_FROM, 20260301);
        Query(Customer::kFuturesAccount);
    }
};

TEST_F(ClosedProfitTest, ShowsEachPositionOverItsClosingTradeAndTotalsEachCurrency)
{
    // Only the start date was set; the end is the screen's own default.
    EXPECT_EQ(LastParams(), (ITSParam{0, 20260301, kToday}));
    // Each Row carries a strike price of 23000, but only the option, type 1, shows it. The USD
    // total takes in both spellings: offset gain 2 x 1,500 = 3,000, fees 4 x 15 = 60, taxes 2 x
    // (15 + 17) = 64 and profit 0 - 20 = -20.
    EXPECT_THAT(
        Grid().Lines(),
        ElementsAre("1|2026/03/16|台指選|2026/03|23,000.0000|C|301.0000|1||300.0000|TWD|15,000|1,500|15|15|1,453",
                    "|2026/03/16|台指選|2026/03|23,000.0000|C|331.0000||1|330.0000|TWD|16,500||15|17|",
                    "2|2026/03/10|台指選|2026/03|0||301.0000|1||300.0000|USD|0|1,500|15|15|0",
                    "|2026/03/16|台指選|2026/03|0||331.0000||1|330.0000|USD|0||15|17|",
                    "3|2026/03/10|台指選|2026/03|0||301.0000|1||300.0000|usd|0|1,500|15|15|-20",
                    "|2026/03/16|台指選|2026/03|0||331.0000||1|330.0000|usd|0||15|17|",
                    "合計|||||||1|1||TWD||1,500|30|32|1,453", "合計|||||||2|2||USD||3,000|60|64|-20"));
    // A position's profit of 0 is coloured as a loss; a total of 0 is not coloured.
    const COLORREF loss = kLossColor;
    // Three positions fill rows 0 to 5, so row 2 is the second position's upper row and row 6 the
    // TWD total.
    EXPECT_EQ(Grid().Metrics(2, "淨損益").color, loss);
    EXPECT_EQ(Grid().Metrics(6, "平倉損益").color, kGainColor);
    Broker().SetReply(kService, ReplyOf({Row("0", "TWD", "0")}));
    Query();
    EXPECT_EQ(Grid().Metrics(0, "淨損益").color, loss);
    EXPECT_EQ(Grid().Metrics(2, "淨損益").color, std::nullopt);
}

TEST_F(ClosedProfitTest, TheFuturesFilterHidesTheOptionsColumnsAndCountsOnlyItsRows)
{
    Select(IDC_PRODUCT_KIND, "期貨");
    EXPECT_FALSE(Grid().IsColumnShown("履約價"));
    EXPECT_FALSE(Grid().IsColumnShown("買賣權"));
    EXPECT_FALSE(Grid().IsColumnShown("權利金"));
    // The rows left are numbered afresh from 1. They keep the currency as the reply spells it,
    // while the total shows capitals.
    EXPECT_THAT(Grid().Column("序號"), ElementsAre("1", "", "2", "", "合計"));
    EXPECT_THAT(Grid().Column("幣別"), ElementsAre("USD", "USD", "usd", "usd", "USD"));
    Select(IDC_PRODUCT_KIND, "選擇權");
    EXPECT_TRUE(Grid().IsColumnShown("履約價"));
    EXPECT_THAT(Grid().Column("序號"), ElementsAre("1", "", "合計"));
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

// What is shown, in the order shown: the filter's rows and the columns it leaves visible.
TEST_F(ClosedProfitTest, ExportsTheRowsAndColumnsThatTheFilterShows)
{
    Select(IDC_PRODUCT_KIND, "期貨");
    // The answer has to be in place before the click that asks for the file.
    AnswerFileDialog(UserFile("closed.csv"));
    Click(IDC_EXPORT);
    // Comparing bytes also checks the encoding, tabs and line ends. Unlike the grid, the file has
    // no thousands separators, 1500 for 1,500, and a blank number becomes a space.
    EXPECT_EQ(
        ReadFileBytes(UserFile("closed.csv")),
        EncodeText("序號,\t成交日期,\t商品名稱,\t契約月份,\t參考價,\t買進口數,\t賣出口數,\t成交價,\t幣別,\t平倉損益,"
                   "\t手續費,\t期交稅,\t淨損益\r\n"
                   "1,\t2026/03/10,台指選,\t2026/03,301.0000,1,,300.0000,USD,1500,15,15,0\r\n"
                   " ,\t2026/03/16,台指選,\t2026/03,331.0000,,1,330.0000,USD,,15,17,\r\n"
                   "2,\t2026/03/10,台指選,\t2026/03,301.0000,1,,300.0000,usd,1500,15,15,-20\r\n"
                   " ,\t2026/03/16,台指選,\t2026/03,331.0000,,1,330.0000,usd,,15,17,\r\n"
                   "合計,\t,,\t,,2,2,,USD,3000,60,64,-20\r\n"));
}

// Rows are shown only for the account that they were asked for, also when a new screen replays the cached reply.
TEST_F(ClosedProfitTest, TheKeptAndTheCachedReplyShowOnlyUnderTheirOwnAccount)
{
    SelectAccount(kOtherAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    SelectAccount(Customer::kFuturesAccount);
    // Three positions of two rows each, and two totals.
    EXPECT_EQ(Grid().RowCount(), 8);

    Close();
    Open(kScreen);
    EXPECT_EQ(Text(IDC_ACCOUNT), Customer::FindAccount(Customer::kFuturesAccount)->displayText);
    EXPECT_EQ(Grid().RowCount(), 8);
    SelectAccount(kOtherAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

// The sample account's one close before today, the small index futures of the fill history; today's day trade of
// the small index future, which bought back one of the three sold at 23,150 for 23,050: (23,150 - 23,050) x 50 less
// the fees of 30 each way and the taxes of 23,150 x 50 x 0.00002 and 23,050 x 50 x 0.00002, rounded; and a close of
// today. Each row shows the reference price of its own day: the sample's for the days before, the quote's for today.
TEST_F(ClosedProfitTest, TheSampleAccountShowsItsClosedPositionWithFeesAndTax)
{
    // With no set reply, the sample broker answers from its own book.
    Broker().ClearReply();
    Query();
    // Each tax is rounded before it is taken off. The first position earns (23,210 - 23,050) x 2 x
    // 50 = 16,000, less fees of 2 x 60 and taxes of 46 + 46, which leaves 15,788; the unrounded
    // taxes, 46.10 and 46.42, would leave 15,787.
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("1|2026/03/05|小台指近月|2026/03|0||23,012.0000|2||23,050.0000|TWD|0|16,000|60|46|15,788",
                            "|2026/03/13|小台指近月|2026/03|0||23,164.0000||2|23,210.0000|TWD|0||60|46|",
                            "2|2026/03/16|小台指近月|2026/03|0||23,188.0000||1|23,150.0000|TWD|0|5,000|30|23|4,894",
                            "|2026/03/18|小台指近月|2026/03|0||23,000.0000|1||23,050.0000|TWD|0||30|23|",
                            "合計|||||||3|3||TWD||21,000|180|138|20,682"));

    // Today's close takes from the oldest long position, bought at 22,980 yesterday: (23,150 - 22,980) x 200 less the
    // fees of 30 each way and the taxes of 22,980 x 200 x 0.00002 and 23,150 x 200 x 0.00002, rounded.
    Broker().Book().Fill(TodaysClosingOrder(Broker().Book()).orderId);
    Query();
    // The new close comes second and moves the day trade to number 3. The total profit grows to
    // 20,682 + 33,755 = 54,437 and the tax to 138 + 92 + 93 = 323.
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("1|2026/03/05|小台指近月|2026/03|0||23,012.0000|2||23,050.0000|TWD|0|16,000|60|46|15,788",
                            "|2026/03/13|小台指近月|2026/03|0||23,164.0000||2|23,210.0000|TWD|0||60|46|",
                            "2|2026/03/17|台指期近月|2026/03|0||23,006.0000|1||22,980.0000|TWD|0|34,000|30|92|33,755",
                            "|2026/03/18|台指期近月|2026/03|0||23,000.0000||1|23,150.0000|TWD|0||30|93|",
                            "3|2026/03/16|小台指近月|2026/03|0||23,188.0000||1|23,150.0000|TWD|0|5,000|30|23|4,894",
                            "|2026/03/18|小台指近月|2026/03|0||23,000.0000|1||23,050.0000|TWD|0||30|23|",
                            "合計|||||||4|4||TWD||55,000|240|323|54,437"));
    Screenshot("futopt-closed-profit.png");
}

} // namespace
