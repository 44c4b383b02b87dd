/*
 * Checks the arithmetic behind an open interest list: what a position is worth and has gained, how
 * much of it can be closed, how records merge into groups, which closing order results and how row
 * profits add up per currency. Each test builds its own inputs and calls the functions directly,
 * so no state passes between tests and their order does not matter. Where a test loops over a
 * table of cases, the row's text is streamed into the expectation, so a failure names the case.
 * Expected figures are worked out by hand from small inputs, so a changed rule shows up as a
 * changed number.
 */
#include "views/futopt/OpenInterest.h"

#include <gtest/gtest.h>

namespace {

using enum Side;

constexpr int kBase = 100;

// Quote prices are scaled integers that the base divides, so 10250 at a base of 100 reads as
// 102.5. The quote stays unsettled, which puts its last price ahead of the settlement price.
ContractQuote LastAt(std::int64_t scaled)
{
    return {.lastPrice = scaled, .decimalBase = kBase};
}

TEST(OpenInterestValuation, ReferencePriceTakesTheFirstUsableField)
{
    // The 7 passed to every call is the fallback, returned when there is no quote or no usable
    // field. An unsettled quote needs a price above 0, first the last price and then the
    // settlement price. A settled one takes its settlement price first and accepts a negative one,
    // so -500 / 100 gives -5, while kNoQuoteValue is skipped in either state.
    const struct
    {
        const char* what;
        std::optional<ContractQuote> quote;
        double price;
    } cases[] = {
        {"no quote", std::nullopt, 7},
        {"last price", LastAt(10250), 102.5},
        {"settled: the settlement price first, even below 0",
         ContractQuote{.settled = true, .settlementPrice = -500, .lastPrice = 10250, .decimalBase = kBase}, -5},
        {"not settled: a negative settlement price is skipped",
         ContractQuote{.settlementPrice = -500, .decimalBase = kBase}, 7},
        {"no last price falls to the settlement price",
         ContractQuote{.settlementPrice = 9900, .lastPrice = kNoQuoteValue, .decimalBase = kBase}, 99},
        {"a last price of 0 too", ContractQuote{.settlementPrice = 9900, .lastPrice = 0, .decimalBase = kBase}, 99},
        {"nothing usable", ContractQuote{.settled = true, .settlementPrice = kNoQuoteValue, .decimalBase = kBase}, 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReferencePrice(c.quote, 7), c.price) << c.what;
}

TEST(OpenInterestValuation, MultiplierComesFromTheFirstLegsProductRow)
{
    // MXF is listed twice to show that the earlier row wins, 50 and not 1. A multiplier text that
    // is no number yields 0, which zeroes whatever is multiplied by it, whereas a code without a
    // row yields 1.
    const ProductRow products[] = {{"TXF", "200", "TXF"}, {"MXF", "50", "TXF"}, {"BAD", "n/a", ""}, {"MXF", "1"}};
    const struct
    {
        const char* what;
        CString code;
        // An absent value and an empty one differ here: std::nullopt means a single leg, while an
        // empty string means a second leg whose code is unknown. The latter drops the multiplier
        // to 1 even though TXF on its own would find 200.
        std::optional<CString> second;
        double multiplier;
    } cases[] = {
        {"the first matching row", "MXF", std::nullopt, 50},
        {"no code", "", std::nullopt, 1},
        {"no row", "ZZF", std::nullopt, 1},
        {"not a number", "BAD", std::nullopt, 0},
        {"a two-leg position uses the first leg's row", "TXF", CString("MXF"), 200},
        {"without the second leg's code", "TXF", CString(), 1},
        {"the comparison is exact", "txf", std::nullopt, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ContractMultiplier(c.code, c.second, products), c.multiplier) << c.what;
}

TEST(OpenInterestValuation, ProfitOfOneAndTwoLegs)
{
    // The gain is (reference - position price) x volume x multiplier, negated for a sold leg: 2.5
    // x 2 x 50 = 250 bought and -250 sold. A side of None counts as 0, and a second leg adds its
    // own signed result.
    const PositionLeg bought{.side = Buy, .positionPrice = 100, .volume = 2, .referencePrice = 102.5};
    PositionLeg sold = bought;
    sold.side = Sell;
    PositionLeg unknown = bought;
    unknown.side = None;
    const PositionLeg call{.side = Sell, .positionPrice = 310, .volume = 2, .referencePrice = 355};

    EXPECT_DOUBLE_EQ(PositionProfit(bought, std::nullopt, 50), 250);
    EXPECT_DOUBLE_EQ(PositionProfit(sold, std::nullopt, 50), -250);
    EXPECT_DOUBLE_EQ(PositionProfit(unknown, std::nullopt, 50), 0);
    // (102.5 - 100) * 2 * 50 - (355 - 310) * 2 * 50
    EXPECT_DOUBLE_EQ(PositionProfit(bought, call, 50), 250 - 4500);
}

// A position is worth its legs at the prices that value its profit, not at the prices it was opened at, nor what the
// server puts in the futures value; a sold option owes its premium.
TEST(OpenInterestValuation, PositionValueOfEachKind)
{
    using enum KXP_BSType;
    const ProductRow products[] = {{"TXF", "200", "TXF"}, {"TXO", "50", "TXF"}};
    // A null code2 makes a futures record, with TXF on both legs; any other makes an option
    // record, with TXO first and code2 second. An empty code2 matters only to a combination: a
    // single option still gets its multiplier of 50.
    const auto position = [](KXP_TTType kind, KXP_BSType side, KXP_BSType side2, const char* code2) {
        // The opening amounts and the futures value are set to figures that would give other
        // results if they were used: an opening price of 150 would value the bought option at 150
        // x 3 x 50 = 22,500 instead of 24,000.
        return OpenInterestRecord{.kind = kind,
                                  .side = side,
                                  .side2 = side2,
                                  .quantity = 3,
                                  .priceAmount = 3 * 150.0,
                                  .quantity2 = 3,
                                  .priceAmount2 = 3 * 90.0,
                                  .futuresValue = 9'152'000,
                                  .optionsCount = 3,
                                  .productCode = code2 == nullptr ? "TXF" : "TXO",
                                  .productCode2 = code2 == nullptr ? "TXF" : code2};
    };
    // Futures legs count as positive whichever side they are on, so both legs of a spread add up.
    // Option legs carry the sign of their side, hence -160 x 3 + 95 x 3 = -195 in the case with a
    // multiplier of 1.
    const struct
    {
        const char* what;
        OpenInterestRecord record;
        double reference;
        double reference2;
        double value;
    } cases[] = {
        // 23000 x 3 lots x 200, bought or sold.
        {"futures bought", position(KXP_TTType::Futures, Buy, None, nullptr), 23'000, 0, 13'800'000},
        {"futures sold", position(KXP_TTType::Futures, Sell, None, nullptr), 23'000, 0, 13'800'000},
        {"after hours likewise", position(KXP_TTType::AfterHoursFutures, Sell, None, nullptr), 23'000, 0, 13'800'000},
        // (23000 + 23100) x 3 x 200.
        {"a spread: both legs", position(KXP_TTType::FuturesSpread, Sell, Buy, nullptr), 23'000, 23'100, 27'660'000},
        // 160 x 3 x 50.
        {"a bought option", position(KXP_TTType::Option, Buy, None, ""), 160, 0, 24'000},
        {"a sold option", position(KXP_TTType::Option, Sell, None, ""), 160, 0, -24'000},
        {"after hours likewise", position(KXP_TTType::AfterHoursOption, Sell, None, ""), 160, 0, -24'000},
        // (160 - 95) x 3 x 50.
        {"a combination: each leg by its side", position(KXP_TTType::OptionCombo, Buy, Sell, "TXO"), 160, 95, 9'750},
        {"a combination without its second code: at a multiplier of 1",
         position(KXP_TTType::OptionCombo, Sell, Buy, ""), 160, 95, -195},
        {"any other kind", position(KXP_TTType::RoundLot, Buy, None, ""), 160, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PositionValue(c.record, c.reference, c.reference2, products), c.value) << c.what;
}

TEST(OpenInterestQuantities, ClosableQuantityByTheHeldSide)
{
    // Distinct powers of two make each count recognisable in the sum. A bought position adds the
    // fourth and takes off the second, 3 + 8 - 2 = 9; a sold one adds the third and takes off the
    // first, 3 + 4 - 1 = 6.
    const DayQuantities day{.first = 1, .second = 2, .third = 4, .fourth = 8};
    EXPECT_EQ(ClosableQuantity(Buy, 3, day), 3 + 8 - 2);
    EXPECT_EQ(ClosableQuantity(Sell, 3, day), 3 + 4 - 1);
    EXPECT_EQ(ClosableQuantity(None, 3, day), 3);
    // The result can be negative, 1 - 5 = -4, so a caller that needs a real volume has to handle
    // that itself.
    EXPECT_EQ(ClosableQuantity(Buy, 1, {.second = 5}), -4) << "not floored";
}

TEST(OpenInterestQuantities, ProductKindFilter)
{
    using enum KXP_TTType;
    // The first argument is the filter. AllFutures lets even an option combination through, a
    // regular kind also matches its after-hours counterpart, and an empty filter does not match
    // Futures.
    EXPECT_TRUE(KindMatchesFilter(AllFutures, OptionCombo));
    EXPECT_TRUE(KindMatchesFilter(Futures, AfterHoursFutures));
    EXPECT_TRUE(KindMatchesFilter(Option, AfterHoursOption));
    EXPECT_FALSE(KindMatchesFilter(Option, AfterHoursFutures));
    EXPECT_FALSE(KindMatchesFilter(OptionCombo, FuturesSpread));
    EXPECT_FALSE(KindMatchesFilter(std::nullopt, Futures));
}

TEST(OpenInterestQuantities, GroupsMergeByKeyWithWeightedAmounts)
{
    // The price amount goes in as a price per lot and comes out multiplied by the quantity.
    const OpenInterestRecord first{.symbol = "TXF1",
                                   .side = PositionSide::Buy,
                                   .quantity = 2,
                                   .priceAmount = 23000,
                                   .quantity2 = 2,
                                   .groupText = "A",
                                   .day = {.fourth = 1}};
    OpenInterestRecord second = first;
    second.quantity = 3;
    second.quantity2 = 3;
    second.priceAmount = 23100;
    second.kind = KXP_TTType::AfterHoursFutures; // the kind is no part of the key
    OpenInterestRecord otherGroup = first;
    otherGroup.groupNumber = 1;

    // Add returns true when it opens a group and false when it merges into an existing one. The
    // merged amount is 46,000 + 69,300 = 115,300 for 5 lots, an average of 23,060. The day's
    // counts are summed too.
    PositionGroups groups;
    EXPECT_TRUE(groups.Add(first));
    EXPECT_FALSE(groups.Add(second));
    EXPECT_TRUE(groups.Add(otherGroup));
    ASSERT_EQ(groups.Records().size(), 2u);
    const OpenInterestRecord& merged = groups.Records()[0];
    EXPECT_EQ(merged.quantity, 5);
    EXPECT_DOUBLE_EQ(merged.priceAmount, 2 * 23000 + 3 * 23100);
    EXPECT_EQ(merged.day.fourth, 2);
    // A group of one record is weighted as well, so an amount can be divided by its quantity
    // without knowing whether a merge took place.
    EXPECT_DOUBLE_EQ(groups.Records()[1].priceAmount, 2 * 23000);
}

TEST(OpenInterestQuantities, TextsAreCutOnACharacterBoundary)
{
    // Widths count bytes at two per Chinese character, not the three of UTF-8. A fourth character
    // would need eight bytes and is dropped whole, since half of one would be unreadable.
    OpenInterestRecord record{.symbol = "TXO23000C.TF-LONGER-THAN-ITS-WIDTH", .groupText = "台指選"};
    FitRecordTexts(record);
    EXPECT_EQ(record.symbol, "TXO23000C.TF-LONGER");
    EXPECT_EQ(record.groupText, "台指選") << "three characters, six bytes";
    record.groupText = "台指選擇";
    FitRecordTexts(record);
    EXPECT_EQ(record.groupText, "台指選");
}

TEST(OpenInterestOrders, CombinationPrice)
{
    using enum TradeType;
    // Side::None has to be qualified: the using enum above makes a plain None mean TradeType::None
    // within this test.
    EXPECT_DOUBLE_EQ(CombinationPrice(Futures, Buy, Side::None, 23085, 0), 23085);
    EXPECT_DOUBLE_EQ(CombinationPrice(OptionCombo, Buy, Buy, 355, 248), 603);
    EXPECT_DOUBLE_EQ(CombinationPrice(FuturesSpread, Buy, Sell, 23085, 23122), 37);
    EXPECT_DOUBLE_EQ(CombinationPrice(TradeType::None, Buy, Buy, 1, 2), 0);
}

TEST(OpenInterestOrders, ClosingOrderReversesAndClosesWhatCanBeClosed)
{
    using enum TradeType;
    // With 4 lots held long, 4 + 0 - 1 = 3 can be closed. The options list ignores these counts
    // and closes all 4.
    const DayQuantities day{.first = 1, .second = 1, .third = 2, .fourth = 0};
    const COrder held{.side = Buy, .side2 = Sell, .volume = 4, .livePrice = 23085};
    const struct
    {
        const char* what;
        TradeType kind;
        bool optionsPositions;
        DealKind dealKind;
        Side side;
        Side side2;
        double price;
        std::int64_t volume;
    } cases[] = {
        {"futures", Futures, false, DealKind::Stock, Sell, Sell, 23085, 3},
        {"after hours futures", AfterHoursFutures, false, DealKind::AfterHoursFutures, Sell, Sell, 23085, 3},
        {"after hours options", AfterHoursOption, false, DealKind::AfterHoursOption, Sell, Sell, 23085, 3},
        {"the options list closes the volume", Option, true, DealKind::Stock, Sell, Sell, 23085, 4},
        {"a spread deals each leg on its other side", FuturesSpread, false, DealKind::Stock, Sell, Buy, 23122 - 23085,
         3},
    };
    for (const auto& c : cases) {
        const COrder order = MakeClosingOrder(held, c.kind, c.optionsPositions, day, 23122);
        EXPECT_EQ(order.dealKind, c.dealKind) << c.what;
        EXPECT_EQ(order.side, c.side) << c.what;
        EXPECT_EQ(order.side2, c.side2) << c.what;
        EXPECT_DOUBLE_EQ(order.price, c.price) << c.what;
        EXPECT_EQ(order.volume, c.volume) << c.what;
        EXPECT_EQ(order.offset, OrderOffset::Close) << c.what;
    }
    // An odd lot is not turned into a closing order: the side stays Buy and no offset is set.
    const COrder other = MakeClosingOrder(held, OddLot, false, day, 0);
    EXPECT_EQ(other.side, Buy);
    EXPECT_EQ(other.offset, OrderOffset::None);
}

TEST(OpenInterestTotals, TotalIsTheSumOfTheLatestRowProfits)
{
    // Four currencies are seeded in a fixed order, and others such as EUR are appended after them.
    // Each row holds one profit in one currency, so setting it again replaces the old figure. When
    // row 1 moves to USD its -100.2 leaves TWD, which ends at 300.6 and not 200.4.
    ProfitTotals totals;
    totals.SetRowProfit(0, "TWD", 250.4);
    totals.SetRowProfit(1, "TWD", -100.2);
    totals.SetRowProfit(2, "EUR", 10);
    totals.SetRowProfit(0, "TWD", 300.6); // the same row valued again
    totals.SetRowProfit(0, "TWD", 300.6);
    totals.SetRowProfit(1, "USD", 5); // and moved to another currency
    ASSERT_EQ(totals.Totals().size(), 5u);
    EXPECT_EQ(totals.Totals()[0].first, "TWD");
    EXPECT_DOUBLE_EQ(totals.Totals()[0].second.value(), 300.6);
    EXPECT_DOUBLE_EQ(totals.Totals()[1].second.value(), 5);
    EXPECT_EQ(totals.Totals()[3].first, "JP$");
    EXPECT_EQ(totals.Totals()[4].first, "EUR");
    EXPECT_DOUBLE_EQ(totals.Totals()[4].second.value(), 10);
    EXPECT_DOUBLE_EQ(totals.RowProfit(0), 300.6);
    // Clearing drops the appended EUR and sets the seeded totals back to 0.
    totals.Clear();
    EXPECT_DOUBLE_EQ(totals.Totals()[0].second.value(), 0);
    EXPECT_EQ(totals.Totals().size(), 4u);
}

// A row without a profit adds nothing: a currency whose rows all lack one has no total, one of which some rows have
// one totals those, and a seeded currency without rows stays 0.
TEST(OpenInterestTotals, ARowWithoutAProfitLeavesItsCurrencyWithoutATotalUntilARowHasOne)
{
    ProfitTotals totals;
    totals.SetRowProfit(0, "USD", std::nullopt);
    totals.SetRowProfit(1, "TWD", std::nullopt);
    totals.SetRowProfit(2, "TWD", 120.5);
    EXPECT_EQ(totals.Totals()[1].second, std::nullopt);
    EXPECT_DOUBLE_EQ(totals.Totals()[0].second.value(), 120.5);
    // Comparing the optional itself also fails if the total is empty, which keeps 0 distinct from
    // no total.
    EXPECT_EQ(totals.Totals()[2].second, 0.0);

    totals.SetRowProfit(0, "USD", 7); // valued again, now with a profit
    EXPECT_DOUBLE_EQ(totals.Totals()[1].second.value(), 7);
    // Row 1 is now the only TWD row and has no profit, so TWD becomes empty instead of 0. USD
    // keeps the 7 of row 0.
    totals.SetRowProfit(2, "USD", std::nullopt); // and a row that moves there without one leaves TWD without any
    EXPECT_EQ(totals.Totals()[0].second, std::nullopt);
    EXPECT_DOUBLE_EQ(totals.Totals()[1].second.value(), 7);
}

} // namespace
