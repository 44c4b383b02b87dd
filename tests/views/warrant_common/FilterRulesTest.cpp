/*
 * Checks the rules that choose and size rows for a buy or futures filter, and the small figures
 * that the quote cells show and the filter uses. A filter run takes rows and settings and gives
 * back one pick per row, in the order of the rows, although it serves the rows in the order of
 * their spreads. Amounts are in units of 10,000, and a warrant unit is 1000 shares, so 10 units at
 * 1.00 make 1.0. The tests build rows by hand and compare units, price, amount and flags.
 */
#include "views/warrant_common/BuyFilter.h"
#include "views/warrant_common/QuoteFigures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Levels that are not given keep the defaults of the row. The copy has no bounds check, so a test
// must not pass more levels than a row holds; the filter walks three at most.
FilterRow Warrant(std::vector<FilterLevel> levels, double leverage = 5)
{
    FilterRow row{.effectiveLeverage = leverage};
    for (size_t level = 0; level < levels.size(); ++level)
        row.levels[level] = levels[level];
    return row;
}

struct Picked
{
    int units;
    double price;
    double amount;
    bool ticked;
    bool capped;
};

// The amount is a product of decimals that binary cannot hold exactly, so it is compared within a
// tolerance.
void ExpectPick(const FilterPick& pick, const Picked& expected)
{
    EXPECT_EQ(pick.units, expected.units);
    EXPECT_DOUBLE_EQ(pick.price, expected.price);
    EXPECT_NEAR(pick.amount, expected.amount, 1e-9);
    EXPECT_EQ(pick.ticked, expected.ticked);
    EXPECT_EQ(pick.capped, expected.capped);
}

// The second row has the narrower spread and goes first: 60 x 1.00 x 0.1 = 6.0. The other would
// bring the total to 12.0, above 10, so it gets nothing at all, not the 40 units that would still
// fit.
TEST(BuyFilterTest, TheTotalCapEndsTheRunAtTheFirstOverflow)
{
    const std::vector<FilterRow> rows = {Warrant({{.price = 1.00, .volume = 60, .spread = 2.0}}),
                                         Warrant({{.price = 1.00, .volume = 60, .spread = 1.5}})};
    const std::vector<FilterPick> picks = RunWarrantFilter(rows, {.levels = 1, .totalCap = 10});
    ExpectPick(picks[1], {60, 1.00, 6.0, true, false});
    ExpectPick(picks[0], {0, 0, 0, false, false});
    EXPECT_FALSE(picks[0].written);
}

TEST(BuyFilterTest, CapsCutARowAndKeepItFromLaterLevels)
{
    struct Case
    {
        const char* name;
        FilterRow row;
        WarrantFilterSettings settings;
        Picked expected;
    };
    // The whole volume is priced at the deepest level taken. For the buy volume of 30, the first
    // level gives 20 and the second 10, and the amount is 30 x 0.86 x 0.1 = 2.58. The single cap
    // of 3 is used up by 25 units at 1.20, so the second level is not touched. A level outside the
    // spread bounds is passed over and the walk goes on; a spread equal to the upper bound of 1.5
    // still counts.
    const Case cases[] = {
        {"single cap",
         Warrant({{.price = 1.20, .volume = 50, .spread = 1}, {.price = 1.21, .volume = 50, .spread = 2}}),
         {.levels = 2, .singleCap = 3},
         {25, 1.20, 3.0, true, true}},
        {"buy volume",
         Warrant({{.price = 0.85, .volume = 20, .spread = 1}, {.price = 0.86, .volume = 25, .spread = 2}}),
         {.levels = 2, .buyVolume = 30},
         {30, 0.86, 30 * 0.86 * 0.1, true, true}},
        {"lower spread bound",
         Warrant({{.price = 1.00, .volume = 10, .spread = 0.8}, {.price = 1.01, .volume = 7, .spread = 1.9}}),
         {.levels = 2, .spread = {.low = 1.0}},
         {7, 1.01, 7 * 1.01 * 0.1, true, false}},
        {"appended IOC spread window",
         Warrant({{.price = 1.00, .volume = 10, .spread = 0.005},
                  {.price = 1.02, .volume = 4, .spread = 1.5},
                  {.price = 1.03, .volume = 9, .spread = 1.6}}),
         {.levels = 3, .spread = {.low = 0.01, .high = 1.5}},
         {4, 1.02, 4 * 1.02 * 0.1, true, false}},
        {"a saved level count of 7 walks three levels",
         Warrant({{.price = 1, .volume = 1, .spread = 1},
                  {.price = 1, .volume = 1, .spread = 1},
                  {.price = 1, .volume = 1, .spread = 1}}),
         {.levels = 7},
         {3, 1, 0.3, true, false}},
        {"a saved level count of 0 walks one",
         Warrant({{.price = 1, .volume = 1, .spread = 1}, {.price = 1, .volume = 1, .spread = 1}}),
         {.levels = 0},
         {1, 1, 0.1, true, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectPick(RunWarrantFilter({test.row}, test.settings).front(), test.expected);
    }
}

// 100 units at 1.00 amount to 10.0, which the issuer's limit of 5 cuts to 50 units.
TEST(BuyFilterTest, TheIssuerCapIsLiftedForAWellReferencedWarrant)
{
    FilterRow row = Warrant({{.price = 1.00, .volume = 100, .spread = 1}});
    row.issuer = 1902;
    row.referenceRatio = 3;
    WarrantFilterSettings settings{.levels = 1, .singleCap = 8, .issuerCaps = ParseIssuerCaps("1902-5")};
    ExpectPick(RunWarrantFilter({row}, settings).front(), {50, 1.00, 5.0, true, true});
    // The row's ratio of 3 is above this bound. Now the full 10.0 passes uncapped, so the single
    // cap of 8 does not cut it either.
    settings.referenceRatioBound = 2;
    ExpectPick(RunWarrantFilter({row}, settings).front(), {100, 1.00, 10.0, true, false});
}

TEST(BuyFilterTest, ARowWithATooHeavyAskIsSizedButNotTicked)
{
    FilterRow row = Warrant({{.price = 0.5, .volume = 10, .spread = 1}});
    // The flag takes away only the tick: units, price and amount are still worked out for the row.
    row.volumeRatioOk = false;
    ExpectPick(RunWarrantFilter({row}, {.levels = 1}).front(), {10, 0.5, 0.5, false, false});
}

// Unlike bought warrants, the widest spread comes first. One row amounts to 102 x 2000 x 3 =
// 612,000, or 61.2; the second would make 122.4 and break the cap of 70.
TEST(BuyFilterTest, SoldFuturesWalkTheBidsWidestSpreadFirst)
{
    FilterRow future{.underlyingPrice = 100, .multiplier = 2000};
    future.levels[0] = {.price = 102, .volume = 3, .spread = 2};
    FilterRow other = future;
    other.levels[0].spread = 3;
    const std::vector<FilterPick> picks =
        RunFuturesFilter({future, other}, {.levels = 1, .sold = true, .totalCap = 70});
    EXPECT_NEAR(picks[1].amount, 61.2, 1e-9);
    EXPECT_EQ(picks[1].units, 3);
    EXPECT_FALSE(picks[0].written);
    // Without a price of the underlying the row is left out, even with no cap set.
    future.underlyingPrice = 0;
    EXPECT_FALSE(RunFuturesFilter({future}, {.levels = 1}).front().written);
}

// A figure that the reply does not give holds no bound that the user sets on it, and is no reason to refuse a row where
// none is set; a row without its leverage has no value bought.
TEST(BuyFilterTest, AFigureWithoutAValueHoldsNoBoundSetOnIt)
{
    FilterRow given = Warrant({{.price = 1.00, .volume = 10, .spread = 1, .leverPerSpread = 4}});
    given.impliedVolatility = 40;
    given.remainDays = 120;
    given.outstandingRate = 12;
    struct Case
    {
        const char* name;
        // A pointer to member lets one loop empty a different figure in each case.
        std::optional<double> FilterRow::*figure;
        WarrantFilterSettings bounded;
    };
    // A bound of 0 is a bound that is set: it refuses a row without the figure, whereas default
    // settings let that row pass.
    const Case cases[] = {
        {"implied volatility", &FilterRow::impliedVolatility, {.impliedVolatility = {.low = 0}}},
        {"remaining days", &FilterRow::remainDays, {.remainDays = {.high = 365}}},
        {"outstanding rate", &FilterRow::outstandingRate, {.outstandingRate = {.low = 0, .high = 50}}},
        {"effective leverage", &FilterRow::effectiveLeverage, {.leverage = {.low = 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The complete row passes the same bound first, so the refusal below can only come from
        // the missing figure.
        EXPECT_EQ(RunWarrantFilter({given}, test.bounded)[0].units, 10);
        FilterRow without = given;
        without.*test.figure = std::nullopt;
        EXPECT_EQ(RunWarrantFilter({without}, {})[0].units, 10);
        EXPECT_FALSE(RunWarrantFilter({without}, test.bounded)[0].written);
    }
    FilterRow noLeverage = given;
    noLeverage.effectiveLeverage = std::nullopt;
    noLeverage.levels[0].leverPerSpread = std::nullopt;
    EXPECT_EQ(RunWarrantFilter({given}, {.leverPerSpreadLow = 0})[0].units, 10);
    EXPECT_FALSE(RunWarrantFilter({noLeverage}, {.leverPerSpreadLow = 0})[0].written);
    EXPECT_NEAR(RunWarrantFilter({given}, {})[0].value.value(), 5.0, 1e-9); // 1.0 in units of 10,000, x 5
    EXPECT_FALSE(RunWarrantFilter({noLeverage}, {})[0].value);
}

// The wait does not grow in proportion to the rows: about 33 ms a row for 12, 12 ms for 50 and 8
// ms for 200.
TEST(BuyFilterTest, WaitsLongerForMoreRows)
{
    EXPECT_EQ(FilterDelayMs(12), 400);
    EXPECT_EQ(FilterDelayMs(50), 600);
    EXPECT_EQ(FilterDelayMs(200), 1600);
}

TEST(QuoteFiguresTest, SpreadsAndLeveragePerSpreadOfEachAskLevel)
{
    // The spread is the distance from the bid in per cent: 1.02 against 1.00 gives 2.00, and 5.1 /
    // 2.00 = 2.55. ElementsAre compares exactly, so the figures must come rounded. A missing ask
    // gives 0 in both lists.
    const LevelFigures figures = WarrantLevelFigures(1.00, {1.02, 1.03, std::nullopt}, 5.1);
    EXPECT_THAT(figures.spread, ::testing::ElementsAre(2.00, 3.00, 0.00));
    EXPECT_THAT(figures.leverPerSpread, ::testing::ElementsAre(2.55, 1.70, 0.00));
    const LevelFigures noBid = WarrantLevelFigures(std::nullopt, {1.02, 1.03, 1.04}, 5.1);
    EXPECT_THAT(noBid.spread, ::testing::ElementsAre(0, 0, 0));
    EXPECT_THAT(FuturesLevelFigures(100, {101, std::nullopt, 99}).spread, ::testing::ElementsAre(1, 0, -1));
}

TEST(QuoteFiguresTest, SmallFiguresOfTheQuoteCells)
{
    // 1 per cent of 512.6 is 5.126. The expected value matches 5.13 x 0.05 x 1000, rounded first;
    // unrounded it would be 256.30.
    EXPECT_DOUBLE_EQ(OnePercentValue(512.6, 0.05), 256.50);
    // 500 / 100 = 5 is above the limit of 3. A limit of 0 switches the check off, and a ratio
    // equal to the limit passes.
    EXPECT_FALSE(VolumeRatioOk(3, 500, 100));
    EXPECT_TRUE(VolumeRatioOk(0, 500, 100));
    EXPECT_TRUE(VolumeRatioOk(5, 500, 0 + 100));
    EXPECT_FALSE(VolumeRatioOk(3, 4, 0)); // no bid volume counts as 1
    EXPECT_DOUBLE_EQ(ReferenceRatio(2.0, 0.5), 25);
    EXPECT_DOUBLE_EQ(ReferenceRatio(0, 0.5), -100);
    EXPECT_EQ(UnderlyingLabel(CString("ABCD"), "2330.TW"), "ABCD(2330)");
    EXPECT_EQ(UnderlyingLabel(std::nullopt, "2330.TW"), "-");
    // Both sides are compared after rounding: 1.004 becomes 1.00 and is not above, 1.006 becomes
    // 1.01 and is.
    EXPECT_FALSE(AboveAtTwoDecimals(1.004, 1.00));
    EXPECT_TRUE(AboveAtTwoDecimals(1.006, 1.00));
}

TEST(QuoteFiguresTest, TheUnderlyingsSpreadAgainstTheLimits)
{
    struct Case
    {
        int ticks;
        double ratio;
        const char* ratioLimit;
        int tickLimit;
        std::optional<SpreadFault> fault;
    };
    // An empty ratio limit and a tick limit of 0 each mean no limit, so 9 ticks at a ratio of 9
    // pass. A value equal to its limit passes as well, and negative ticks stand for a spread that
    // could not be measured.
    const Case cases[] = {
        {-1, 0, "", 1, SpreadFault::NotMeasured},    {2, 0.5, "0.5", 0, std::nullopt},
        {2, 0.6, "0.5", 0, SpreadFault::RatioAbove}, {3, 0.1, "", 3, std::nullopt},
        {4, 0.1, "", 3, SpreadFault::TicksAbove},    {9, 9, "", 0, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CheckUnderlyingSpread(test.ticks, test.ratio, test.ratioLimit, test.tickLimit), test.fault)
            << test.ticks << " " << test.ratio;
}

} // namespace
