/*
 * Checks the sell side's calculation rules without a screen or a broker: how many lots to sell, at
 * which price level, which picks survive the limits, and what the holdings cost and earn. Most
 * tests run a table of inputs through one free function and print the case's place or name on
 * failure. CSellSums is the one class with state under test: it is filled by Reset, changed by Set
 * or SetProfit and read by Summarise, and SummariseSell over the same rows serves as its
 * reference. Figures a reply may lack are optionals, and the tests hold a missing figure apart
 * from a written 0.
 */
#include "views/warrant_agent/SellRows.h"
#include "views/warrant_agent/SellSums.h"

#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

namespace {

using testing::ElementsAre;

// The quotient is rounded to the nearest lot: 1000/3 is 333.3 and gives 333, 7/4 is 1.75 and gives
// 2, and 999/2 is exactly 499.5 and goes up to 500. A ratio of 0 or below does not divide at all
// and leaves the available lots whole, so 5 over 0 and 5 over -2 both give 5.
TEST(SellRulesTest, TheTargetIsTheAvailableLotsOverTheRatioHalvesUp)
{
    const struct
    {
        int available;
        int ratio;
        int target;
    } cases[] = {
        {1000, 3, 333}, {999, 2, 500}, {1200, 1, 1200}, {7, 4, 2}, {5, 0, 5}, {5, -2, 5}, {0, 2, 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(SellTargetLots(test.available, test.ratio), test.target) << test.available << "/" << test.ratio;
}

// Two levels of 300 and 500 lots: the row pick stops at the level that completes the target, the immediate pick of a
// holding takes the price of the level after it.
TEST(SellRulesTest, ThePickWalksTheLevelsInsideTheRange)
{
    // The spreads rise as the prices fall, so a spread range cuts out a run of neighbouring
    // levels, and the three different volumes let the expected lots tell which levels were taken.
    const std::vector<PickLevel> levels = {{.spread = 0.5, .price = 1.20, .volume = 300},
                                           {.spread = 1.2, .price = 1.19, .volume = 500},
                                           {.spread = 2.0, .price = 1.18, .volume = 900}};
    // Without bounds the range admits each of the three levels, so the cases that use it depend on
    // count, target and volumes alone.
    const SpreadRange any;
    // With two levels and a target of 600, the pick takes 300 lots at 1.20 and 300 of the 500 at
    // 1.19, so it reports 1.19 and 600 lots. With one level it stops short at 300. The range 1.0
    // to 1.5 admits just the second level, hence 500 lots at 1.19, and an upper bound of 0.4
    // admits none, which gives price 0 and 0 lots.
    const struct
    {
        // The form decides which price is reported. For a target of 200 that the first level
        // covers, Row gives 1.20 and ImmediateStock 1.19, one level further. ImmediateFuture does
        // not take that extra step: 2 lots out of a first level of 3 stay at 1.20.
        PickForm form;
        std::vector<PickLevel> levels;
        // How many levels the pick may walk, counted from the best. It may exceed the number of
        // levels held: a count of 7 over three levels ends at 300 + 500 + 900 = 1700 lots although
        // 2000 were wanted.
        int count;
        SpreadRange range;
        int target;
        // At least the target in each case here, so the expected lots follow from the levels and
        // the target.
        int available;
        double price;
        int lots;
    } cases[] = {
        {PickForm::Row, levels, 2, any, 600, 1000, 1.19, 600},
        {PickForm::Row, levels, 2, any, 200, 1000, 1.20, 200},
        {PickForm::ImmediateStock, levels, 2, any, 200, 1000, 1.19, 200},
        {PickForm::Row, levels, 1, any, 600, 1000, 1.20, 300},
        {PickForm::Row, levels, 3, any, 1000, 1000, 1.18, 1000},
        {PickForm::Row, levels, 3, {.lower = 1.0, .upper = 1.5}, 600, 1000, 1.19, 500},
        {PickForm::Row, levels, 3, {.upper = 0.4}, 600, 1000, 0, 0},
        // A level without a price is passed over; one without volume adds none, unless the pick is a future's.
        {PickForm::Row, {{.price = {}, .volume = 300}, {.price = 1.19, .volume = 500}}, 2, any, 600, 1000, 1.19, 500},
        {PickForm::Row, {{.price = 1.20, .volume = {}}, {.price = 1.19, .volume = 500}}, 2, any, 400, 1000, 1.19, 400},
        {PickForm::ImmediateFuture,
         {{.price = 1.20, .volume = {}}, {.price = 1.19, .volume = 5}},
         2,
         any,
         4,
         8,
         1.19,
         4},
        {PickForm::ImmediateFuture,
         {{.price = 1.20, .volume = 3}, {.price = 1.19, .volume = 5}},
         2,
         any,
         2,
         8,
         1.20,
         2},
        // Levels beyond the book are never read, whatever the count says.
        {PickForm::Row, levels, 7, any, 2000, 2000, 1.18, 1700},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto& test = cases[index];
        const SellPick pick = PickSell(test.form, test.levels, test.count, test.range, test.target, test.available);
        // An exact comparison is enough, since the expected price is either one of the level
        // prices or 0 and not the result of arithmetic.
        EXPECT_EQ(pick.price, test.price) << index;
        EXPECT_EQ(pick.lots, test.lots) << index;
    }
}

TEST(SellRulesTest, AnAppendedRoundTakesItsRangeFromTheAddOnSpread)
{
    // The row's own bounds of 3 and 9 play no part once the round is appended: 1.5 lies below 3
    // and is still accepted. The range then starts just above 0, so 0.0 itself is out while 0.01
    // is in, and it includes its upper end.
    const SpreadRange appended = SellSpreadRange("3", "9", true, "1.5");
    EXPECT_THAT((std::vector<bool>{appended.Contains(0.0), appended.Contains(0.01), appended.Contains(1.5),
                                   appended.Contains(1.51)}),
                ElementsAre(false, true, true, false));
    // An empty bound leaves that side open, so even -5 passes, which the appended range would
    // refuse. The upper bound of 2 still holds.
    const SpreadRange own = SellSpreadRange("", "2", false, "1.5");
    EXPECT_TRUE(own.Contains(-5));
    EXPECT_FALSE(own.Contains(2.01));
}

TEST(SellRulesTest, TheVolumeRatioAndProfitLimitsKeepOrDropAPick)
{
    // A limit of 0 switches the check off, so 900 against 1 passes.
    EXPECT_TRUE(WithinVolumeRatio(0, 900, 1));
    // The limit itself is still inside: 300/100 is exactly 3 and is kept, while 301/100 is 3.01
    // and is dropped.
    EXPECT_TRUE(WithinVolumeRatio(3, 300, 100));
    EXPECT_FALSE(WithinVolumeRatio(3, 301, 100));
    EXPECT_FALSE(WithinVolumeRatio(3, 4, std::nullopt)); // no ask volume counts as 1
    // Direction 0 keeps a profit at or above the limit, direction 1 one at or below it, and both
    // include the limit. An empty limit keeps even a loss of 50 percent, so it must not be read as
    // a limit of 0, which direction 0 would fail at -50.
    const struct
    {
        CString limit;
        int direction;
        double percent;
        bool kept;
    } cases[] = {
        {"", 0, -50, true}, {"5", 0, 5, true}, {"5", 0, 4.99, false}, {"-3", 1, -3, true}, {"-3", 1, -2.9, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(WithinProfitLimit(test.limit, test.direction, test.percent), test.kept) << test.limit;
}

TEST(SellRulesTest, SpreadsOfAWarrantAndOfAPosition)
{
    // Each spread is the distance from the first price in percent of that price: (1.25 - 1.24) /
    // 1.25 is 0.8 and (1.25 - 1.23) / 1.25 is 1.6. A level without a price shows 0 and does not
    // disturb the others.
    EXPECT_THAT(WarrantSpreads(1.25, {1.24, 1.23, std::nullopt}), ElementsAre(0.8, 1.6, 0));
    // Without the price to measure from there is nothing to divide by, so all levels show 0.
    EXPECT_THAT(WarrantSpreads(std::nullopt, {1.24, 1.23, 1.22}), ElementsAre(0, 0, 0));
    // The two price lists lie evenly around the cost of 1000, so the long and the short position
    // get the same sizes with opposite signs.
    EXPECT_THAT(PositionSpreads(kLongPosition, 1000, {1010, 1020, 1030}, {990, 980, 970}), ElementsAre(1, 2, 3));
    EXPECT_THAT(PositionSpreads(kShortPosition, 1000, {1010, 1020, 1030}, {990, 980, 970}), ElementsAre(-1, -2, -3));
    EXPECT_THAT(PositionSpreads(kLongPosition, std::nullopt, {1010, 1020, 1030}, {}), ElementsAre(0, 0, 0));
}

// A short position that the market has moved against shows a loss: it is bought back at the ask.
TEST(SellRulesTest, TheProfitOfClosingAHoldingNow)
{
    const struct
    {
        // A warrant is valued at the bid: (1.65 - 1.50) * 10 lots * 1000 shares is 1500, or 10
        // percent of the cost. Without a book the last price steps in, and with neither there is
        // no profit. A long future closes at the bid, 10 * 2 * 2000 = 40000; a short one at the
        // ask, -15 * 2 * 2000 = -60000, with a percentage of -15/1000, which is -1.5.
        ProfitInput input;
        std::optional<double> amount;
        double percent;
    } cases[] = {
        {{.cost = 1.50, .lots = 10, .sharesPerUnit = 1000, .bid1 = 1.65, .ask1 = 1.70}, 1500, 10},
        {{.cost = 1.50, .lots = 10, .sharesPerUnit = 1000, .last = 1.20}, -3000, -20},
        {{.cost = 1.50, .lots = 10, .sharesPerUnit = 1000}, std::nullopt, 0},
        {{.future = true,
          .positionType = kLongPosition,
          .cost = 1000,
          .lots = 2,
          .sharesPerUnit = 2000,
          .bid1 = 1010,
          .ask1 = 1015},
         40000,
         1},
        {{.future = true,
          .positionType = kShortPosition,
          .cost = 1000,
          .lots = 2,
          .sharesPerUnit = 2000,
          .bid1 = 1010,
          .ask1 = 1015},
         -60000,
         -1.5},
        {{.future = true, .positionType = kShortPosition, .cost = 1000, .lots = 1, .sharesPerUnit = 2000, .last = 990},
         20000,
         1},
        // A cost that is missing or below zero makes no profit, where it would make the holding's worth one.
        {{.cost = 0, .lots = 1, .sharesPerUnit = 1000, .bid1 = 1}, std::nullopt, 0},
        {{.cost = -1.5, .lots = 1, .sharesPerUnit = 1000, .bid1 = 1}, std::nullopt, 0},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const std::optional<SellProfit> profit = ProfitOf(cases[index].input);
        // Presence is asserted first: the lines below dereference the expected amount, which is
        // sound only when it exists whenever the profit does.
        ASSERT_EQ(profit.has_value(), cases[index].amount.has_value()) << index;
        if (!profit)
            continue;
        EXPECT_NEAR(profit->amount, *cases[index].amount, 1e-6) << index;
        EXPECT_NEAR(profit->percent, cases[index].percent, 1e-9) << index;
    }
}

TEST(SellRulesTest, TheSummaryCountsTheTickedRowsAsTheSellCost)
{
    // Sums are in units of 10,000. Held: 30 * 1000 * 1.5 + 10 * 1000 * 2.0 = 65,000, shown as 6.5.
    // Sold: the ticked row's 15,000 shares at 1.5 make 22,500, shown as 2.25. The profit covers
    // both rows, ticked or not: 4500 - 500 = 4000, shown as 0.4.
    const SellSummary summary =
        SummariseSell({{.availableLots = 30, .cost = 1.5, .profit = 4500, .checked = true, .orderShares = 15000},
                       {.availableLots = 10, .cost = 2.0, .profit = -500}},
                      1000);
    EXPECT_NEAR(summary.totalCost.value(), 6.5, 1e-9);
    EXPECT_NEAR(summary.profit.value(), 0.4, 1e-9);
    EXPECT_NEAR(summary.sellCost.value(), 2.25, 1e-9);
    EXPECT_NEAR(summary.costRatio, 2.25 / 6.5 * 100, 1e-9);
    // With no cost held there is no ratio to form, and -1 stands for that; 0 would read as nothing
    // sold.
    EXPECT_EQ(SummariseSell({}, 1000).costRatio, -1);
}

// A holding whose lots or cost the reply does not give adds nothing to the cost held, a ticked one nothing to the cost
// sold, and a sum that no row gives has no value; a pane without rows holds nothing.
TEST(SellRulesTest, TheSummaryAddsOnlyTheFiguresGiven)
{
    using Sums = std::tuple<std::optional<double>, std::optional<double>, std::optional<double>, double>;
    // The complete row that others are added to. Alone it holds 10 * 1000 * 2.0 = 20,000 and sells
    // 5000 * 2.0 = 10,000, half of its cost.
    const SellSummaryRow whole{.availableLots = 10, .cost = 2.0, .profit = -500, .checked = true, .orderShares = 5000};
    const struct
    {
        const char* name;
        std::vector<SellSummaryRow> rows;
        // The ratio can pass 100: a row without lots still adds its 22,500 to the sold cost, so
        // 3.25 over 2.0 gives 162.5. An unticked row counts as a sale of 0, which is why "nothing
        // ticked and no cost" expects 0.0, while a lone ticked row without a cost expects no
        // value.
        Sums sums; // total cost, profit and sold cost in units of 10,000, and the cost ratio
    } cases[] = {
        {"whole", {whole}, {2.0, -0.05, 1.0, 50}},
        {"no lots", {whole, {.cost = 1.5, .checked = true, .orderShares = 15000}}, {2.0, -0.05, 3.25, 162.5}},
        {"no cost",
         {whole, {.availableLots = 30, .profit = 4500, .checked = true, .orderShares = 15000}},
         {2.0, 0.4, 1.0, 50}},
        {"no figure at all", {{.checked = true, .orderShares = 15000}, {}}, {std::nullopt, std::nullopt, 0.0, -1}},
        {"nothing ticked and no cost", {{.availableLots = 30, .profit = 4500}}, {std::nullopt, 0.45, 0.0, -1}},
        {"a cost ticked without one",
         {{.availableLots = 30, .checked = true}},
         {std::nullopt, std::nullopt, std::nullopt, -1}},
        {"no rows", {}, {0.0, 0.0, 0.0, -1}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const SellSummary summary = SummariseSell(test.rows, 1000);
        // Two missing values agree, and a missing one against a number does not, so a sum of 0
        // cannot pass for an absent one. The dereference is reached only when both sides hold a
        // value.
        const auto near = [](std::optional<double> shown, std::optional<double> expected) {
            return shown.has_value() == expected.has_value() && (!shown || std::abs(*shown - *expected) < 1e-9);
        };
        EXPECT_TRUE(near(summary.totalCost, std::get<0>(test.sums))) << summary.totalCost.value_or(-1);
        EXPECT_TRUE(near(summary.profit, std::get<1>(test.sums))) << summary.profit.value_or(-1);
        EXPECT_TRUE(near(summary.sellCost, std::get<2>(test.sums))) << summary.sellCost.value_or(-1);
        EXPECT_NEAR(summary.costRatio, std::get<3>(test.sums), 1e-9);
    }
    // A quote that takes a row's profit away takes it out of the sum.
    CSellSums sums;
    // Dropping the second profit leaves -500, shown as -0.05. Dropping the first as well leaves no
    // row that gives a profit, so the sum turns from a number into no value instead of 0.
    sums.Reset({whole, {.availableLots = 30, .cost = 1.5, .profit = 4500}});
    sums.SetProfit(1, std::nullopt);
    EXPECT_NEAR(sums.Summarise(1000).profit.value(), -0.05, 1e-12);
    sums.SetProfit(0, std::nullopt);
    EXPECT_FALSE(sums.Summarise(1000).profit);
}

TEST(SellRulesTest, TheSumsOfAChangedRowAreThoseOfTheRowsSummedAfresh)
{
    std::vector<SellSummaryRow> rows;
    // The costs and profits are mostly not exact in binary, so adding them in another order, or
    // correcting a total by a difference, could change the last bits.
    for (int row = 0; row < 5; ++row)
        rows.push_back({.availableLots = 10 + row, .cost = 1.1 + row, .profit = 0.3 * row, .orderShares = 1000});
    CSellSums sums;
    sums.Reset(rows);
    // A quote moves one row's profit, a tick makes another one's a sale.
    rows[1].profit = -7.7;
    // CSellSums is told of each change by the row's place; the vector here is changed alongside so
    // that it can be summed afresh below.
    sums.Set(1, rows[1]);
    rows[4].checked = true;
    sums.Set(4, rows[4]);
    sums.Set(rows.size(), {.availableLots = 1000, .cost = 1000}); // no row has that place

    const SellSummary kept = sums.Summarise(1000);
    const SellSummary afresh = SummariseSell(rows, 1000);
    // Compared exactly, not within a tolerance: the kept sums may not drift from a fresh summation
    // by even a rounding error.
    EXPECT_EQ(std::tuple(kept.totalCost, kept.profit, kept.sellCost, kept.costRatio),
              std::tuple(afresh.totalCost, afresh.profit, afresh.sellCost, afresh.costRatio));
    // Row 1's profit of 0.3 gave way to -7.7, so the total is 0.3 * 9 - 7.7 = -5.0, or -0.0005 in
    // units of 10,000.
    EXPECT_NEAR(kept.profit.value(), (0.3 * (0 + 2 + 3 + 4) - 7.7) * 0.0001, 1e-12);
    // Row 4 alone is ticked: 1000 shares at a cost of 1.1 + 4 = 5.1.
    EXPECT_NEAR(kept.sellCost.value(), 1000 * 5.1 * 0.0001, 1e-12);
}

// A quote moves a row's profit alone; the sums read after a few such changes, or after one for most rows, are those of
// the rows summed afresh, to the bit.
TEST(SellRulesTest, TheSumsAfterMovedProfitsAreThoseOfTheRowsSummedAfresh)
{
    std::vector<SellSummaryRow> rows;
    for (int row = 0; row < 100; ++row)
        rows.push_back({.availableLots = 10 + row,
                        .cost = 1.1 + 0.01 * row,
                        .profit = 0.3 * row,
                        .checked = row % 3 == 0,
                        .orderShares = 1000});
    CSellSums sums;
    sums.Reset(rows);
    // Summarise is called on the one long-lived object, so whatever it carries over from earlier
    // reads takes part in the next comparison.
    const auto summariseBoth = [&] {
        const SellSummary kept = sums.Summarise(1000);
        const SellSummary afresh = SummariseSell(rows, 1000);
        return std::pair(std::tuple(kept.totalCost, kept.profit, kept.sellCost, kept.costRatio),
                         std::tuple(afresh.totalCost, afresh.profit, afresh.sellCost, afresh.costRatio));
    };
    // The bursts cover a few rows in the middle (7 to 9), most of the hundred (0 to 59), a single
    // one, and the last row. They run in order on the same sums, each starting from the state the
    // previous one left.
    const struct
    {
        int first;
        int count;
        double profit;
    } bursts[] = {{7, 3, -1.7}, {0, 60, 2.9}, {40, 1, 11.3}, {99, 1, -0.1}};
    for (const auto& burst : bursts) {
        for (int row = burst.first; row < burst.first + burst.count; ++row) {
            // The factor row + 1 gives each row of a burst its own profit, so a value stored at
            // the wrong place would alter the sum's rounding or its size.
            rows[static_cast<size_t>(row)].profit = burst.profit * (row + 1);
            sums.SetProfit(static_cast<size_t>(row), rows[static_cast<size_t>(row)].profit);
        }
        const auto [kept, afresh] = summariseBoth();
        EXPECT_EQ(kept, afresh) << burst.first << " " << burst.count;
    }
    // A place past the end must be ignored; a profit of 1e9 would show in the sum at once if it
    // were counted.
    sums.SetProfit(rows.size(), 1e9); // no row has that place
    const auto [kept, afresh] = summariseBoth();
    EXPECT_EQ(kept, afresh);
}

TEST(SellRulesTest, PositionsOfOneAccountContractAndSideMergeAtTheirAveragePrice)
{
    // Account, contract and side together form the key. The first and third positions share it and
    // become one; the second differs by side and the fourth by account, so three remain, in the
    // order in which their keys first appeared.
    const std::vector<WarrFutPosition> merged =
        MergePositions({{.strAccount = "F1", .strQuoteSymbol = "CDF1.TF", .nSide = 3, .nVolume = 2, .dPrice = 985},
                        {.strAccount = "F1", .strQuoteSymbol = "CDF1.TF", .nSide = 4, .nVolume = 1, .dPrice = 1000},
                        {.strAccount = "F1", .strQuoteSymbol = "CDF1.TF", .nSide = 3, .nVolume = 1, .dPrice = 1015},
                        {.strAccount = "F2", .strQuoteSymbol = "CDF1.TF", .nSide = 3, .nVolume = 1, .dPrice = 1000}});
    ASSERT_EQ(merged.size(), 3U);
    EXPECT_EQ(merged[0].nVolume, 3);
    // The average is weighted by contracts: (2 * 985 + 1 * 1015) / 3 = 995, where a plain mean of
    // the two prices would give 1000.
    EXPECT_EQ(MakePositionInfo(merged[0], 2000, 100).strPrice, "995.00");
    EXPECT_EQ(MakePositionInfo(merged[0], 2000, 100).nMultiplier, 2000);
    EXPECT_EQ(MakePositionInfo(merged[1], 2000, 100).strPrice, "1000.00");
    // A position of subtype 1 takes the second multiplier passed in, 100, where the others take
    // 2000.
    WarrFutPosition subtype = merged[2];
    subtype.nSubType = 1;
    EXPECT_EQ(MakePositionInfo(subtype, 2000, 100).nMultiplier, 100);
    // No contracts means no divisor for the average, and the price must still come out as 0.00.
    EXPECT_EQ(MakePositionInfo({.nVolume = 0}, 2000, 100).strPrice, "0.00");
}

// A position whose contracts or price the reply does not give: the merged contracts are those given, none when no
// position of the key gives any, and the average price needs every position's contracts and price.
TEST(SellRulesTest, APositionWithoutItsFiguresMergesIntoNoMadeUpContractsOrPrice)
{
    const WarrFutPosition given{.strAccount = "F1", .strQuoteSymbol = "CDF1.TF", .nVolume = 2, .dPrice = 985};
    const struct
    {
        const char* name;
        // Contracts and price go missing separately. A position without contracts leaves the known
        // 2 standing but voids the average, since its weight is unknown. One without a price still
        // counts, 2 + 1 = 3, and voids the average too. A written 0 is a real figure and shows as
        // "0" and "0.00", not as blanks.
        std::vector<WarrFutPosition> positions;
        CString contracts;
        CString price;
    } cases[] = {
        {"given", {given}, "2", "985.00"},
        {"no contracts", {{.strAccount = "F1", .nVolume = std::nullopt, .dPrice = 985}}, "", ""},
        {"no price", {{.strAccount = "F1", .nVolume = 2, .dPrice = std::nullopt}}, "2", ""},
        {"merged with one without contracts",
         {given, {.strAccount = "F1", .strQuoteSymbol = "CDF1.TF", .nVolume = std::nullopt, .dPrice = 1000}},
         "2",
         ""},
        {"merged with one without a price",
         {given, {.strAccount = "F1", .strQuoteSymbol = "CDF1.TF", .nVolume = 1, .dPrice = std::nullopt}},
         "3",
         ""},
        {"a written 0", {{.strAccount = "F1", .nVolume = 0, .dPrice = 985}}, "0", "0.00"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<WarrFutPosition> merged = MergePositions(test.positions);
        // The positions of a case share one key, so each case must merge into a single row before
        // its texts can be compared.
        ASSERT_EQ(merged.size(), 1U);
        const WarrAgentRowInfo info = MakePositionInfo(merged[0], 2000, 100);
        EXPECT_EQ(info.strVolume, test.contracts);
        EXPECT_EQ(info.strPrice, test.price);
    }
    // The grouping comma is accepted, and a written 0 stays 0, whereas a blank or a dash yields no
    // value.
    EXPECT_EQ(HeldLotsOf("1,201"), 1201);
    EXPECT_EQ(HeldLotsOf("0"), 0);
    for (const CString none : {"", " ", "--"})
        EXPECT_EQ(HeldLotsOf(none), std::nullopt) << none;
}

TEST(SellRulesTest, AHoldingRowBecomesRowInformationOnlyForAWarrant)
{
    // The look-up knows a single symbol, with its market suffix and without blanks. " 070002 " is
    // found only if it was trimmed and completed before the call.
    const WarrantLookUp lookUp = [](const CString& symbol) -> std::optional<WarrantIdentity> {
        if (symbol == "070002.TW")
            return WarrantIdentity{"2330.TW", 3};
        return std::nullopt;
    };
    const std::optional<WarrAgentRowInfo> info =
        MakeHoldingInfo({.symbol = " 070002 ", .volume = "30", .price = "1.42", .account = "A"}, lookUp);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->strSymbol, "070002.TW");
    EXPECT_EQ(info->strUnderlying, "2330.TW");
    EXPECT_EQ(info->nType, 3);
    // The lots come from the holding's text, while the underlying and the type come from the
    // look-up.
    EXPECT_EQ(info->nVolume, 30);
    EXPECT_EQ(info->nMultiplier, 0);
    // The look-up finds no warrant for this symbol, so the row yields no information instead of a
    // partly filled one.
    EXPECT_FALSE(MakeHoldingInfo({.symbol = "2330"}, lookUp));
    // The three results fit ten times the argument plus 100 with a floor of 400: 150 gives 1600
    // and 50 gives 600, while 10 would give 200 and is raised to 400.
    EXPECT_EQ(SellPickDelay(150), 1600);
    EXPECT_EQ(SellPickDelay(10), 400);
    EXPECT_EQ(SellPickDelay(50), 600);
}

} // namespace
