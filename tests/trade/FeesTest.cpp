#include "platform/trade/Fees.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/TradeService.h"

#include "tests/trade/FeeAnswers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using enum MoneyRounding;

TEST(Fees, MatchTheFiguresWorkedOutByHand)
{
    for (const auto& [what, rule, amount, fee] : kFeeAnswers)
        EXPECT_EQ(Fee(rule, amount), fee) << what;
    for (const auto& [what, rule, amount, tax] : kTaxAnswers)
        EXPECT_EQ(Tax(rule, amount), tax) << what;
}

TEST(Fees, RoundToTheDollarThatIsMeant)
{
    const struct
    {
        double amount;
        MoneyRounding rounding;
        double dollars;
    } cases[] = {
        {2.5, HalfAwayFromZero, 3},
        {-2.5, HalfAwayFromZero, -3},
        {2.49, HalfAwayFromZero, 2},
        {2.9, TowardZero, 2},
        {-2.9, TowardZero, -2},
        {0.29 * 100, TowardZero, 29},
        {1.005 * 1000, TowardZero, 1005},
        {NAN, HalfAwayFromZero, 0},
        {NAN, TowardZero, 0},
    };
    for (const auto& [amount, rounding, dollars] : cases)
        EXPECT_EQ(ToDollars(amount, rounding), dollars) << amount;
}

TEST(Fees, TakeTheServicesRatesAndTheTaxOfTheSymbolsKind)
{
    const TaxAndFee rates{.feeRate = 0.001, .minimumFee = 1, .stockTaxRate = 0.01, .fundTaxRate = 0.002};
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
