/*
 * Checks how figures are formatted, rounded, stepped and coded on their way between orders,
 * records and the screen. The first tests call static helpers with tables of input and expected
 * output, while those on the TradeTest fixture also use its order texts and its quote feed. Price
 * steps depend on the symbol, the price and a trade date, which comes from the shared Clock when
 * none is given. Trade types are converted both ways, since orders and records number them
 * differently.
 */
#include "platform/base/Clock.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/trade/TradeUtility.h"
#include "tests/trade/TradeTesting.h"

#include <cmath>

namespace {

TEST(Figures, ConvertNumberGroupsNumbersAndLeavesOtherTextAlone)
{
    // Decimals of -1 keep the fraction as written, and 0 or more rounds to that many places.
    // Rounding can add a digit, so grouping has to follow it: 999999.995 becomes 1,000,000.00. A
    // negative figure that rounds to nothing loses its sign. The twenty-digit row is beyond a
    // signed 64-bit integer and the precision of a double, so a reading through either would spoil
    // it.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"1234567.50", -1, "1,234,567.50"},
        {"-123456", -1, "-123,456"},
        {" 000999 ", -1, "999"},
        {"1200股", -1, "1,200股"},
        {"1234.5%", 2, "1,234.50%"},
        {"999999.995", 2, "1,000,000.00"},
        {"-2.5", 0, "-3"},
        {"-0.004", 2, "0.00"},
        {"12345678901234567890", -1, "12,345,678,901,234,567,890"},
        {"2026/01/05", -1, "2026/01/05"},
        {"00632R", -1, "00632R"},
        {"--", 2, "--"},
        {"", 2, ""},
    };
    for (const auto& [text, decimals, expected] : cases) {
        EXPECT_EQ(COrderUtil::ConvertNumber(text, decimals), expected);
        // Text that is already formatted must come back unchanged, so converting it a second time
        // does no harm.
        EXPECT_EQ(COrderUtil::ConvertNumber(expected, decimals), expected);
    }
}

TEST(Figures, RoundingGoesByTheDecimalFigureThatIsMeant)
{
    // 1.005 is stored slightly below its decimal figure yet must round to 1.01. The allowance for
    // binary error has to stay small: 1424.999 is really below 1425 and is cut to 1424.
    const std::tuple<double, int, double, double> cases[] = {
        {1.005, 2, 1.01, 1.0}, {0.29 * 100, 0, 29, 29}, {-2.5, 0, -3, -2}, {1424.999, 0, 1425, 1424}};
    for (const auto& [value, decimals, rounded, cut] : cases) {
        EXPECT_EQ(CTradeUtility::Rounding(value, decimals), rounded);
        EXPECT_EQ(CTradeUtility::Truncing(value, decimals), cut);
    }
    // The result needs more than 32 bits. Figures out of range are held at the 64-bit bound and
    // NaN gives 0, because a bare cast of either is undefined in C++.
    EXPECT_EQ(COrderUtil::Double2Long(4'999'999'999.5), 5'000'000'000);
    EXPECT_EQ(COrderUtil::Double2Long(1e308), INT64_MAX);
    EXPECT_EQ(COrderUtil::Double2Long(NAN), 0);
}

TEST(Figures, PriceStepsChangeAtTheEdgesOfTheirBands)
{
    using enum SymbolKind;
    // The middle price of a row is the edge of a band, with the next valid prices on either side.
    // For a stock at 10 the step is 0.01 going down and 0.05 going up. A future with a spotId of a
    // stock follows that stock's bands, so 1000 goes to 1005 and not to 1001.
    const std::tuple<SymbolInfo, double, double, double> cases[] = {
        {{.kind = Stock}, 9.99, 10, 10.05},
        {{.kind = Stock}, 49.95, 50, 50.1},
        {{.kind = Stock}, 99.9, 100, 100.5},
        {{.kind = Stock}, 499.5, 500, 501},
        {{.kind = Stock}, 999, 1000, 1005},
        {{.kind = Fund}, 49.99, 50, 50.05},
        {{.kind = Warrant}, 4.99, 5, 5.05},
        {{.kind = Option}, 9.9, 10, 10.5},
        {{.kind = Future, .decimals = 0}, 22999, 23000, 23001},
        {{.kind = Future, .decimals = 0, .spotId = "2330.TW"}, 999, 1000, 1005},
        {{.kind = Future, .spotId = "2317.TW"}, 99.9, 100, 100.5},
        {{.market = SymbolMarket::HongKong}, 0.249, 0.25, 0.255},
    };
    for (const auto& [symbol, below, price, above] : cases) {
        EXPECT_EQ(NextPriceDown(symbol, price), below);
        EXPECT_EQ(NextPriceUp(symbol, price), above);
        EXPECT_EQ(NextPriceUp(symbol, below), price);
        EXPECT_TRUE(IsOnPriceStep(symbol, above)) << above;
        // Halfway between two neighbouring steps is never a valid price, for example 10.025
        // between 10 and 10.05.
        EXPECT_FALSE(IsOnPriceStep(symbol, (price + above) / 2)) << price;
    }
    // The lowest price has no step below it, so going down stays at 0.01 and does not reach zero.
    EXPECT_EQ(NextPriceDown({}, 0.01), 0.01);
    EXPECT_FALSE(IsOnPriceStep({}, NAN));
}

// Hong Kong's shares moved to finer steps from 10 to 50 on 2025-08-04; its exchange-traded products did not.
TEST(Figures, HongKongStepsAreThoseOfTheTradeDate)
{
    const SymbolInfo share{.market = SymbolMarket::HongKong, .kind = SymbolKind::Stock, .decimals = 3};
    const SymbolInfo fund{.market = SymbolMarket::HongKong, .kind = SymbolKind::Fund, .decimals = 3};
    const struct
    {
        // Rows refer to share and fund without copying them, so both must outlive the table.
        const SymbolInfo& symbol;
        int tradeDate;
        double price;
        double step;
    } cases[] = {
        {share, 20250801, 15, 0.02}, {share, 20250804, 15, 0.01},   {share, 20250801, 30, 0.05},
        {share, 20250804, 30, 0.02}, {share, 20250804, 9.99, 0.01}, {share, 20250804, 50, 0.05},
        {share, 20261230, 20, 0.02}, {fund, 20250804, 15, 0.02},    {fund, 20261230, 30, 0.05},
        {share, 20250803, 15, 0.02}, // the old table's last day, a Sunday
    };
    for (const auto& [symbol, tradeDate, price, step] : cases)
        EXPECT_EQ(PriceStep(symbol, price, tradeDate), step) << tradeDate << " " << price;
    // 15.01 lies between 15.00 and 15.02 on the older 0.02 step, but is itself a step once that
    // becomes 0.01.
    EXPECT_FALSE(IsOnPriceStep(share, 15.01, 20250801));
    EXPECT_TRUE(IsOnPriceStep(share, 15.01, 20250804));
    EXPECT_EQ(NextPriceUp(share, 19.99, 20250804), 20);
    EXPECT_EQ(NextPriceDown(share, 20, 20250804), 19.99);
    // The count changes step at 20: two ticks of 0.01 from 19.98 to 20, then two of 0.02 to 20.04.
    EXPECT_EQ(TicksBetween(share, 19.98, 20.04, 20250804), 4);
    // Without a date, the clock's.
    const CTime now = Clock::Now();
    // The clock is static and shared with other tests, so the time read beforehand is set again at
    // the end. The checks between are EXPECT and not ASSERT, so a failure cannot return early and
    // skip that.
    Clock::Freeze(*CTime::FromNumbers(20261230, 100000));
    EXPECT_TRUE(IsOnPriceStep(share, 15.01));
    Clock::Freeze(*CTime::FromNumbers(20250801, 100000));
    EXPECT_FALSE(IsOnPriceStep(share, 15.01));
    Clock::Freeze(now);
}

TEST(Figures, OnlyTradeTypesSevenAndEightSwapInARecord)
{
    // The loop also covers numbers without a name, which must pass through unchanged.
    for (int type = 0; type < 16; ++type) {
        const int expected = type == 7 ? 8 : type == 8 ? 7 : type;
        EXPECT_EQ(COrderUtil::Transform(TradeType(type)), KXP_TTType(expected));
        EXPECT_EQ(COrderUtil::Transform(KXP_TTType(type)), TradeType(expected));
    }
}

// An order's trade type and a record's name the same boards, each with a number of its own: every named value
// meets its namesake both ways, so that a value added to one coding alone, or renumbered, is caught.
TEST(Figures, EveryTradeTypeMeetsItsNamesakeInARecord)
{
    // All futures is 7 in an order and 8 in a record, and a two-leg option order the reverse. A
    // bare cast between the enums would therefore turn one into the other.
    const std::pair<TradeType, KXP_TTType> cases[] = {
        {TradeType::RoundLot, KXP_TTType::RoundLot},
        {TradeType::OddLot, KXP_TTType::OddLot},
        {TradeType::FixedPrice, KXP_TTType::FixedPrice},
        {TradeType::AllStock, KXP_TTType::AllStock},
        {TradeType::Futures, KXP_TTType::Futures},
        {TradeType::Option, KXP_TTType::Option},
        {TradeType::AllFutures, KXP_TTType::AllFutures},
        {TradeType::OptionCombo, KXP_TTType::OptionCombo},
        {TradeType::Emerging, KXP_TTType::Emerging},
        {TradeType::FuturesSpread, KXP_TTType::FuturesSpread},
        {TradeType::IntradayOddLot, KXP_TTType::IntradayOddLot},
        {TradeType::AfterHoursFutures, KXP_TTType::AfterHoursFutures},
        {TradeType::AfterHoursOption, KXP_TTType::AfterHoursOption},
        {TradeType::None, KXP_TTType::None},
    };
    for (const auto& [order, record] : cases) {
        EXPECT_EQ(COrderUtil::Transform(order), record) << static_cast<int>(order);
        EXPECT_EQ(COrderUtil::Transform(record), order) << static_cast<int>(record);
        // IsTwoLeg is answered for both enums, and the two answers must agree for the same board.
        EXPECT_EQ(IsTwoLeg(order), IsTwoLeg(record)) << static_cast<int>(order);
    }
}

using OrderTexts = TradeTest;

TEST_F(OrderTexts, VolumesAreShownInTheUnitThatTheyAreNamedIn)
{
    using enum TradeType;
    // Lots (張) are shown only when the volume is a whole number of them: 2,000 shares are 2 lots
    // of 1,000 or 4 of 500, but 1,500 stays in shares (股). A unit size of NaN falls back to 1,000.
    // Intraday odd lots and Hong Kong orders are shown in shares, and futures in contracts (口).
    const std::pair<COrder, const char*> cases[] = {
        {{.symbol = "2330.TW", .volume = 2000}, "2張"},
        {{.symbol = "2330.TW", .volume = 1500}, "1,500股"},
        {{.volume = 2000, .unitSize = 500}, "4張"},
        {{.volume = 2000, .unitSize = 1}, "2,000股"},
        {{.volume = 2000, .unitSize = NAN}, "2張"},
        {{.tradeType = IntradayOddLot, .volume = 20, .unitSize = 1000}, "20股"},
        {{.dealKind = DealKind::Emerging, .tradeType = Emerging, .volume = 3000}, "3張"},
        {{.dealKind = DealKind::Emerging, .tradeType = Emerging, .volume = 999}, "999股"},
        {{.dealKind = DealKind::HongKong, .volume = 2000}, "2,000股"},
        {{.dealKind = DealKind::Futures, .tradeType = Futures, .volume = 1000}, "1,000口"},
    };
    for (const auto& [order, expected] : cases)
        EXPECT_EQ(CTradeFormatUtil::FormatVolume(order, order.volume), expected);
}

TEST_F(OrderTexts, APriceIsNeverShownAsAnotherThanIsSent)
{
    // The third decimal of 0.255 must survive, and a spread's price may be negative. Where the
    // kind of price or the board decides the price, its name is shown even though the order holds
    // 1085.
    const std::pair<COrder, const char*> cases[] = {
        {{.price = 1085}, "1,085.00"},
        {{.price = 0.255}, "0.255"},
        {{.dealKind = DealKind::FuturesSpread, .price = -12}, "-12"},
        {{.priceKind = PriceKind::LimitDown, .price = 1085}, "跌停"},
        {{.tradeType = TradeType::FixedPrice, .price = 1085}, "定價"},
    };
    for (const auto& [order, expected] : cases)
        EXPECT_EQ(CTradeFormatUtil::FormatPrice(order), expected);
}

using QuotePool = TradeTest;

TEST_F(QuotePool, KeepsOneSubscriptionUntilTheLastUserLeaves)
{
    // An unknown symbol is refused. "2330" and "2330.TW" then count as two users of one key, so
    // one removal followed by a reclaim must leave the subscription open.
    EXPECT_FALSE(StockMgr()->AddPoolStockKey("0000.TW"));
    StockMgr()->AddPoolStockKey("2330.TW");
    StockMgr()->AddPoolStockKey("2330");
    StockMgr()->DelPoolStockKey("2330.TW");
    StockMgr()->ReclaimPoolStockKey();
    EXPECT_EQ(feed->subscriptions, 1);

    feed->quotes["2330.TW"].numbers[QuoteField::BidPrice] = 999;
    feed->quotes["2330.TW"].numbers[QuoteField::AskPrice] = NAN;
    StockMgr()->PushQuote("2330.TW");
    const CStockKey* key = StockMgr()->GetPoolStockKey("2330.TW");
    // The key holds prices in hundredths, so 999 is read back as 99900, whereas GetFitPrice
    // answers in dollars.
    EXPECT_EQ(key->GetField(QuoteField::BidPrice), 99900);
    EXPECT_EQ(COrderUtil::GetFitPrice(key, Side::Sell), 999);
    // The ask is not a number, yet a buyer must still get a usable price and not NaN.
    EXPECT_EQ(COrderUtil::GetFitPrice(key, Side::Buy), 1000);

    // The second user leaves, which ends the subscription without another reclaim. The key pointer
    // is not used after this.
    StockMgr()->DelPoolStockKey("2330.TW");
    EXPECT_EQ(feed->subscriptions, 0);
}

} // namespace
