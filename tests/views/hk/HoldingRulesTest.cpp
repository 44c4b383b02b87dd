#include "views/hk/HKHoldingRules.h"

#include <gtest/gtest.h>

namespace {

KXP_HOLDING_HK Holding(int market, const char* currency, const char* name, std::int64_t held)
{
    return {.market = market, .symbol = "0700.HK", .currency = currency, .currencyName = name, .held = held};
}

TEST(HKHoldingRules, TheMarketFilterTakesOnlyTheChosenMarketItself)
{
    const std::vector<HKMarket> markets = {{100, "香港", {101, 102}}, {101, "香港主板"}, {105, "其他"}};
    const std::vector<KXP_HOLDING_HK> records = {Holding(0, "HKD", "港幣", 1), Holding(1, "HKD", "港幣", 2),
                                                 Holding(5, "HKD", "港幣", 3)};
    const auto heldOf = [&](int chosen) {
        std::vector<std::int64_t> held;
        for (const KXP_HOLDING_HK& holding : FilterHKHoldings(records, markets, chosen))
            held.push_back(holding.held);
        return held;
    };
    EXPECT_EQ(heldOf(kHKAllMarketsId), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(heldOf(100), (std::vector<std::int64_t>{1})); // its sub-market 101 is not it
    EXPECT_EQ(heldOf(105), (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(heldOf(150).empty()); // not listed
}

// A valuation or a cost that the server does not give makes no difference and no ratio.
TEST(HKHoldingRules, TheValuationOfTheServerIsANumberOrNothing)
{
    constexpr std::nullopt_t none = std::nullopt;
    struct Case
    {
        std::optional<double> cost;
        const char* reference;
        std::optional<double> value;
        std::optional<double> difference;
        std::optional<double> ratio;
    };
    const Case cases[] = {
        {1000, "800", 800, 200, 0.2},    {1000, "1250.5", 1250.5, -250.5, -0.2505},
        {1000, "abc", none, none, none}, // no number: no valuation
        {1000, "", none, none, none},    {1000, "--", none, none, none},
        {none, "800", 800, none, none},  {0, "300", 300, -300, 0}, // a cost of 0: no ratio, and no division
    };
    for (const Case& test : cases) {
        KXP_HOLDING_HK holding{.cost = test.cost.value_or(0), .referenceValue = test.reference};
        holding.given.cost = test.cost.has_value();
        EXPECT_EQ(HKReferenceValue(holding), test.value) << test.reference;
        EXPECT_EQ(HKValueDifference(holding), test.difference) << test.reference;
        EXPECT_EQ(HKValueDifferenceRatio(holding), test.ratio) << test.reference;
    }
}

// A holding without a held quantity, or without a price above 0 yet, adds nothing to its currency's total; a
// currency none of whose holdings has a worth has no total.
TEST(HKHoldingRules, TotalsGoByCurrencyCodeAndLeaveOutHoldingsWithoutCodeOrName)
{
    const KXP_HOLDING_HK tencent = Holding(1, "HKD", "港幣", 300);
    const KXP_HOLDING_HK hsbc = Holding(1, "HKD", "港幣", 2000);
    KXP_HOLDING_HK untold = Holding(1, "HKD", "港幣", 0);
    untold.given.held = false;
    const KXP_HOLDING_HK counter = Holding(1, "CNY", "人民幣", 200);
    const KXP_HOLDING_HK unnamed = Holding(1, "USD", "", 100);
    const KXP_HOLDING_HK uncoded = Holding(1, "", "美元", 100);
    const KXP_HOLDING_HK unpriced = Holding(1, "SGD", "新加坡幣", 100);
    const HKPricedHolding priced[] = {{&tencent, 415.2}, {&counter, 380.6}, {&hsbc, 72.85},  {&untold, 20.25},
                                      {&unnamed, 10},    {&uncoded, 10},    {&unpriced, 0.0}};

    const std::vector<HKCurrencyTotal> totals = SumHKHoldingValues(priced);

    ASSERT_EQ(totals.size(), 3U);
    EXPECT_EQ(totals[0].currency, "CNY");
    EXPECT_DOUBLE_EQ(totals[0].value.value(), 76'120);
    EXPECT_EQ(totals[1].name, "港幣");
    EXPECT_DOUBLE_EQ(totals[1].value.value(), 124'560 + 145'700);
    EXPECT_EQ(totals[2].name, "新加坡幣");
    EXPECT_EQ(totals[2].value, std::nullopt);
}

// The editor shows the volume in the unit that the order is typed in: lots of a board lot, shares otherwise.
TEST(HKHoldingRules, TheVolumeEditorShowsTheTypingUnit)
{
    COrder lots;
    lots.dealKind = DealKind::Stock;
    lots.unitMode = UnitMode::Lots;
    lots.unitSize = 1000;
    COrder shares = lots;
    shares.dealKind = DealKind::HongKong;
    shares.unitSize = 400;

    struct Case
    {
        const COrder* order;
        int orderType;
        std::int64_t volume;
        std::int64_t shown;
    };
    const Case cases[] = {
        {&lots, 0, 2'000'000, 2000},
        {&lots, 1, 2000, 2000}, // a type that is typed in shares
        {&lots, 9, 2000, 2000},
        {&shares, 0, 1600, 1600},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(HKVolumeToTyped(*test.order, test.orderType, test.volume), test.shown) << test.volume;
    }
}

} // namespace
