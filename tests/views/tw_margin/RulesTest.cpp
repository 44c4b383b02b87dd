/*
 * Checks the calculating rules behind the margin views without opening a screen: small inputs go
 * in and hand-worked figures are expected back. Four helpers build the inputs: two make loan
 * positions, one a fill for the estimates, one a dated deal. The estimate tests share a path:
 * fills are filed in a book under an entry, the entry is paired into a closed and an open part,
 * and the estimate is made from entry, pairing, price and settings. Tables of cases run through
 * one loop, with a label or trace naming the case that failed. Empty braces for the settings mean
 * the defaults, on which the expected fees and taxes rest.
 */
#include "views/tw_margin/DealSummary.h"
#include "views/tw_margin/Estimate.h"
#include "views/tw_margin/EstimateOrders.h"
#include "views/tw_margin/EstimateSettings.h"
#include "views/tw_margin/MaintainRates.h"
#include "views/tw_margin/MarginHoldings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using enum Side;
using enum OrderType;

// The short funds stay at their default here, since a purchase's cover is made of its shares and
// its own collateral value.
MaintainRatePosition Purchase(std::int64_t quantity, double collateralValue, std::int64_t loan)
{
    return {.kind = static_cast<int>(MarginKind::Purchase),
            .quantity = quantity,
            .loan = loan,
            .collateralValue = collateralValue};
}

// The collateral goes into the same field that holds the loan of a purchase, so the field can only
// be read together with the kind.
MaintainRatePosition ShortSale(std::int64_t quantity, double collateralValue, std::int64_t collateral,
                               std::int64_t funds)
{
    return {.kind = static_cast<int>(MarginKind::ShortSale),
            .quantity = quantity,
            .loan = collateral,
            .shortFunds = funds,
            .collateralValue = collateralValue};
}

// The two kinds are mirror images. A purchase covers its loan with the shares at the price plus
// its own collateral value: 2,000 x 25.5 = 51,000 over 30,000 is 170. A short sale covers the
// shares at the price with collateral and funds: 27,000 + 45,000 = 72,000 over 55,000 is 130.9,
// cut to 130.
TEST(MaintainRate, IsTheCoverOverTheDebtInWholePerCent)
{
    const struct
    {
        const char* what;
        MaintainRatePosition position;
        double price;
        RateTerms terms;
        // The rate is cut, not rounded. The case of exactly 115 matters because 1.15 times 100 in
        // doubles falls just under 115 and would be cut to 114. A debt of 0 gives 0 instead of a
        // division.
        std::int64_t rate;
    } cases[] = {
        {"purchase", Purchase(2000, 0, 30000), 25.5, {51000, 30000}, 170},
        {"short sale", ShortSale(1000, 0, 27000, 45000), 55, {72000, 55000}, 130},
        {"own funds count for a purchase", Purchase(1000, 5000, 10000), 10, {15000, 10000}, 150},
        {"exactly 115 per cent", Purchase(1000, 15000, 100000), 100, {115000, 100000}, 115},
        {"beyond 32 bits", Purchase(3'000'000, 0, 2'000'000'000), 1000, {3'000'000'000, 2'000'000'000}, 150},
        {"a negative price is taken as typed", Purchase(1000, 5000, 10000), -10, {-5000, 10000}, -50},
        {"no loan", Purchase(1000, 0, 0), 10, {10000, 0}, 0},
    };
    for (const auto& [what, position, price, terms, rate] : cases) {
        const std::optional<RateTerms> got = RateTermsAt(position, price);
        ASSERT_TRUE(got) << what;
        EXPECT_EQ(got->numerator, terms.numerator) << what;
        EXPECT_EQ(got->denominator, terms.denominator) << what;
        EXPECT_EQ(RatePercent(*got), rate) << what;
    }
    // Several positions are rated by adding up their terms first: 123,000 over 85,000 is 144.7,
    // cut to 144. Averaging the rates 170 and 130 would give 150.
    EXPECT_EQ(RatePercent({51000 + 72000, 30000 + 55000}), 144);
    MaintainRatePosition other = Purchase(1000, 0, 10000);
    // A kind that is neither purchase nor short sale has no terms at all, which is different from
    // a rate of 0.
    other.kind = 7;
    EXPECT_FALSE(RateTermsAt(other, 10));
}

TEST(MaintainRate, ParsesPositionsAndTheAccountRate)
{
    // The middle row is of a kind that is left out. Its 9 and 9 are there to show up in the
    // account's rate if the row were counted.
    const CString reply = R"(<Result><Data1>
        <Row OTYPE="3" STOCK="2330" SNAME="台積電" RQTY="2000" RLPRICE="52.3" ADJPRICE="52.30" CRDBAMT="30000"
             SUTRATE_A="1.25" SUTRATE_B="1.0" ASSET="104600"/>
        <Row OTYPE="0" STOCK="1101" SUTRATE_A="9" SUTRATE_B="9"/>
        <Row OTYPE="4" STOCK="2603" RLPRICE="55" ADJPRICE="55" CRDBAMT="27000" CRSFAMT="45000.7"
             SUTRATE_A="0.5" SUTRATE_B="0.25"/>
        </Data1></Result>)";
    const std::optional<MaintainRates> rates = ParseMaintainRates(reply);
    ASSERT_TRUE(rates);
    ASSERT_EQ(rates->positions.size(), 2u);
    const MaintainRatePosition& purchase = rates->positions[0];
    const MaintainRatePosition& shortSale = rates->positions[1];
    // Numbers run over the rows that are kept, so the short sale is 2 although it is the third row
    // of the reply.
    EXPECT_EQ(purchase.number, 1);
    EXPECT_EQ(shortSale.number, 2);
    EXPECT_EQ(shortSale.stock, "2603");
    // The two prices are compared as texts: 52.3 and 52.30 count as adjusted, 55 and 55 do not.
    EXPECT_TRUE(purchase.referenceAdjusted) << "equal numbers in different texts";
    EXPECT_EQ(purchase.referencePrice, 52.3);
    EXPECT_FALSE(shortSale.referenceAdjusted);
    // The funds of 45000.7 are cut to whole dollars.
    EXPECT_EQ(shortSale.shortFunds, 45000);
    // The sums of the kept rows are 1.25 + 0.5 = 1.75 and 1.0 + 0.25 = 1.25, which makes 1.4, or
    // 140. With the skipped row it would be 10.75 over 10.25, or 104.
    EXPECT_EQ(AccountRate(*rates), 140);

    const MaintainRateTotals totals = SumPositions(rates->positions);
    EXPECT_EQ(totals.purchaseLoan, 30000);
    EXPECT_EQ(totals.shortCollateral, 27000);
    EXPECT_EQ(totals.shortFunds, 45000);

    // Terms that are present with a denominator of 0 give 0, and 1.6789 is cut to 167 where
    // rounding would give 168.
    EXPECT_EQ(AccountRate({.rateNumeratorSum = 3, .rateDenominatorSum = 0, .hasRateTerms = true}), 0);
    EXPECT_EQ(AccountRate({.rateNumeratorSum = 1.6789, .rateDenominatorSum = 1, .hasRateTerms = true}), 167);
    // A reply that is not well-formed gives no result, not an empty list of positions.
    EXPECT_FALSE(ParseMaintainRates("<Result><Data1>"));
}

// The whole text is compared, so quotes, tabs, the order of the elements and the missing line
// break at the end are all part of the format. The two ratios have two decimals, the minimum fee
// none and the lending rate four.
TEST(EstimateSettingsFile, IsWrittenAsItHasAlwaysBeen)
{
    EXPECT_EQ(FormatEstimateSettings({}), "<?xml version='1.0' encoding='big5' ?>\n"
                                          "<Result>\n"
                                          "\t<FEERATIO Setting='6.00' />\n"
                                          "\t<MINFEE Setting='20' />\n"
                                          "\t<DAYTRADETAXRATIO Setting='1.50' />\n"
                                          "\t<LENDRATE Setting='0.0008' />\n"
                                          "</Result>");
    const EstimateSettings saved{.feeRatio = 7.5, .minimumFee = 1, .dayTradeTaxRatio = 3, .lendingRate = 0.00075};
    const EstimateSettings read = ReadEstimateSettings(FormatEstimateSettings(saved), {});
    EXPECT_EQ(read.feeRatio, 7.5);
    EXPECT_EQ(read.minimumFee, 1);
    // The lending rate is the one figure here that does not survive the round trip: 0.00075 is
    // written as 0.0008 and read back as that.
    EXPECT_EQ(read.lendingRate, 0.0008) << "the file keeps four decimals";
}

// Three outcomes are told apart for each setting. An element that is absent leaves the value from
// before, one with an empty or missing Setting takes the default, and one whose text is not wholly
// a number becomes 0, as with 7x, which is not read as 7.
TEST(EstimateSettingsFile, ReadsWhatItCanAndKeepsTheRest)
{
    // Each value differs from its default, so that a kept setting cannot be mistaken for one that
    // was reset.
    const EstimateSettings before{.feeRatio = 2, .minimumFee = 1, .dayTradeTaxRatio = 3, .lendingRate = 0.002};
    const struct
    {
        const char* file;
        EstimateSettings expected;
    } cases[] = {
        {"<Result/>", before},
        {"not xml", before},
        {"<Result><LENDRATE Setting=''/><DAYTRADETAXRATIO/><MINFEE Setting='25'/></Result>",
         {.feeRatio = 2, .minimumFee = 25, .dayTradeTaxRatio = 1.5, .lendingRate = 0.0008}},
        {"<Result><FEERATIO Setting='abc'/><MINFEE Setting='7x'/></Result>",
         {.feeRatio = 0, .minimumFee = 0, .dayTradeTaxRatio = 3, .lendingRate = 0.002}},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(ReadEstimateSettings(file, before), expected) << file;

    // Typed texts follow the same rule as the file: blank, with or without white space, means the
    // default, and x means 0. Spaces around a number are ignored, and showing the settings brings
    // back the decimals of the file.
    EXPECT_EQ(ReadEstimateSettingTexts({"  ", "", "\t", ""}), EstimateSettings{});
    EXPECT_EQ(ShowEstimateSettings(ReadEstimateSettingTexts({" 7.5 ", "x", "2", "0.001"})),
              (EstimateSettingTexts{"7.50", "0", "2.00", "0.0010"}));
}

// The id serves as both order number and fill id, so a second fill made with the same id stands
// for the same fill arriving again. The amount is given directly and no price is set.
COrder Fill(const char* id, Side side, OrderType type, std::int64_t volume, double amount)
{
    return {.symbol = "2330.TW",
            .side = side,
            .orderType = type,
            .volume = volume,
            .orderNo = id,
            .fillId = id,
            .amount = amount};
}

// An estimate book whose day-trade answer is the same for every symbol and position class, so that
// a test chooses it once with a flag.
struct Book
{
    explicit Book(bool dayTrade = false)
    {
        // The flag is captured by value because the book keeps calling the function after the
        // constructor's parameter is gone.
        book.SetDayTradeTerms([dayTrade](const CString&, PositionClass) { return DayTradeOption{"現沖", dayTrade}; });
    }

    // Returns the entry that the last fill went to. The list must not be empty and the book must
    // accept its last fill, since the key is dereferenced unchecked. The reference points into the
    // book, so the Book object has to outlive it.
    const EstimateEntry& Add(std::initializer_list<COrder> fills)
    {
        std::optional<CString> key;
        for (const COrder& fill : fills)
            key = book.AddFill(fill, {});
        return *book.Find(*key);
    }

    // Open to the tests, which also file fills without their figures or set the symbol kinds
    // before adding anything.
    CEstimateBook book;
};

// A fill whose volume or amount has no value, or whose shares cost nothing, leaves its entry with nothing paired and
// nothing open, so that no gain, profit or closing order is made of it; the fill that comes again with its figures
// pairs again. A currency whose estimates all lack their figures has no sums; one with another estimate sums that one.
TEST(OrderEstimate, AFillWithoutItsFiguresPairsNothing)
{
    const struct
    {
        const char* name;
        COrder sell;
        // Passed to AddFill beside the record, since the record of the second case looks complete:
        // its volume and amount alone would pair normally.
        bool figuresGiven;
    } cases[] = {
        {"given", Fill("B", Sell, Cash, 1000, 52000), true},
        {"no figures", Fill("B", Sell, Cash, 1000, 52000), false},
        {"an amount of 0", Fill("B", Sell, Cash, 1000, 0), true},
        {"an amount below 0", Fill("B", Sell, Cash, 1000, -52000), true},
    };
    for (const auto& [name, sell, figuresGiven] : cases) {
        SCOPED_TRACE(name);
        Book book;
        book.book.AddFill(Fill("A", Buy, Cash, 3000, 150000), {});
        const std::optional<CString> key = book.book.AddFill(sell, {}, figuresGiven);
        // Both conditions are needed: the figures are there and the shares cost something. Then
        // 1,000 of the 3,000 bought are paired and 2,000 stay open; otherwise both counts are 0,
        // even though the purchase itself is in order.
        const bool sound = figuresGiven && sell.amount > 0;
        const Pairing pairing = PairOrders(*book.book.Find(*key));
        EXPECT_EQ(pairing.figuresGiven, sound);
        EXPECT_EQ(pairing.openQuantity, sound ? 2000 : 0);
        EXPECT_EQ(pairing.pairedQuantity, sound ? 1000 : 0);

        EstimateTotals totals;
        totals.Add(MakeEstimate(*book.book.Find(*key), pairing, 55, {}));
        // The currency is listed even when its only estimate lacks figures; it is the sum that has
        // no value. Adding a complete estimate to the same totals then gives it one.
        EXPECT_EQ(totals.currencies.Find("TWD")->HasValue(), sound);
        Book other;
        const EstimateEntry& given = other.Add({Fill("C", Buy, Cash, 1000, 50000)});
        totals.Add(MakeEstimate(given, PairOrders(given), 55, {}));
        EXPECT_TRUE(totals.currencies.Find("TWD")->HasValue()) << "another estimate has its figures";

        // The id B is the same as before, so this replaces the fill filed above instead of adding
        // a second sale.
        book.book.AddFill(Fill("B", Sell, Cash, 1000, 52000), {});
        EXPECT_EQ(PairOrders(*book.book.Find(*key)).pairedQuantity, 1000) << "the fill came again with its figures";
    }
}

// Pairing is by quantity: 1,000 of the 3,000 bought are closed by the sale and the rest stays open
// on the larger side.
TEST(OrderEstimate, PairsTheDaysBuysAndSells)
{
    Book book;
    const EstimateEntry& entry = book.Add({Fill("A", Buy, Cash, 3000, 150000.7), Fill("B", Sell, Cash, 1000, 52000)});
    EXPECT_EQ(entry.key, "2330.TW-0");
    const Pairing pairing = PairOrders(entry);
    EXPECT_EQ(pairing.openSide, Buy);
    EXPECT_EQ(pairing.openQuantity, 2000);
    EXPECT_EQ(pairing.pairedQuantity, 1000);
    // The paired purchase is a third of 150,000.7, cut to 50,000, and the open two thirds are cut
    // to 100,000.
    EXPECT_EQ(pairing.pairedBuyAmount, 50000);
    EXPECT_EQ(pairing.pairedSellAmount, 52000);
    EXPECT_EQ(pairing.openAmount, 100000);
    EXPECT_TRUE(HasEstimate(entry, pairing));

    // The sale of 52,000 and the open 2,000 shares at 55 (110,000) pay 0.3% for a share, 0.15% for a share's day
    // trade, and 0.1% for a fund or a warrant, day trade or not.
    const struct
    {
        bool dayTrade;
        SymbolKind kind;
        double tax;
        double profit;
        double rate;
        // In the first row the pair makes 52,000 - 50,000 - 42 - 44 - 156 = 1,758, which over
        // 50,042 is 3.51%. The open part makes 110,000 - 100,085 - 94 - 330 = 9,491, or 9.48% of
        // its cost. Rates are cut to two decimals: in the second row 9,656 over 100,085 is 9.647,
        // shown as 9.64.
        double gain;
        double gainRate;
    } cases[] = {
        {false, SymbolKind::Stock, 156, 1758, 3.51, 9491, 9.48},
        {true, SymbolKind::Stock, 78, 1836, 3.66, 9656, 9.64},
        {false, SymbolKind::Fund, 52, 1862, 3.72, 9711, 9.70},
        {false, SymbolKind::Warrant, 52, 1862, 3.72, 9711, 9.70},
        {true, SymbolKind::Fund, 52, 1862, 3.72, 9711, 9.70},
    };
    for (const auto& [dayTrade, kind, tax, profit, rate, gain, gainRate] : cases) {
        SCOPED_TRACE(testing::Message() << dayTrade << " " << static_cast<int>(kind));
        // A copy, so that each case changes only the day trade and the kind while the pairing made
        // above stays valid for it.
        EstimateEntry traded = entry;
        traded.dayTrade.dayTrade = dayTrade;
        traded.kind = kind;
        const Estimate estimate = MakeEstimate(traded, pairing, 55, {});
        // The open part's cost includes the fee of its purchase, 100,000 + 85, while the average
        // price of 50 leaves the fee out.
        EXPECT_EQ(estimate.openCost, 100085);
        EXPECT_EQ(estimate.openAveragePrice, 50);
        EXPECT_EQ(estimate.buyFee, 42);
        EXPECT_EQ(estimate.sellFee, 44);
        EXPECT_EQ(estimate.tax, tax);
        EXPECT_EQ(estimate.lendingFee, 0);
        EXPECT_EQ(estimate.profit, profit);
        EXPECT_EQ(estimate.base, 50042);
        EXPECT_DOUBLE_EQ(estimate.rate, rate);
        EXPECT_EQ(estimate.gain, gain);
        EXPECT_DOUBLE_EQ(estimate.gainRate, gainRate);
        EXPECT_EQ(estimate.CloseSide(), Sell);
        EXPECT_EQ(estimate.CloseOrderType(), Cash);
    }
}

// The kind alone decides between profit and loss here, because both fees are at the minimum and
// only the tax differs.
TEST(OrderEstimate, AnEntryTakesItsSymbolsKindAndAFundThatRoseShowsAProfit)
{
    // 2,000 shares bought at 7.82 and sold at 7.86: 80 less two minimum fees of 20, less a tax of 15 at 0.1%, or of
    // 47 at a share's 0.3%.
    const struct
    {
        SymbolKind kind;
        double profit;
    } cases[] = {{SymbolKind::Fund, 25}, {SymbolKind::Stock, -7}};
    for (const auto& [kind, profit] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        Book book;
        // Set before the fills are added, as the entry that comes back must already carry its
        // kind. The other answer, Gold, would show if the book asked with anything but the entry's
        // symbol.
        book.book.SetSymbolKinds(
            [kind](const CString& symbol) { return symbol == "2330.TW" ? kind : SymbolKind::Gold; });
        const EstimateEntry& entry = book.Add({Fill("A", Buy, Cash, 2000, 15640), Fill("B", Sell, Cash, 2000, 15720)});
        EXPECT_EQ(entry.kind, kind);
        const Estimate estimate = MakeEstimate(entry, PairOrders(entry), 7.86, {});
        EXPECT_EQ(estimate.profit, profit);
    }
}

// A margin purchase and a short sale of the same stock fall into one entry and close each other,
// leaving nothing open. The stock may be day-traded, yet the tax stays at the full 0.3%: 306 on
// 102,000.
TEST(OrderEstimate, ChargesTheLendingFeeAndFullTaxOnACreditDayTrade)
{
    Book book(true);
    const EstimateEntry& entry = book.Add({Fill("A", Buy, Margin, 1000, 100000), Fill("B", Sell, Short, 1000, 102000)});
    EXPECT_EQ(entry.positionClass, PositionClass::Opening);
    const Pairing pairing = PairOrders(entry);
    EXPECT_EQ(pairing.openQuantity, 0);
    EXPECT_EQ(pairing.openAmount, 0);
    EXPECT_EQ(pairing.pairedBuyAmount, 100000);
    const Estimate estimate = MakeEstimate(entry, pairing, 100, {});
    EXPECT_EQ(estimate.tax, 306);
    // The lending fee is taken on the sale: 102,000 x 0.0008 = 81.6, cut to 81. On the purchase it
    // would be 80.
    EXPECT_EQ(estimate.lendingFee, 81);
    EXPECT_EQ(estimate.profit, 102000 - 100000 - 85 - 87 - 306 - 81);
    // The profit is 1,441, and over the purchase with its fee, 100,085, that is 1.4398%, cut to
    // 1.43.
    EXPECT_DOUBLE_EQ(estimate.rate, 1.43);
    EXPECT_EQ(estimate.rowType, 3);
    EXPECT_EQ(estimate.CloseOrderType(), AgencyShort);
}

// A sale is bought back only where it was made as a day trade: a stock that may be day-traded does not make a day
// trade of an ordinary sale from inventory.
TEST(OrderEstimate, AnOpenShortNeedsADayTrade)
{
    // A cash sale has no estimate whatever the stock allows, and the other order types have one
    // only where the stock may be day-traded. Both conditions must hold.
    const struct
    {
        bool mayDayTrade;
        OrderType soldAs;
        bool estimated;
    } cases[] = {
        {false, Cash, false},
        {true, Cash, false},
        {false, DayTradeShort, false},
        {true, DayTradeShort, true},
        {true, DayTradeSellFirst, true},
        {false, Short, false},
        {true, Short, true},
    };
    for (const auto& [mayDayTrade, soldAs, estimated] : cases) {
        SCOPED_TRACE(testing::Message() << mayDayTrade << " " << static_cast<int>(soldAs));
        Book book(mayDayTrade);
        const EstimateEntry& entry = book.Add({Fill("A", Sell, soldAs, 2000, 100000)});
        const Pairing pairing = PairOrders(entry);
        EXPECT_EQ(pairing.openSide, Sell);
        EXPECT_EQ(HasEstimate(entry, pairing), estimated);
        // The figures below are those of a cash day trade with the halved tax; a credit short sale
        // is charged differently and is checked only for having an estimate.
        if (!estimated || soldAs == Short)
            continue;
        const Estimate estimate = MakeEstimate(entry, pairing, 48, {});
        EXPECT_EQ(estimate.openCost, 100000);
        // Buying back 2,000 shares at 48 costs 96,000. The halved tax on the sale is 150, the fees
        // are 82 for the purchase and 85 for the sale. That leaves 3,687, which over 100,000 is
        // 3.687%, cut to 3.68.
        EXPECT_EQ(estimate.gain, 100000 - 96000 - 150 - 82 - 85);
        EXPECT_DOUBLE_EQ(estimate.gainRate, 3.68);
        EXPECT_EQ(estimate.CloseSide(), Buy);
    }
}

// However wrong the fills, the estimate divides by no quantity that is not there.
TEST(OrderEstimate, BuysOfFewerThanNoSharesMakeNoFigureOfNothing)
{
    Book book(true);
    // Count and amount are both negative, which leaves no positive quantity or cost to divide by.
    const EstimateEntry& entry = book.Add({Fill("A", Buy, Cash, -1000, -50000)});
    const Estimate estimate = MakeEstimate(entry, PairOrders(entry), 50, {});
    // isfinite refuses infinity and not-a-number alike, the two results a division by 0 has in
    // doubles.
    for (const double figure : {estimate.openCost, estimate.openAveragePrice, estimate.gain, estimate.gainRate,
                                estimate.profit, estimate.rate, estimate.pairing.openAmount})
        EXPECT_TRUE(std::isfinite(figure)) << figure;
}

TEST(OrderEstimate, ACashEntryTakesTheCashDayTradeAndEveryOtherClassTheCreditOne)
{
    // The order of the pair matters: the credit option comes first, the cash option second. They
    // differ in text and in flag, so a mix-up shows in both.
    const DayTradeOptions options{DayTradeOption{"資券當沖", true}, DayTradeOption{"現股當沖", false}};
    const struct
    {
        std::optional<DayTradeOptions> options;
        PositionClass positionClass;
        const char* text;
        bool dayTrade;
    } cases[] = {
        {options, PositionClass::Other, "現股當沖", false},  {options, PositionClass::Opening, "資券當沖", true},
        {options, PositionClass::Closing, "資券當沖", true}, {std::nullopt, PositionClass::Other, "", false},
        {std::nullopt, PositionClass::Opening, "", false},
    };
    for (const auto& [given, positionClass, text, dayTrade] : cases) {
        const DayTradeOption option = EntryDayTrade(given, positionClass);
        EXPECT_EQ(option.text, text) << static_cast<int>(positionClass);
        EXPECT_EQ(option.dayTrade, dayTrade) << static_cast<int>(positionClass);
    }
}

// The chunk is the setting's units times the order's unit: 10 x 1,000 = 10,000 shares. A result of
// 0 means that the order is not split, whether splitting is off or the units are 0.
TEST(OrderEstimate, SplitsByTheSettingsUnitsOfTheOrdersUnit)
{
    const struct
    {
        bool split;
        int units;
        int volUnit;
        std::int64_t chunk;
    } cases[] = {
        {true, 10, 1000, 10000}, {true, 10, 1, 10},  {true, 10, 0, 10}, // a unit below 1 counts shares
        {false, 10, 1000, 0},    {true, 0, 1000, 0},
    };
    for (const auto& [split, units, volUnit, chunk] : cases) {
        const TradeSetting setting{.splitOrders = split, .splitUnits = units};
        EXPECT_EQ(SplitChunk(setting, volUnit), chunk) << split << " " << units << " " << volUnit;
    }
}

// The field is a whole number scaled by the decimal base: 1250 over 100 is 12.5. A field of 0
// counts as no change to show, just like a missing one, and a base of 0 gives nothing instead of a
// division.
TEST(OrderEstimate, ShowsAPriceChangeOnlyWhereTheQuoteHasOne)
{
    const struct
    {
        std::optional<int> field;
        int decimalBase;
        std::optional<double> change;
    } cases[] = {
        {1250, 100, 12.5},
        {-35, 100, -0.35},
        {7, 1, 7.0},
        {0, 100, std::nullopt},
        {std::nullopt, 100, std::nullopt},
        {1250, 0, std::nullopt},
    };
    // The -1 for a missing field only serves the failure message.
    for (const auto& [field, decimalBase, change] : cases)
        EXPECT_EQ(QuoteChange(field, decimalBase), change) << field.value_or(-1) << " / " << decimalBase;
}

// At the defaults the fee comes to 0.0855% of the amount, cut to the dollar: 100,000 gives 85.5,
// so 85. At 23,392 it just reaches the minimum of 20 by itself, and an amount of 0 still pays the
// minimum.
TEST(OrderEstimate, FeeIsNeverBelowTheMinimum)
{
    const struct
    {
        double amount;
        double fee;
    } cases[] = {{0, 20}, {10000, 20}, {23392, 20}, {25000, 21}, {100000, 85}};
    for (const auto& [amount, fee] : cases)
        EXPECT_EQ(EstimateFee({}, amount), fee) << amount;
    EXPECT_EQ(EstimateFee({.feeRatio = 0}, 1e9), 20) << "a ratio of 0 leaves the minimum";
}

TEST(OrderEstimate, FilesEachRecordOnceAndLeavesOutWhatItDoesNotEstimate)
{
    CEstimateBook book;
    const COrder order{.symbol = "2330.TW",
                       .side = Sell,
                       .volume = 3000,
                       .orderNo = "X1",
                       .state = OrderState::Accepted,
                       .matchedVolume = 1000};
    // Each record fails a condition of its own, and the order numbers differ so that none can be
    // refused as a repeat.
    const struct
    {
        const char* what;
        COrder record;
    } refused[] = {
        {"no number", {.symbol = "2330.TW", .state = OrderState::Accepted}},
        {"not accepted", {.symbol = "2330.TW", .orderNo = "X2"}},
        {"futures",
         {.dealKind = DealKind::Futures, .symbol = "2330.TW", .orderNo = "X3", .state = OrderState::Accepted}},
        {"odd lot",
         {.tradeType = TradeType::OddLot, .symbol = "2330.TW", .orderNo = "X4", .state = OrderState::Accepted}},
        {"sell first",
         {.symbol = "2330.TW", .orderType = DayTradeSellFirst, .orderNo = "X5", .state = OrderState::Accepted}},
        {"another symbol", {.symbol = "1101.TW", .orderNo = "X6", .state = OrderState::Accepted}},
    };
    for (const auto& [what, record] : refused)
        EXPECT_FALSE(book.AddOrder(record, "2330.TW")) << what;
    // A refused record must not leave an empty entry behind.
    EXPECT_TRUE(book.IsEmpty());

    EXPECT_EQ(book.AddOrder(order, {}), "2330.TW-0");
    // Filing the order again gives the same key and still one order, as the count below shows. The
    // empty second argument lifts the restriction to one symbol that the refused records were
    // tried with.
    EXPECT_EQ(book.AddOrder(order, {}), "2330.TW-0");
    // This fill bears the number of the sale above and yet does not disturb it: orders and fills
    // are kept apart.
    book.AddFill(Fill("X1", Buy, Cash, 2000, 100000), {});
    book.AddFill(Fill("X1", Buy, Cash, 2000, 100000), {});
    const EstimateEntry& entry = *book.Find("2330.TW-0");
    EXPECT_EQ(entry.orders.size(), 1u);
    const Pairing pairing = PairOrders(entry);
    EXPECT_EQ(pairing.openQuantity, 2000) << "a fill that comes again replaces itself";
    EXPECT_EQ(pairing.workingQuantity, 2000) << "the unfilled part of the sale that would close it";
    const std::optional<CEstimateBook::Fills> fills = book.GetStockFills("2330.TW-0");
    ASSERT_TRUE(fills);
    EXPECT_EQ(fills->buys.size(), 1u);
    EXPECT_TRUE(fills->sells.empty());
    // An unknown key gives nothing, which differs from an entry that has no fills on one side,
    // like the empty sells above.
    EXPECT_FALSE(book.GetStockFills("1101.TW-0"));
}

// Gives price and volume but no amount, so that merging has to work the amount out. The seconds
// are added to one fixed moment; only their order matters.
COrder Deal(const char* symbol, const char* orderNo, Side side, std::int64_t volume, double price, int second,
            const char* account = "9801234")
{
    return {.symbol = symbol,
            .side = side,
            .price = price,
            .volume = volume,
            .accountId = account,
            .orderNo = orderNo,
            .matchTime = CTime(1767232800 + second)};
}

// Fills merge only where symbol, order number, side and account agree. The third differs in its
// account and the fourth in its side, so both stay, in the order they came.
TEST(DealSummary, MergesTheFillsOfAnOrder)
{
    std::vector<COrder> fills{Deal("2330.TW", "A1", Buy, 1000, 10.0, 1), Deal("2330.TW", "A1", Buy, 3000, 10.5, 2),
                              Deal("2330.TW", "A1", Buy, 1000, 10.0, 3, "9805678"),
                              Deal("2330.TW", "A1", Sell, 1000, 11.0, 4)};
    MergeSameOrder(fills);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].volume, 4000);
    // 1,000 x 10 + 3,000 x 10.5 = 41,500, and over 4,000 shares that is 10.375. The plain mean of
    // the two prices would be 10.25.
    EXPECT_EQ(fills[0].amount, 41500);
    EXPECT_EQ(fills[0].price, 10.375);
    EXPECT_EQ(fills[1].accountId, "9805678");
    EXPECT_EQ(fills[2].side, Sell);
}

// The merged row's amount and average price are made of every fill's price and volume: one fill without either
// leaves the row without them, and one without a volume leaves its volume without a value too.
TEST(DealSummary, AFillWithoutAFigureLeavesTheMergedRowWithoutWhatIsMadeOfIt)
{
    using namespace OrderFigure;
    const struct
    {
        unsigned missingOfSecond;
        unsigned missing;
    } cases[] = {{0, 0}, {Price, Price | Amount}, {Volume, Volume | Price | Amount}};
    for (const auto& [missingOfSecond, missing] : cases) {
        std::vector<COrder> fills{Deal("2330.TW", "A1", Buy, 1000, 10.0, 1), Deal("2330.TW", "A1", Buy, 3000, 10.5, 2)};
        // The second fill loses the figure, while the row that remains is the first one: the lack
        // has to be carried over in the merge.
        fills[1].missingFigures = missingOfSecond;
        MergeSameOrder(fills);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].missingFigures, missing) << missingOfSecond;
    }
}

// The rows refer to fills by index and the list itself is left as it is. Symbols come in ascending
// order, and within a symbol the earlier fill first: index 2, at second 1, stands before index 0,
// at second 5. A subtotal follows the last fill of its symbol.
TEST(DealSummary, ClosesEachSymbolWithItsShares)
{
    const std::vector<COrder> fills{Deal("2330.TW", "B1", Sell, 3000, 500, 5), Deal("1101.TW", "C1", Buy, 2000, 40, 9),
                                    Deal("2330.TW", "B2", Buy, 1000, 500, 1)};
    const std::vector<DealRow> expected{size_t{1}, DealSubtotal{"1101.TW", 2000, 0}, size_t{2}, size_t{0},
                                        DealSubtotal{"2330.TW", 1000, 3000}};
    const std::vector<DealRow> rows = ArrangeDealRows(fills, true);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        if (const auto* fill = std::get_if<size_t>(&expected[index])) {
            // get throws when the row is of the other kind, so a subtotal in the wrong place also
            // fails the test.
            EXPECT_EQ(std::get<size_t>(rows[index]), *fill) << index;
            continue;
        }
        const auto& want = std::get<DealSubtotal>(expected[index]);
        const auto& got = std::get<DealSubtotal>(rows[index]);
        EXPECT_EQ(got.symbol, want.symbol) << index;
        EXPECT_EQ(got.bought, want.bought) << index;
        EXPECT_EQ(got.sold, want.sold) << index;
    }
    // Without subtotals only the three fills remain, and no fills give no rows in either part.
    EXPECT_EQ(ArrangeDealRows(fills, false).size(), 3u);
    EXPECT_TRUE(ArrangeDealRows({}, true).empty());
}

// 2,500 shares in lots of 1,000 are 2 whole lots. A lot size of 0 leaves the count in shares, so
// the second row keeps 2,500.
TEST(MarginHoldings, CountsInLotsWhereTheServerGivesTheLot)
{
    const std::optional<MarginHoldings> holdings = ParseMarginHoldings(R"(<Result>
        <Data1><Row STOCK="2330" QTY0="2500" QUNIT="1000" EDATE="0" TDATE="20260105" CRDBAMT="300"/>
               <Row STOCK="2603" QTY0="2500" QUNIT="0" CRDBAMT="700"/></Data1>
        <Data2><Row STOCK="1101" QTY0="3000" QUNIT="1000"/></Data2></Result>)");
    ASSERT_TRUE(holdings);
    ASSERT_EQ(holdings->first.size(), 2u);
    EXPECT_EQ(holdings->first[0].originalQuantity, 2);
    EXPECT_EQ(holdings->first[0].endDate, 0);
    EXPECT_EQ(holdings->first[0].tradeDate, 20260105);
    EXPECT_EQ(holdings->first[1].originalQuantity, 2500);
    // The loans are amounts and are added as they stand, 300 + 700, whatever the rows count their
    // quantities in.
    EXPECT_EQ(SumMarginHoldings(holdings->first).loan, 1000);
    ASSERT_EQ(holdings->second.size(), 1u);
    EXPECT_EQ(holdings->second[0].originalQuantity, 3);
    EXPECT_FALSE(ParseMarginHoldings("<Other/>"));
}

TEST(MarginHoldings, AFigureWithoutAValueHasNoneAndIsNotSummed)
{
    // Empty and dashes say nothing, with or without a lot size; a written 0 is a figure.
    const std::optional<MarginHoldings> holdings = ParseMarginHoldings(R"(<Result>
        <Data1><Row STOCK="2330" QTY0="" QUNIT="1000" CRDBAMT="--" CRDBINT="0" RTAMT=""/>
               <Row STOCK="2603" QTY0="--" CRDBAMT="700" RTAMT="--"/></Data1><Data2/></Result>)");
    ASSERT_TRUE(holdings);
    ASSERT_EQ(holdings->first.size(), 2u);
    EXPECT_EQ(holdings->first[0].originalQuantity, std::nullopt);
    EXPECT_EQ(holdings->first[1].originalQuantity, std::nullopt);
    EXPECT_EQ(holdings->first[0].loan, std::nullopt);
    // A sum skips the rows without a value and has none itself only if no row gave one: the loan
    // is 700 from the second row alone, and the interest is a real 0 because the first row wrote
    // it.
    const MarginHoldingRow sum = SumMarginHoldings(holdings->first);
    EXPECT_EQ(sum.originalQuantity, std::nullopt);
    EXPECT_EQ(sum.loan, 700);
    EXPECT_EQ(sum.interest, 0);
    EXPECT_EQ(sum.collateralValue, std::nullopt);
}

} // namespace
