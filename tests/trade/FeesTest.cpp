/*
 * Checks the fee, tax and rounding rules of Fees.h against exact whole-dollar or cent figures. A
 * rule is either a ready constant or built from a TaxAndFee by BrokerageFee, SaleTax or
 * DayTradeTax, and Fee or Tax then applies it to an amount. The lower tests pin the rounding on
 * which those results rest, including input that is not a number or too large. The tests share no
 * state and may run in any order.
 */
#include "platform/trade/Fees.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/TradeUtility.h"

#include "tests/trade/FeeAnswers.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using enum MoneyRounding;

// The answer tables hold the expected figures, so a failure prints the row's own description.
// Rules for sales and day trades are built from a default TaxAndFee, which ties those rows to the
// default rates as well.
TEST(Fees, MatchTheFiguresWorkedOutByHand)
{
    for (const auto& [what, rule, amount, fee] : kFeeAnswers)
        EXPECT_EQ(Fee(rule, amount), fee) << what;
    for (const auto& [what, rule, amount, tax] : kTaxAnswers)
        EXPECT_EQ(Tax(rule, amount), tax) << what;
    for (const auto& [what, rule, amount, fee] : kForeignCurrencyFeeAnswers)
        EXPECT_EQ(Fee(rule, amount), fee) << what;
    for (const auto& [what, symbol, tradeDate, amount, tax] : kSaleTaxAnswers)
        EXPECT_EQ(Tax(SaleTax(TaxAndFee{}, symbol, tradeDate), amount), tax) << what;
    for (const auto& [what, kind, category, amount, tax] : kDayTradeTaxAnswers)
        EXPECT_EQ(Tax(DayTradeTax(TaxAndFee{}, kind, category), amount), tax) << what;
    // Both products have a fraction above one half, so rounding to the nearest dollar would give
    // 193 and 166; the expected figures show that this charge is cut.
    EXPECT_EQ(Tax(kShortSaleFee, 241'000), 192); // 192.8
    EXPECT_EQ(Tax(kShortSaleFee, 207'000), 165); // 165.6
}

TEST(Fees, RoundToTheDollarThatIsMeant)
{
    // 0.29 * 100 is held as 28.999999999999996, and a bare truncation would give 28. The rule has
    // to allow for such binary error and still cut a real fraction such as 2.9 to 2.
    const struct
    {
        double amount;
        MoneyRounding rounding;
        double dollars;
    } cases[] = {
        {2.5, HalfAwayFromZero, 3}, {-2.5, HalfAwayFromZero, -3}, {2.49, HalfAwayFromZero, 2},
        {2.9, TowardZero, 2},       {-2.9, TowardZero, -2},       {2.5, TowardZero, 2},
        {-2.5, TowardZero, -2},     {0.29 * 100, TowardZero, 29}, {1.005 * 1000, TowardZero, 1005},
        {NAN, HalfAwayFromZero, 0}, {NAN, TowardZero, 0},
    };
    for (const auto& [amount, rounding, dollars] : cases)
        EXPECT_EQ(ToDollars(amount, rounding), dollars) << amount;
}

// Each named rule on the figures where rules part: a half, a part of a cent, a binary fraction just below the
// decimal figure meant, not-a-number and a figure beyond the range of an amount.
TEST(Fees, EachMoneyRuleDoesWhatItsNameSays)
{
    // Beyond the range of an amount, a dollar rule gives the nearest bound.
    constexpr auto kTop = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // The maximum, 2^63 - 1, has no exact double and becomes 2^63 in the cast, while the minimum,
    // -2^63, is exact.
    constexpr auto kBottom = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    const struct
    {
        const char* rule;
        // A plain function pointer, so a rule needs the signature double(double) to stand in this
        // table.
        double (*apply)(double);
        double amount;
        double result;
    } cases[] = {
        {"cut to the dollar", CutToDollar, 2.9, 2},         {"cut to the dollar", CutToDollar, -2.9, -2},
        {"cut to the dollar", CutToDollar, 0.29 * 100, 29}, {"cut to the dollar", CutToDollar, NAN, 0},
        {"half up to the dollar", HalfUpToDollar, 2.5, 3},  {"half up to the dollar", HalfUpToDollar, -2.5, -3},
        {"half up to the dollar", HalfUpToDollar, 2.49, 2}, {"half up to the dollar", HalfUpToDollar, NAN, 0},
        {"cut to the cent", CutToCent, 1.239, 1.23},        {"cut to the cent", CutToCent, 0.29, 0.29},
        {"cut to the cent", CutToCent, 1.235, 1.23},        {"cut to the dollar", CutToDollar, 2.5, 2},
        {"half up to the cent", HalfUpToCent, 1.005, 1.01}, {"half up to the cent", HalfUpToCent, 1.004, 1},
        {"up to the dollar", UpToDollar, 12.004, 12},       {"up to the dollar", UpToDollar, 12.005, 13},
        {"up to the dollar", UpToDollar, 12, 12},           {"up to the dollar", UpToDollar, NAN, 0},
        {"up to the dollar", UpToDollar, 1e300, kTop},      {"up to the dollar", UpToDollar, -INFINITY, kBottom},
        {"cut to the dollar", CutToDollar, 1e300, kTop},    {"half up to the dollar", HalfUpToDollar, -1e300, kBottom},
    };
    for (const auto& [rule, apply, amount, result] : cases)
        EXPECT_EQ(apply(amount), result) << rule << " " << amount;
    // A loan lent in thousands, a deposit taken in hundreds.
    EXPECT_EQ(CutToUnit(123'999, 1'000), 123'000);
    // The product means 123 whole thousands, so nothing may be cut from it.
    EXPECT_EQ(CutToUnit(0.6 * 205'000, 1'000), 123'000);
    EXPECT_EQ(CutToUnit(123'500, 1'000), 123'000);
    EXPECT_EQ(CutToUnit(123'000, 1'000), 123'000);
    // 12,301 is 123.01 units of 100, which goes up to 124 units; the exact multiple on the next
    // line stays as it is.
    EXPECT_EQ(UpToUnit(12'301, 100), 12'400);
    EXPECT_EQ(UpToUnit(12'300, 100), 12'300);
    EXPECT_EQ(UpToUnit(NAN, 100), 0);
    EXPECT_EQ(UpToUnit(INFINITY, 1), kTop);
    EXPECT_EQ(CutToUnit(NAN, 1'000), 0);
    // At the limit the amount is held at the bound, not the largest count of units times the unit.
    for (const double unit : {1.0, 100.0, 1'000.0}) {
        // With a unit of 1,000, the largest whole count times the unit would end in 775,000, which
        // is 807 short of the integer maximum.
        EXPECT_EQ(UpToUnit(1e300, unit), kTop) << unit;
        EXPECT_EQ(UpToUnit(-1e300, unit), kBottom) << unit;
        EXPECT_EQ(CutToUnit(1e300, unit), kTop) << unit;
        EXPECT_EQ(CutToUnit(-INFINITY, unit), kBottom) << unit;
    }
}

TEST(Fees, TakeTheServicesRatesAndTheTaxOfTheSymbolsKind)
{
    // The rates all differ, so a rule that picks the wrong one gives another figure: a stock sale
    // of 1,000 pays 10, a fund sale 2.
    const TaxAndFee rates{.feeRate = 0.001, .minimumFee = 1, .stockTaxRate = 0.01, .fundTaxRate = 0.002};
    // 1,500 * 0.001 is 1.5 and rounds up to 2; 100 * 0.001 is 0.1 and is raised to the minimum of
    // 1.
    EXPECT_EQ(Fee(BrokerageFee(rates), 1'500), 2);
    EXPECT_EQ(Fee(BrokerageFee(rates), 100), 1);
    EXPECT_EQ(Tax(SaleTax(rates, SymbolKind::Stock), 1'000), 10);
    for (const SymbolKind kind : {SymbolKind::Fund, SymbolKind::Warrant})
        EXPECT_EQ(Tax(SaleTax(rates, kind), 1'000), 2);
    // The defaults are the list's.
    EXPECT_EQ(Fee(BrokerageFee({}), 50'000), 71); // 71.25
    EXPECT_EQ(Fee(BrokerageFee({}), 10'000), 20); // 14.25, raised to the least fee
    EXPECT_EQ(Tax(SaleTax({}, SymbolKind::Stock), 50'000), 150);
}

} // namespace
