/*
 * Checks the arithmetic behind the profit views by calling it directly, with no screen or broker.
 * Profit is worked out at a given price, replies are parsed into positions and lots, their figures
 * are summed and turned into rates, and typed prices become parameter lists. Many inputs sit where
 * cutting, rounding twice, a zero cost or a 32-bit integer would change the result. No test
 * changes state that another reads, so they can run in any order.
 */
#include "platform/base/Format.h"
#include "views/tw_profit/ProfitRates.h"
#include "views/tw_profit/UnrealizedLots.h"
#include "views/tw_profit/UnrealizedProfit.h"

#include <gtest/gtest.h>

namespace {

// A cash holding with only the fields that its formula needs. A tax rate of 0 leaves the tax out,
// and a cost of 0 leaves the value less fee and tax.
ProfitInputs Cash(std::int64_t quantity, double cost, double taxRate = 0.003)
{
    return {.kind = kKindCash, .quantity = quantity, .cost = cost, .feeRate = 0.001425, .taxRate = taxRate};
}

TEST(ProfitAt, FollowsTheFormulaOfEachKind)
{
    // 100 units count as 1,000 shares, so the value is 50,000 as in the cash case. The tax rate of
    // 0.003 stays set, which shows that the flag drops the tax and not a missing rate.
    ProfitInputs gold = Cash(100, 40000);
    gold.emergingGold = true;
    const struct
    {
        const char* what;
        ProfitInputs inputs;
        double price;
        // Fee and tax are each cut to whole dollars before they are subtracted: 50,000 x 0.001425
        // = 71.25 counts as 71, so cash gives 50,000 - 71 - 150 - 40,000 = 9,779.
        double profit;
    } cases[] = {
        // value 50000, fee 71, tax 150
        {"cash", Cash(1000, 40000), 50, 9779},
        // value 100: the fee rises to 20, the tax is 0
        {"cash under the minimum fee", Cash(10, 0), 10, 80},
        // 1000 shares at 50: no tax
        {"emerging gold: ten times the quantity, no tax", gold, 50, 50000 - 71 - 40000},
        // 1000 x 32.30 is 32300, not the 32299 of its binary product
        {"a price that no binary fraction holds", Cash(1000, 0, 0), 32.3, 32300 - 46},
        {"margin purchase",
         {.kind = kKindMarginPurchase,
          .quantity = 1000,
          .cost = 20000,
          .feeRate = 0.001425,
          .taxRate = 0.003,
          .loan = 30000,
          .interest = 120},
         50,
         50000 - 120 - 150 - 71 - 30000 - 20000},
        // the rate of the day-trade fee plays no part, the borrowing fee and the cost do
        {"short sale",
         {.kind = kKindShortSale,
          .quantity = 1000,
          .cost = 100,
          .feeRate = 0.001425,
          .loan = 45000,
          .interest = 30,
          .shortFunds = 27000,
          .borrowingFee = 36},
         40,
         27000 + 45000 + 30 - 40000 - 57 - 36 - 100},
        {"short without tax or cost",
         {.kind = kKindShort, .quantity = 1000, .feeRate = 0.001425, .loan = 60000},
         50,
         9929},
        // 3,000,000 shares at 1000 is 3 billion dollars
        {"beyond 32 bits", Cash(3'000'000, 1'000'000'000), 1000,
         3'000'000'000.0 - 4'275'000 - 9'000'000 - 1'000'000'000},
    };
    for (const auto& [what, inputs, price, profit] : cases) {
        const std::optional<double> got = ProfitAt(inputs, price);
        // Stops before an empty result is dereferenced below.
        ASSERT_TRUE(got) << what;
        // Exact comparison works because each expected profit is a whole number that a double
        // holds exactly.
        EXPECT_EQ(*got, profit) << what;
    }
}

TEST(ProfitAt, GivesNothingForAKindWithoutFormula)
{
    // The figures would give 9,779 as cash, so only the kind can make the result empty.
    ProfitInputs other = Cash(1000, 40000);
    other.kind = "9";
    EXPECT_FALSE(ProfitAt(other, 50));
}

TEST(TradeValue, TakesThePriceInHundredths)
{
    // 32.3 becomes 3,230 hundredths; times 1,000 and divided by 100 that is exactly 32,300.
    EXPECT_EQ(TradeValue(1000, 32.3), 32300);
    EXPECT_EQ(TradeValue(3, 10.01), 30); // 30.03 cut
    // The product in hundredths is 499,995,000,000, so the step before the division needs 64 bits
    // as well as the result.
    EXPECT_EQ(TradeValue(5'000'000, 999.99), 4'999'950'000LL);
}

// Each Taiwan dollar cost and market value fits in 32 bits alone, but their sums do not. The first
// row carries both a mark and a server rate, to show which one wins.
const char* const kReply = R"(<Result><Data1>
<Row SEQ="1" STOCK="2330" SNAME="台積電" OTYPE="0" RQTY="1000" COST="500000" ASSET_REAL="580000" SF_PNL="78000" SF_MARK="y" PNL_RATE="9" CURRENCY="TWD" CURR_NAME="台幣" SF_PRICE="580" QUNIT="1000"/>
<Row SEQ="2" STOCK="2317" SNAME="鴻海" OTYPE="3" RQTY="2000" COST="1500000000.6" ASSET_REAL="1600000000.7" SF_PNL="-0.4" PNL_RATE="-1.5" CURRENCY="TWD" CURR_NAME="台幣"/>
<Row SEQ="3" STOCK="2330" SNAME="台積電" OTYPE="0" RQTY="1000" COST="700000000.5" ASSET_REAL="600000000.5" SF_PNL="-100000000" CURRENCY="TWD" CURR_NAME="台幣"/>
<Row SEQ="4" STOCK="AAPL" SNAME="Apple" OTYPE="0" RQTY="10" COST="1800" ASSET_REAL="1900" SF_PNL="95" SF_MARK="Y" CURRENCY="USD" CURR_NAME="美元"/>
<Row SEQ="5" STOCK="7203" SNAME="Toyota" OTYPE="0" RQTY="100" COST="9" ASSET_REAL="9" SF_PNL="1" CURRENCY="JPY" CURR_NAME="日圓"/>
</Data1></Result>)";

TEST(UnrealizedPositions, RatesAndCurrencyTotals)
{
    const std::optional<std::vector<UnrealizedPosition>> positions = ParseUnrealizedPositions(kReply);
    ASSERT_TRUE(positions);
    ASSERT_EQ(positions->size(), 5U);
    // The marked row is computed as 15.6 and its PNL_RATE of 9 is ignored; the unmarked row below
    // keeps the server's -1.5.
    EXPECT_DOUBLE_EQ(PositionRate((*positions)[0]).value(), 78000.0 / 500000 * 100); // "y" counts as "Y"
    EXPECT_DOUBLE_EQ(PositionRate((*positions)[1]).value(), -1.5);
    // A zero cost gives a rate of 0 here, whereas RealizedRate gives none.
    EXPECT_DOUBLE_EQ(ProfitRate(10, 0).value(), 0);

    UnrealizedTotals totals = SumPositions(*positions);
    // The Taiwan dollar sums pass 2.1 billion.
    EXPECT_DOUBLE_EQ(totals.twd.cost.Value().value(), 500000 + 1500000000.6 + 700000000.5);
    EXPECT_DOUBLE_EQ(totals.twd.marketValue.Value().value(), 580000 + 1600000000.7 + 600000000.5);
    EXPECT_DOUBLE_EQ(totals.twd.profit.Value().value(), 78000 - 0.4 - 100000000);
    EXPECT_TRUE(totals.twd.hasRows);
    EXPECT_FALSE(totals.cny.hasRows);
    EXPECT_DOUBLE_EQ(totals.usd.cost.Value().value(), 1800);
    // A currency without a total yields a null pointer, so callers must check before adding to it.
    EXPECT_EQ(totals.Find("JPY"), nullptr);
    // Broken XML gives no list at all, which stays distinct from a reply with no rows.
    EXPECT_FALSE(ParseUnrealizedPositions("<Result><Data1><Row"));
}

TEST(RealizedRates, TruncatedBesideRounded)
{
    const struct
    {
        double rate;
        const char* text;
    } truncated[] = {{12.3456789, "12.34%"}, {-12.3456789, "-12.34%"}, {0, "0.00%"}, {7.999, "7.99%"}};
    // Digits are cut toward zero on both sides: 7.999 stays 7.99 and -12.3456789 becomes -12.34.
    for (const auto& [rate, text] : truncated)
        EXPECT_EQ(TruncatedRateText(rate), text) << rate;

    // The cell writes a rate to a tenth, rounding once from the exact quotient.
    const struct
    {
        double replyRate;
        std::optional<double> profit;
        double cost;
        const char* text;
    } rounded[] = {
        {14.65, 34'360, 234'600, "14.6%"},                  // 14.646: the server's 14.65, rounded again, was 14.7
        {5.5, std::nullopt, 1, "5.5%"},                     // the server's own, when the row gives no profit
        {0, 1234, 10000, "12.3%"},                          // 12.34
        {0, 1235, 10000, "12.4%"},                          // half away from zero
        {0, -1235, 10000, "-12.4%"},       {0, 100, 0, ""}, // no cost, no rate
    };
    for (const auto& [replyRate, profit, cost, text] : rounded) {
        // The rate must come back already rounded to a tenth. 12.35 has no exact binary form, so
        // Format alone could print 12.3 where 12.4 is expected.
        const std::optional<double> got = RealizedRate(replyRate, profit, cost);
        EXPECT_EQ(got ? Format("%.1f%%", *got) : CString(), text) << profit.value_or(0) << "/" << cost;
    }
}

TEST(CurrencySums, SplitGainsFromLosses)
{
    CurrencyTotals<GainLoss> totals;
    const CurrencyAmount amounts[] = {
        {"TWD", 1'500'000'000}, {"TWD", 900'000'000}, {"TWD", 0}, {"TWD", -300.5},
        {"USD", 12.5},          {"TWD ", 99},         {"JPY", 5},
    };
    AccumulateCurrencySums(totals, amounts);
    // Adding the padded code's 99 to this sum would make it 2,400,000,099.
    EXPECT_DOUBLE_EQ(totals.twd.gain, 2'400'000'000.0);
    EXPECT_DOUBLE_EQ(totals.twd.loss, -300.5); // 0 goes with the losses
    EXPECT_DOUBLE_EQ(totals.usd.gain, 12.5);
    EXPECT_DOUBLE_EQ(totals.cny.gain + totals.cny.loss, 0); // the padded code is not looked up trimmed
}

} // namespace

namespace {

TEST(PriceParams, ClearEveryLotOrSetTheTypedOnes)
{
    // The typed entries hold pointers to these lots, so the array must outlive them.
    const UnrealizedLot lots[] = {{.stock = "2330", .tradeDate = "20261201", .termSeqNo = "A1"},
                                  {.stock = "2330", .tradeDate = "20261202", .termSeqNo = "A2"},
                                  {.stock = "2330", .tradeDate = "20261203", .termSeqNo = "A3"},
                                  {.stock = "2330", .tradeDate = "20261204", .termSeqNo = "A4"}};
    const std::vector<TypedLotPrice> typed = {{&lots[0], "500.5"}, {&lots[1], ""}, {&lots[2], ""}, {&lots[3], "512"}};
    // Clear lists every lot, typed or not. Only the first carries its typed price; the others go
    // out as 1.00, even the last with its 512.
    EXPECT_EQ(BuildPriceParams(PriceAction::Clear, typed),
              (std::vector<CString>{"D,D,D,D", "20261201,20261202,20261203,20261204", "A1,A2,A3,A4",
                                    "2330,2330,2330,2330", "500.50,1.00,1.00,1.00", "4"}));
    // Set drops the lots with a blank price from every list alike, so the same position still
    // means the same lot; the count at the end follows, 2 instead of 4.
    EXPECT_EQ(BuildPriceParams(PriceAction::Set, typed),
              (std::vector<CString>{"I,I", "20261201,20261204", "A1,A4", "2330,2330", "500.50,512.00", "2"}));
    // With no lot left to send there is no parameter list, not one with a count of 0.
    EXPECT_FALSE(BuildPriceParams(PriceAction::Set, {{&lots[0], ""}}));
    EXPECT_FALSE(BuildPriceParams(PriceAction::Clear, {}));
}

TEST(UnrealizedLots, TotalsAndRates)
{
    const std::optional<std::vector<UnrealizedLot>> lots = ParseUnrealizedLots(
        R"(<Result><Data1><Row SEQ="1" RQTY="1000" COST="0.7" SF_PNL="50" PNL_RATE="-2" OTDATE="--"/>)"
        R"(<Row SEQ="2" RQTY="2147483647" COST="3000000000" SF_PNL="-30000000" PNL_RATE="1" OTDATE="20260105"/>)"
        R"(</Data1></Result>)");
    ASSERT_TRUE(lots);
    EXPECT_EQ((*lots)[0].originalDate, 0);
    EXPECT_EQ((*lots)[1].originalDate, 20260105);
    // Dividing 50 by 0.7 would show over 7,000 percent.
    EXPECT_DOUBLE_EQ(LotProfitRate((*lots)[0].profit, (*lots)[0].cost).value(), 0); // less than a dollar of cost
    const UnrealizedLotTotals totals = SumLots(*lots);
    // The second lot alone is at the 32-bit maximum, so adding 1,000 more would overflow an int.
    EXPECT_EQ(totals.quantity.Value(), 2147484647.0);
    EXPECT_DOUBLE_EQ(totals.cost.Value().value(), 3000000000.7);
    // The plain sum of the server's rates, -2 + 1. The rate below comes from the summed profit and
    // cost instead, about -0.999998, and the tolerance is tight enough to tell them apart.
    EXPECT_DOUBLE_EQ(totals.replyRates.Value().value(), -1);
    EXPECT_NEAR(LotProfitRate(totals.profit.Value(), totals.cost.Value()).value(), -29999950.0 / 3000000000.7 * 100,
                1e-9);
}

} // namespace
