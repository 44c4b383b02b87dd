/*
 * Checks the arithmetic behind the expert buy and sell tabs without a window or a broker. Rows
 * with order book levels and a set of settings go in; a pick with price, units and flags comes
 * out. On the buy side RunExpertBuyFilter walks a list of rows, because the total cap depends on
 * the rows before; on the sell side ChooseSellPriceVolume takes one row at a time. Amounts are in
 * ten thousands, so 476 units at 1.00 cost 47.60.
 */
#include "views/warrant_expert/ExpertRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpertRulesTest, KindsAndCaptionsOfEachSide)
{
    struct Case
    {
        ExpertSide side;
        int kind;
        const char* id;
        const char* title;
        const char* tab;
    };
    // A kind that the side does not know leaves its part of the caption empty, as 5 does for
    // buying and 1 for selling. Without an underlying the sell side writes 全商品, while the buy side
    // has no caption at all.
    const Case cases[] = {
        {ExpertSide::Buy, 1, "2330", "2330 台積電 買進認購", "台積電(2330) 購"},
        {ExpertSide::Buy, 2, "2330", "2330 台積電 買進認售", "台積電(2330) 售"},
        {ExpertSide::Buy, 3, "2330", "2330 台積電 賣進認購", "台積電(2330) 購"},
        {ExpertSide::Buy, 5, "2330", "2330 台積電 ", "台積電(2330) "},
        {ExpertSide::Buy, 1, "", "", ""},
        {ExpertSide::Sell, 3, "2330", "2330 台積電 賣出認購", "台積電(2330) 購"},
        {ExpertSide::Sell, 4, "", "全商品 賣出認售", "全商品 售"},
        {ExpertSide::Sell, 5, "", "全商品 賣出全部", "全商品 "},
        {ExpertSide::Sell, 1, "", "全商品 ", "全商品 "},
    };
    for (const Case& test : cases) {
        // An empty id goes with an empty name, so the name cannot slip into the captions of all
        // products.
        const ExpertCaptions captions = ExpertCaptionsFor(test.side, test.kind, test.id, test.id[0] ? "台積電" : "");
        EXPECT_EQ(captions.title, test.title) << test.kind;
        EXPECT_EQ(captions.tab, test.tab) << test.kind;
    }
}

// Fills the ask levels from the first on; the list may hold no more levels than row.asks has. With
// ticks at 1 the row stays within a tick limit unless a test raises it.
ExpertBuyRow Row(std::initializer_list<ExpertAsk> asks, int issuer = 0)
{
    ExpertBuyRow row;
    size_t level = 0;
    for (const ExpertAsk& ask : asks)
        row.asks[level++] = ask;
    row.issuer = issuer;
    row.ticks = 1;
    return row;
}

// A pick carries the price of the last level it took from, and its amount is all its units at that
// price. The done flag is set when a single cap, an issuer's cap or the volume limit cuts the
// units short.
TEST(ExpertRulesTest, TheBuyWalkStopsAtEachCap)
{
    struct Case
    {
        const char* name;
        std::vector<ExpertBuyRow> rows;
        ExpertBuySettings settings;
        std::vector<int> units;
        std::vector<double> prices;
        std::vector<bool> done;
    };
    ExpertBuySettings single;
    single.singleCap = 50;
    single.levels = 2;
    ExpertBuySettings total;
    total.totalCap = 100;
    // Each copy takes over the caps set so far: 50 for a row, then 20 for issuer 1901. A singleCap
    // of 0 means no cap, so in brokerOnly the issuer's cap works alone.
    ExpertBuySettings broker = single;
    broker.brokerCaps = ParseIssuerCaps("1901-20;");
    ExpertBuySettings brokerOnly = broker;
    brokerOnly.singleCap = 0;
    ExpertBuySettings limited;
    limited.limitUnits = 10;
    ExpertBuySettings bounded;
    // The third figure of an ask is held against these bounds: 2 lies within 0 to 3 and its level
    // is taken, 4 does not and its level is left out.
    bounded.levels = 2;
    bounded.spread = {0.0, 3.0};
    ExpertBuySettings ticks;
    ticks.maxTicks = 3;
    std::vector<ExpertBuyRow> farRow{Row({{1.00, 10, 1}})};
    farRow[0].ticks = 4;
    // At the single cap, 800 units at 1.00 would cost 80, so 50 x 10 / 1.00 = 500 are taken. The
    // total cap of 100 does not cut a row: two rows of 40 make 80, a third would make 120, and it
    // gets 0 units although 200 would fit. The issuer's cap of 20 leaves 200 units at 1.00.
    const Case cases[] = {
        {"under the single cap", {Row({{1.00, 300, 1}, {1.05, 100, 2}})}, single, {400}, {1.05}, {false}},
        {"at the single cap", {Row({{1.00, 800, 1}, {1.05, 100, 2}})}, single, {500}, {1.00}, {true}},
        {"the total cap stops outright",
         {Row({{1.00, 400, 1}}), Row({{1.00, 400, 2}}), Row({{1.00, 400, 3}})},
         total,
         {400, 400, 0},
         {1.00, 1.00, 0},
         {false, false, false}},
        {"an issuer's cap below the single one", {Row({{1.00, 300, 1}}, 1901)}, broker, {200}, {1.00}, {true}},
        {"an issuer's cap alone", {Row({{1.00, 300, 1}}, 1901)}, brokerOnly, {200}, {1.00}, {true}},
        {"the volume limit", {Row({{1.00, 30, 1}})}, limited, {10}, {1.00}, {true}},
        {"a level outside the bounds", {Row({{1.00, 30, 2}, {1.05, 30, 4}})}, bounded, {30}, {1.00}, {false}},
        {"too many ticks", farRow, ticks, {0}, {0}, {false}},
    };
    for (const Case& test : cases) {
        const std::vector<ExpertBuyPick> picks = RunExpertBuyFilter(test.rows, test.settings);
        // The walk gives one pick for each row, skipped rows included, and the loop below relies
        // on the two lists matching by position.
        ASSERT_EQ(picks.size(), test.units.size()) << test.name;
        for (size_t i = 0; i < picks.size(); ++i) {
            EXPECT_EQ(picks[i].units, test.units[i]) << test.name << " " << i;
            EXPECT_DOUBLE_EQ(picks[i].price.price, test.prices[i]) << test.name << " " << i;
            EXPECT_NEAR(picks[i].amount, ExpertAmount(test.units[i], test.prices[i]), 1e-9) << test.name;
            EXPECT_EQ(picks[i].done, test.done[i]) << test.name << " " << i;
            EXPECT_EQ(picks[i].ticked, test.units[i] > 0) << test.name << " " << i;
        }
    }
}

TEST(ExpertRulesTest, ACapWithNoRoomKeepsThePriceAndItsAmount)
{
    // 476 units at 1.00, then a second level at 1.05 under a cap of 50: 50 x 10 / 1.05 is 476 again, so no unit is
    // added and the row stays at 1.00, costing 47.60 and not the 49.98 of the higher price.
    ExpertBuySettings settings;
    settings.singleCap = 50;
    settings.levels = 2;
    const std::vector<ExpertBuyPick> picks = RunExpertBuyFilter({Row({{1.00, 476, 1}, {1.05, 10, 2}})}, settings);
    EXPECT_EQ(picks[0].units, 476);
    EXPECT_DOUBLE_EQ(picks[0].price.price, 1.00);
    EXPECT_NEAR(picks[0].amount, 47.60, 1e-9);
    EXPECT_TRUE(picks[0].done);

    // 11 x 10 / 1.10 is a hair short of 100 in doubles; it still buys 100 units.
    settings.singleCap = 11;
    settings.levels = 1;
    EXPECT_EQ(RunExpertBuyFilter({Row({{1.10, 500, 1}})}, settings)[0].units, 100);
}

TEST(ExpertRulesTest, AWalkedPriceLeavesAsTheLimitItShows)
{
    // A row priced at the market by choice 3 and then walked again shows the level's price: it must leave as a
    // limit order at that price, not as a market order. A row the walk leaves alone keeps its market price.
    ExpertBuyRow walked = Row({{1.20, 5, 1}});
    walked.price = ChoosePrice(ExpertSide::Buy, 3, 0, 0, 1.35);
    // A row without asks gives the walk nothing to take, which is how it comes to be left alone.
    ExpertBuyRow skipped = Row({});
    skipped.price = walked.price;
    const std::vector<ExpertBuyPick> picks = RunExpertBuyFilter({walked, skipped}, {});
    EXPECT_EQ(picks[0].price.kind, ExpertPriceKind::Limit);
    EXPECT_FALSE(picks[0].price.textMode);
    EXPECT_DOUBLE_EQ(picks[0].price.AmountPrice(), 1.20);
    EXPECT_EQ(picks[1].price.kind, ExpertPriceKind::MarketBuy);
    EXPECT_TRUE(picks[1].price.textMode);
    EXPECT_DOUBLE_EQ(picks[1].price.AmountPrice(), 1.35);

    const ExpertPrice sell = ChoosePrice(ExpertSide::Sell, 3, 0, 0, 1.35);
    EXPECT_EQ(sell.kind, ExpertPriceKind::MarketSell);
    // Selling at the market has no amount price, although the same 1.35 was passed in as for the
    // buy.
    EXPECT_DOUBLE_EQ(sell.AmountPrice(), 0);
    // Choice 1 takes the third argument and choice 2 the fourth.
    EXPECT_EQ(ChoosePrice(ExpertSide::Sell, 1, 1.45, 1.50, 1.35).price, 1.45);
    EXPECT_EQ(ChoosePrice(ExpertSide::Buy, 2, 1.45, 1.50, 1.35).price, 1.50);
}

TEST(ExpertRulesTest, VolumeCommandsStayWithinTheHolding)
{
    struct Case
    {
        int mode;
        int current;
        int typed;
        std::optional<int> holding;
        std::optional<int> units;
    };
    // Mode 1 takes the typed volume, held to the holding: 12 becomes 10. Mode 2 halves the current
    // one and drops the fraction: 5 gives 2 and 1 gives 0. From 0 there is nothing to halve, and
    // the empty result differs from a volume of 0. A missing holding sets no limit.
    const Case cases[] = {
        {1, 0, 7, std::nullopt, 7}, {1, 0, 12, 10, 10},           {2, 5, -1, std::nullopt, 2},
        {2, 1, -1, 10, 0},          {2, 0, -1, 10, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ExpertVolume(test.mode, test.current, test.typed, test.holding), test.units)
            << test.mode << " " << test.current << " " << test.typed;

    EXPECT_EQ(ClampToHolding(15, 10), 10);
    EXPECT_EQ(ClampToHolding(4, 10), 4);
    EXPECT_EQ(ClampToHolding(-3, 10), 0);
}

} // namespace

namespace {

TEST(ExpertRulesTest, TheSellChoiceTakesTheHoldingFromTheBids)
{
    // Price, units and distance for each level, best bid first. Against the holding of 10 the
    // first level takes 6 and the first two together 11.
    const std::array<ExpertBid, kFilterLevels> book{{{1.50, 6, 0.5}, {1.45, 5, 1.5}, {1.40, 8, 2.5}}};
    struct Case
    {
        const char* name;
        SellVolumeMode mode;
        int levels;
        int fixedUnits;
        std::optional<double> low;
        int maxTicks;
        double price;
        int units;
        bool sendable;
    };
    // The price is that of the level at which the units are covered. All 10 need two levels and go
    // at 1.45, a fixed 4 fit the first at 1.50, and with one level allowed only its 6 units are
    // sold. With a lower bound of 2.0 the distances 0.5 and 1.5 fall out, which leaves 8 units at
    // 1.40.
    const Case cases[] = {
        {"absorbed, capped at the holding", SellVolumeMode::Absorbed, 3, 0, {}, 0, 1.45, 10, true},
        {"fixed volume", SellVolumeMode::Fixed, 3, 4, {}, 0, 1.50, 4, true},
        {"one level", SellVolumeMode::Absorbed, 1, 0, {}, 0, 1.50, 6, true},
        {"whole holding", SellVolumeMode::Holding, 3, 0, {}, 0, 1.45, 10, true},
        {"a lower bound only the third level meets", SellVolumeMode::Absorbed, 3, 0, 2.0, 0, 1.40, 8, true},
        {"too many ticks", SellVolumeMode::Absorbed, 3, 0, {}, 5, 0.80, 10, false},
    };
    for (const Case& test : cases) {
        // The one case that sets a tick limit, 5, gets a row of 7 ticks and so fails it; the
        // others stay at 1.
        ExpertSellRow row{.bids = book, .ticks = test.maxTicks ? 7 : 1, .holding = 10};
        row.price = ChoosePrice(ExpertSide::Sell, 3, 0, 0, 0.80);
        // 0.80 is no price of the book, so finding it in the pick shows that the row's own price
        // was kept.
        row.price.price = 0.80;
        ExpertSellSettings settings{.levels = test.levels, .mode = test.mode, .fixedUnits = test.fixedUnits};
        settings.distance.low = test.low;
        settings.maxTicks = test.maxTicks;
        const ExpertSellPick pick = ChooseSellPriceVolume(row, settings);
        EXPECT_DOUBLE_EQ(pick.price.price, test.price) << test.name;
        EXPECT_EQ(pick.units, test.units) << test.name;
        EXPECT_EQ(pick.sendable, test.sendable) << test.name;
        EXPECT_EQ(pick.Ticked(), test.sendable) << test.name;
        // A chosen price is a limit price, whatever the row had before; a row left alone keeps its kind.
        EXPECT_EQ(pick.price.kind, test.sendable ? ExpertPriceKind::Limit : ExpertPriceKind::MarketSell) << test.name;
        EXPECT_EQ(pick.price.textMode, !test.sendable) << test.name;
    }
}

} // namespace

namespace {

TEST(ExpertRulesTest, DifferencesSortKeysAndTicks)
{
    // Buying divides the gap by the first price, 0.05 / 1.00 = 5 percent, and selling by the
    // second, 0.25 / 1.25 = 20 percent.
    EXPECT_NEAR(ExpertPriceDifference(ExpertSide::Buy, 1.00, 1.05), 5.0, 1e-9);
    EXPECT_NEAR(ExpertPriceDifference(ExpertSide::Sell, 1.00, 1.25), 20.0, 1e-9);
    EXPECT_EQ(ExpertPriceDifference(ExpertSide::Buy, std::nullopt, 1.05), kNoPriceDifference);
    // A missing first price counts as 0 when selling, so the gap is the whole 1.25, or 100
    // percent. When buying it is the divisor, and there is no difference to give.
    EXPECT_NEAR(ExpertPriceDifference(ExpertSide::Sell, std::nullopt, 1.25), 100.0, 1e-9);
    EXPECT_EQ(ExpertPriceDifference(ExpertSide::Sell, 1.00, 0), kNoPriceDifference);

    // A difference of exactly 0 sorts with the rows that have none.
    EXPECT_EQ(ExpertSortKey(0), kNoPriceDifference);
    EXPECT_EQ(ExpertSortKey(1.25), 1.25);

    struct Case
    {
        int ticks;
        int maxTicks;
        bool eligible;
    };
    // A maxTicks of 0 turns the check off, so even 999 and -1 pass. With a limit of 3, a count of
    // 3 still passes, while 4 and 0 are refused.
    for (const Case& test :
         {Case{3, 3, true}, Case{4, 3, false}, Case{0, 3, false}, Case{999, 0, true}, Case{-1, 0, true}})
        EXPECT_EQ(ExpertTickEligible(test.ticks, test.maxTicks), test.eligible) << test.ticks << " " << test.maxTicks;
}

} // namespace
