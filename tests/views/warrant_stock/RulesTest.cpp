#include "views/warrant_common/LossRules.h"
#include "views/warrant_stock/Allocation.h"
#include "views/warrant_stock/CombinedRows.h"
#include "views/warrant_stock/PriceDepth.h"
#include "views/warrant_stock/SellRows.h"
#include "views/warrant_stock/StockOrders.h"
#include "views/warrant_stock/StockRows.h"

#include <gtest/gtest.h>

namespace {

using namespace warr_stock;

const SymbolInfo kWarrant{.id = "030001.TW", .name = "台積電甲購", .kind = SymbolKind::Warrant};

// Levels given as {price, volume}, best first.
DepthBook Book(std::vector<DepthLevel> bids, std::vector<DepthLevel> asks)
{
    DepthBook book;
    std::copy(bids.begin(), bids.end(), book.bids.begin());
    std::copy(asks.begin(), asks.end(), book.asks.begin());
    return book;
}

TEST(PriceDepthTest, TicksAreCountedUpToTheBound)
{
    struct Case
    {
        double from, to;
        int ticks;
    };
    for (const Case& c : {Case{1.00, 1.00, 0}, Case{1.00, 1.01, 1}, Case{1.05, 1.00, 0}, Case{4.98, 5.05, 3},
                          Case{0.10, 50.00, kMostCountedTicks}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(CountPriceTicks(kWarrant, c.from, c.to), c.ticks);
    }
}

TEST(PriceDepthTest, ThreeFilledBidsATickApartSupportTheAsksUpToTwoTicksAbove)
{
    struct Case
    {
        const char* what;
        DepthBook book;
        int levels;
        std::optional<SupportedDepth> depth;
    };
    const std::vector<DepthLevel> asks = {{1.01, 30}, {1.02, 40}, {1.03, 50}, {1.04, 60}};
    const Case cases[] = {
        {"run from bid 1", Book({{1.00, 100}, {0.99, 150}, {0.98, 100}}, asks), 3, SupportedDepth{70, 1.02}},
        {"one level only", Book({{1.00, 100}, {0.99, 150}, {0.98, 100}}, asks), 1, SupportedDepth{30, 1.02}},
        {"99 lots break it", Book({{1.00, 100}, {0.99, 99}, {0.98, 100}}, asks), 3, std::nullopt},
        {"a gap of two ticks", Book({{1.00, 100}, {0.98, 150}, {0.97, 100}}, asks), 3, std::nullopt},
        {"run from bid 2", Book({{1.00, 5}, {0.99, 100}, {0.98, 100}, {0.97, 100}}, asks), 3, SupportedDepth{30, 1.01}},
        {"no asks", Book({{1.00, 100}, {0.99, 150}, {0.98, 100}}, {}), 3, SupportedDepth{0, 1.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SupportedDepth> depth = FindSupportedAskDepth(kWarrant, c.book, c.levels);
        ASSERT_EQ(depth.has_value(), c.depth.has_value());
        if (depth) {
            EXPECT_EQ(depth->volume, c.depth->volume);
            EXPECT_NEAR(depth->price, c.depth->price, 1e-9);
        }
    }
}

TEST(PriceDepthTest, TheSellSideStopsOnceItCoversTheHoldingAndTakesItsLowestBid)
{
    const DepthBook book =
        Book({{1.00, 30}, {0.99, 40}, {0.98, 50}, {0.97, 50}}, {{1.01, 100}, {1.02, 100}, {1.03, 100}});
    struct Case
    {
        int levels, holding;
        std::optional<SupportedDepth> depth;
    };
    for (const Case& c : {Case{3, 50, SupportedDepth{70, 0.99}}, Case{3, 500, SupportedDepth{70, 0.99}},
                          Case{1, 500, SupportedDepth{30, 1.00}}, Case{3, 0, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, holding " << c.holding);
        const std::optional<SupportedDepth> depth = FindSupportedBidDepth(kWarrant, book, c.levels, c.holding);
        ASSERT_EQ(depth.has_value(), c.depth.has_value());
        if (depth) {
            EXPECT_EQ(depth->volume, c.depth->volume);
            EXPECT_NEAR(depth->price, c.depth->price, 1e-9);
        }
    }
}

TEST(LossRulesTest, TheLossIsJudgedAtTheTwoDecimalsShown)
{
    struct Case
    {
        double price, cost;
        bool asks;
    };
    for (const Case& c : {Case{0.90, 1.00, true}, Case{0.91, 1.00, false}, Case{0.50, 1.00, true},
                          Case{1.10, 1.00, false}, Case{0.90, 0, false}, Case{2.70, 3.00, true}}) {
        SCOPED_TRACE(testing::Message() << c.price << " against " << c.cost);
        EXPECT_EQ(SaleNeedsLossConfirmation(c.price, c.cost), c.asks);
    }
}

TEST(LossRulesTest, LotsWithinAnAmountCountAWholeQuotientAsWhole)
{
    struct Case
    {
        double amount, price;
        int lots;
    };
    for (const Case& c :
         {Case{11, 1.10, 100}, Case{100, 2.5, 400}, Case{100, 2.51, 398}, Case{5, 0, 0}, Case{0.1, 1.01, 0}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " at " << c.price);
        EXPECT_EQ(LotsWithinAmount(c.amount, c.price), c.lots);
    }
}

AllocRow Warrant(std::vector<AllocLevel> levels, int issuer = 0, double price = 0)
{
    AllocRow row{.warrant = true, .issuer = issuer, .leverage = 4, .price = price, .checkable = true};
    std::copy(levels.begin(), levels.end(), row.levels.begin());
    return row;
}

struct Expected
{
    int lots;
    double price;
    double amount;
    bool ticked;
};

void ExpectResult(const AllocResult& result, const Expected& expected)
{
    EXPECT_EQ(result.lots, expected.lots);
    EXPECT_NEAR(result.price, expected.price, 1e-9);
    EXPECT_NEAR(result.amount, expected.amount, 1e-9);
    EXPECT_EQ(result.ticked, expected.ticked);
}

TEST(AllocationTest, LevelsAddUpAndEachCountsAtItsOwnPrice)
{
    const std::vector<AllocRow> rows = {Warrant({{1.0, 1.00, 10}, {2.0, 1.01, 20}}),
                                        Warrant({{0.5, 2.00, 5}, {1.5, 2.02, 0}})};
    const std::vector<AllocResult> results = Allocate(rows, {.warrantLevels = 2});
    ExpectResult(results[0], {30, 1.01, 3.03, true});
    EXPECT_NEAR(results[0].leveraged, 12.12, 1e-9);
    ExpectResult(results[1], {5, 2.00, 1.0, true});
}

TEST(AllocationTest, CapsCutTheLotsAndAFallBackPriceRepricesTheAmount)
{
    struct Case
    {
        const char* what;
        AllocSettings settings;
        std::vector<AllocRow> rows;
        Expected first;
    };
    const Case cases[] = {
        {"order cap", {.warrantLevels = 1, .orderCap = 100}, {Warrant({{1, 2.50, 1000}})}, {400, 2.50, 100, true}},
        // The second level's cap leaves the lots of the first: its price, and its amount at that price.
        {"fallen back",
         {.warrantLevels = 2, .orderCap = 100},
         {Warrant({{1, 2.50, 398}, {2, 2.51, 50}})},
         {398, 2.50, 99.5, true}},
        {"issuer cap below the order cap",
         {.warrantLevels = 1, .orderCap = 100, .issuerCaps = {{920, {.limit = 11}}}},
         {Warrant({{1, 1.10, 1000}}, 920)},
         {100, 1.10, 11.0, true}},
        {"issuer cap of 0 lifts the cap",
         {.warrantLevels = 1, .orderCap = 100, .issuerCaps = {{920, {.limit = 0}}}},
         {Warrant({{1, 2.50, 1000}}, 920)},
         {1000, 2.50, 250, true}},
        {"most lots 0", {.warrantLevels = 1, .maxLots = 0}, {Warrant({{1, 2.50, 10}}, 0, 2.50)}, {0, 2.50, 0, true}},
        // The second generation limits an issuer's rows in lots.
        {"issuer lots",
         {.warrantLevels = 1, .issuerLots = {{920, 50}}},
         {Warrant({{1, 2.00, 80}}, 920)},
         {50, 2.00, 10, true}},
        {"issuer lots at the second level",
         {.warrantLevels = 2, .issuerLots = {{920, 10}}},
         {Warrant({{1, 2.00, 10}, {2, 2.01, 5}}, 920)},
         {10, 2.00, 2.0, true}},
        {"issuer listed without lots",
         {.warrantLevels = 1, .issuerLots = {{920, -1}}},
         {Warrant({{1, 2.00, 80}}, 920)},
         {80, 2.00, 16, true}},
        {"issuer lots of 0",
         {.warrantLevels = 1, .issuerLots = {{920, 0}}},
         {Warrant({{1, 2.00, 80}}, 920)},
         {80, 2.00, 16, true}},
        {"another issuer's lots",
         {.warrantLevels = 1, .issuerLots = {{921, 5}}},
         {Warrant({{1, 2.00, 80}}, 920)},
         {80, 2.00, 16, true}},
        {"spread above the bound",
         {.spreadHigh = "0.9", .warrantLevels = 1},
         {Warrant({{1, 2.50, 10}})},
         {0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectResult(Allocate(c.rows, c.settings)[0], c.first);
    }
}

TEST(AllocationTest, TheTotalCapStopsAtTheFirstOvershootAndTheStockPassStillRuns)
{
    AllocRow stock = Warrant({{0.1, 600, 2}});
    stock.warrant = false;
    const std::vector<AllocRow> rows = {Warrant({{1.0, 1.00, 30}}), Warrant({{2.0, 1.00, 30}}),
                                        Warrant({{3.0, 1.00, 1}}), stock};
    const std::vector<AllocResult> results =
        Allocate(rows, {.warrantLevels = 1, .stockLevels = 1, .totalCap = 5, .stockPass = true});
    ExpectResult(results[0], {30, 1.00, 3.0, true});
    ExpectResult(results[1], {0, 0, 0, false});
    ExpectResult(results[2], {0, 0, 0, false});
    ExpectResult(results[3], {2, 600, 120, true});
}

TEST(AllocationTest, TheDepthRuleCountsAllTheLotsItTakesAgainstTheTotal)
{
    AllocRow deep = Warrant({{1.0, 2.00, 10}});
    deep.depth = SupportedDepth{40, 2.02};
    AllocRow unsupported = Warrant({{1.0, 2.00, 10}});
    AllocRow tooDear = Warrant({{1.0, 2.05, 10}});
    tooDear.depth = SupportedDepth{40, 2.02};
    const AllocSettings open{.warrantLevels = 1, .depthRule = true};
    const std::vector<AllocResult> results = Allocate({deep, unsupported, tooDear}, open);
    ExpectResult(results[0], {40, 2.00, 8.0, true});
    ExpectResult(results[1], {0, 0, 0, false});
    ExpectResult(results[2], {0, 0, 0, false});
    // 40 lots at 2.00 come to 8.00, over a total of 5: nothing is written.
    AllocSettings capped = open;
    capped.totalCap = 5;
    ExpectResult(Allocate({deep}, capped)[0], {0, 0, 0, false});
}

TEST(AllocationTest, CandidatesAreServedInTheSortModesOrder)
{
    std::vector<AllocRow> rows = {Warrant({{3.0, 1, 1}}), Warrant({{1.0, 1, 1}}), Warrant({{2.0, 1, 1}})};
    rows[0].lastPrice = 0.5, rows[1].lastPrice = 0.7, rows[2].lastPrice = 0.6;
    rows[0].underlyingNumber = 2330, rows[1].underlyingNumber = 1101, rows[2].underlyingNumber = 2454;
    EXPECT_EQ(CandidateOrder(rows, SortMode::Spread, 0), (std::vector<size_t>{1, 2, 0}));
    EXPECT_EQ(CandidateOrder(rows, SortMode::LastPrice, 0), (std::vector<size_t>{1, 2, 0}));
    EXPECT_EQ(CandidateOrder(rows, SortMode::Underlying, 0), (std::vector<size_t>{2, 0, 1}));
}

TEST(SellPricingTest, BidsAreWalkedUntilTheHoldingIsCoveredAndNeverSoldBeyondIt)
{
    struct Case
    {
        const char* what;
        SellPriceInput input;
        SellPick pick;
    };
    const std::array<SellLevel, kSellLevels> book = {{{1.0, 1.20, 3}, {2.0, 1.19, 4}, {3.0, 1.18, 10}}};
    const Case cases[] = {
        {"two levels cover five lots", {.levels = book, .levelCount = 2, .holding = 5}, {1.19, 5, true}},
        {"bid 1 covers two", {.levels = book, .levelCount = 3, .holding = 2}, {1.20, 2, true}},
        {"all levels short of the holding", {.levels = book, .levelCount = 3, .holding = 50}, {1.18, 17, true}},
        {"a level outside the bounds is skipped",
         {.levels = book, .levelCount = 3, .spreadLow = 1.5, .holding = 5},
         {1.18, 5, true}},
        {"no level", {.levels = book, .levelCount = 3, .spreadHigh = 0.5, .holding = 5}, {0, 0, true}},
        {"too many ticks",
         {.levels = book, .levelCount = 1, .holding = 2, .ticks = 6, .maxTicks = 5},
         {1.20, 2, false}},
        {"no run for the depth rule",
         {.levels = book, .levelCount = 2, .holding = 5, .depthRule = true},
         {1.19, 0, false}},
        {"the depth lowers price and volume",
         {.levels = book, .levelCount = 2, .holding = 5, .depthRule = true, .depth = SupportedDepth{4, 1.18}},
         {1.18, 4, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SellPick pick = PriceSell(c.input);
        EXPECT_NEAR(pick.price, c.pick.price, 1e-9);
        EXPECT_EQ(pick.lots, c.pick.lots);
        EXPECT_EQ(pick.checkable, c.pick.checkable);
    }
}

TEST(SellThresholdTest, ARowIsHeldWhenItsReferenceIsAboveTheVolatilityByTheThresholdOrMore)
{
    struct Case
    {
        const char* what;
        double reference;
        const char* volatility;
        const char* threshold;
        bool held;
    };
    const Case cases[] = {
        {"over the threshold", 100, "70", "20", true},
        {"at the threshold", 100, "80", "20", true},
        {"at the threshold in decimals", 3, "2.70", "10", true},
        {"just under it", 100, "80.5", "20", false},
        {"a volatility over the reference", 100, "120", "20", false},
        {"no reference", 0, "80", "20", false},
        {"a negative reference", -100, "80", "20", false},
        {"no volatility reads as 0", 100, "", "20", true},
        {"no threshold", 100, "10", "", false},
        {"a threshold of 0", 100, "10", "0", false},
        {"a threshold that is no number", 100, "10", "abc", false},
        {"a negative threshold", 100, "120", "-30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HeldBySellThreshold(c.reference, c.volatility, c.threshold), c.held);
    }
}

TEST(ListedRowsTest, TheOrderingsAreStrictOnTheirKeys)
{
    using Compare = bool (*)(const ListedRow&, const ListedRow&);
    struct Case
    {
        const char* what;
        Compare compare;
        ListedRow first;
        ListedRow second; // comes after the first
    };
    const Case cases[] = {
        {"spread", CompareSpreadAsc, {{0, 1.5}, "2330"}, {{0, kNoSpread}, "2330"}},
        {"last price", CompareLastPriceDesc, {{2.5, 1}, "2330"}, {{1.2, 1}, "2330"}},
        {"underlying", CompareUnderlyingAsc, {{0, 1}, "2317"}, {{0, 1}, "2330"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.compare(c.first, c.second));
        EXPECT_FALSE(c.compare(c.second, c.first));
        // Equal keys are neither before nor after each other.
        EXPECT_FALSE(c.compare(c.first, c.first));
        EXPECT_FALSE(c.compare(c.second, c.second));
    }
}

// The rows come out in the order of their keys, each once, and those of equal keys as they came: enough of them that
// a sort which does not keep ties would move some.
TEST(ListedRowsTest, RowsAreListedByTheirKeysAndTiesKeepTheirOrder)
{
    constexpr int kRows = 300;
    constexpr int kSpreads = 3;
    std::vector<ListedRow> keys;
    std::vector<CString> rows;
    std::vector<CString> expected;
    for (int row = 0; row < kRows; ++row) {
        keys.push_back({{0, static_cast<double>(kSpreads - 1 - row % kSpreads)}, "2330"});
        rows.push_back(std::to_string(row));
    }
    for (int spread = 0; spread < kSpreads; ++spread) {
        for (int row = kSpreads - 1 - spread; row < kRows; row += kSpreads)
            expected.push_back(std::to_string(row));
    }
    EXPECT_EQ(InListedOrder(std::move(rows), keys, CompareSpreadAsc), expected);
}

COrder Order(const CString& symbol, std::int64_t volume)
{
    return {.symbol = symbol, .volume = volume};
}

std::vector<std::pair<CString, std::int64_t>> Pieces(const std::vector<COrder>& orders)
{
    std::vector<std::pair<CString, std::int64_t>> pieces;
    for (const COrder& order : orders)
        pieces.emplace_back(order.symbol, order.volume);
    return pieces;
}

TEST(StockOrdersTest, ALargeOrderIsFollowedByItsPiecesBeforeTheNextRow)
{
    using Pieces_ = std::vector<std::pair<CString, std::int64_t>>;
    struct Case
    {
        std::vector<COrder> orders;
        Pieces_ pieces;
    };
    const Case cases[] = {
        {{Order("030001.TW", 1200000), Order("030002.TW", 5000)},
         {{"030001.TW", 499000}, {"030001.TW", 499000}, {"030001.TW", 202000}, {"030002.TW", 5000}}},
        {{Order("030001.TW", 499000)}, {{"030001.TW", 499000}}},
        {{Order("030001.TW", 499001)}, {{"030001.TW", 499000}, {"030001.TW", 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(SplitAndGroup(c.orders)), c.pieces);
}

TEST(StockOrdersTest, TheIssuerModeSendsIssuerByIssuerAndEachGenerationHasItsOwnUseOfTheUnlisted)
{
    const std::vector<COrder> orders = {Order("030001.TW", 1000), Order("030002.TW", 1000), Order("030003.TW", 1000),
                                        Order("030004.TW", 1000)};
    const std::map<CString, int> issuers = {
        {"030001.TW", 1901}, {"030002.TW", 1900}, {"030003.TW", 1902}, {"030004.TW", 1900}};
    const IssuerOf issuerOf = [&](const COrder& order) { return issuers.at(order.symbol); };
    struct Case
    {
        CString mode, list;
        std::optional<std::vector<CString>> symbols;
        IssuerModeRule rule = {};
    };
    const std::vector<CString> asChecked = {"030001.TW", "030002.TW", "030003.TW", "030004.TW"};
    const Case cases[] = {
        {"S", "1900;1901", std::vector<CString>{"030002.TW", "030004.TW", "030001.TW"}},
        {"Sx", "1901;0;1900", std::vector<CString>{"030001.TW"}},
        {"S", "1999", std::nullopt},
        {"", "1999", asChecked},
        // The second generation sends the unlisted issuers last, and needs the mode to be "S" alone.
        {"S", "1902;1901", std::vector<CString>{"030003.TW", "030001.TW", "030002.TW", "030004.TW"},
         kSecondGenerationIssuerMode},
        {"S", "1999", asChecked, kSecondGenerationIssuerMode},
        {"Sx", "1902;1901", asChecked, kSecondGenerationIssuerMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + " " + c.list + (c.rule.exactMode ? " second" : " first"));
        const std::optional<std::vector<COrder>> ordered = OrderByIssuers(orders, c.mode, c.list, issuerOf, c.rule);
        ASSERT_EQ(ordered.has_value(), c.symbols.has_value());
        if (!ordered)
            continue;
        std::vector<CString> symbols;
        for (const COrder& order : *ordered)
            symbols.push_back(order.symbol);
        EXPECT_EQ(symbols, *c.symbols);
    }
}

TEST(CombinedSettingsTest, BrokerLotsKeepTheFirstOfAnIdAndEndWithIdZero)
{
    const struct
    {
        const char* text;
        BrokerLotCaps caps;
    } cases[] = {
        {"1902_50;1901_;", {{1902, 50}, {1901, -1}, {0, -1}}},
        {"1902_50;1902_70", {{1902, 50}, {0, -1}}},
        {"1902_50;0_9;1901_5", {{1902, 50}, {0, 9}}},
        {"1902", {{0, -1}}},
        {"", {{0, -1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseBrokerLots(c.text), c.caps) << c.text;
}

TEST(CombinedSettingsTest, TheLiquidityRuleSellsFromTypeNineAndBuysFromTypeSeven)
{
    const struct
    {
        int type2;
        bool buyRule;
        bool sellRule;
    } cases[] = {{1, false, false}, {6, false, false}, {7, true, false},
                 {8, true, false},  {9, true, true},   {12, true, true}};
    for (const auto& c : cases) {
        WarrFilterInfo2 filter;
        filter.nTabType2 = c.type2;
        EXPECT_EQ(BuySettings(filter).depthRule, c.buyRule) << c.type2;
        EXPECT_EQ(SellSettings(filter).depthRule, c.sellRule) << c.type2;
    }
}

TEST(CombinedSettingsTest, TheBuySideAlwaysNamesTheMarketAndTheSellSideOnlyWithAnUnderlying)
{
    WarrFilterInfo2 filter;
    filter.nTabType = 7; // sells calls under the liquidity rule in the first generation's numbering
    filter.nIocMode = 1;
    EXPECT_EQ(BuySettings(filter).underlying, ".TW");
    EXPECT_EQ(SellSettings(filter).underlying, "");
    EXPECT_EQ(SellSettings(filter).type, 3);
    EXPECT_EQ(SellSettings(filter).condition, OrderCondition::StockIoc);
    filter.strUnderlying = "2330";
    filter.nIocMode = 2;
    EXPECT_EQ(BuySettings(filter).underlying, "2330.TW");
    EXPECT_EQ(SellSettings(filter).underlying, "2330.TW");
    EXPECT_EQ(BuySettings(filter).condition, OrderCondition::Rod);
}

} // namespace
