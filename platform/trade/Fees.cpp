/*
 * Works out fees and taxes in two steps: a rule is built from a service's rates, then Fee or Tax
 * applies it to an amount. All rounding goes through ToMoney, so a rule's unit and rounding decide
 * the result. The functions keep no state; SaleTax reads the clock when it gets no date.
 */
#include "platform/trade/Fees.h"

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/DayTrade.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/TradeUtility.h"

#include <algorithm>

namespace {

constexpr double kCentsPerDollar = 100;
// The letter at the end of a bond fund's code.
constexpr char kBondFundMark = 'B';

} // namespace

double ToDollars(double amount, MoneyRounding rounding)
{
    return rounding == MoneyRounding::HalfAwayFromZero ? HalfUpToDollar(amount) : CutToDollar(amount);
}

double ToMoney(double amount, MoneyRounding rounding, MoneyUnit unit)
{
    if (unit == MoneyUnit::Dollar)
        return ToDollars(amount, rounding);
    // Cents are rounded as whole numbers: 1.239 cut toward zero goes 123.9, 123, 1.23.
    return ToDollars(amount * kCentsPerDollar, rounding) / kCentsPerDollar;
}

double Fee(const FeeRule& rule, double amount)
{
    // The minimum is applied after rounding: 10000 at 0.001425 gives 14.25, then 14, and a minimum
    // of 20 makes it 20.
    return std::max(ToMoney(amount * rule.ratio * rule.rate, rule.rounding, rule.unit), rule.minimum);
}

double Tax(const TaxRule& rule, double amount)
{
    return ToMoney(amount * rule.ratio * rule.rate, rule.rounding, rule.unit);
}

double FeePart(double fee, std::int64_t from, std::int64_t to, std::int64_t total, MoneyUnit unit)
{
    if (total <= 0)
        return 0;
    // Rounds running totals, not parts, so that nothing is lost or added. A fee of 20 over 3
    // shares has totals 7, 13 and 20, hence parts 7, 6 and 7; rounded singly they would make 21.
    const auto upTo = [&](std::int64_t shares) {
        return ToMoney(fee * static_cast<double>(shares) / static_cast<double>(total), MoneyRounding::HalfAwayFromZero,
                       unit);
    };
    // The difference of two sums of whole money is whole: this only clears the binary fraction beside it.
    return ToMoney(upTo(to) - upTo(from), MoneyRounding::HalfAwayFromZero, unit);
}

FeeRule BrokerageFee(const TaxAndFee& rates)
{
    return {.rate = rates.feeRate, .minimum = static_cast<double>(rates.minimumFee)};
}

TaxRule SaleTax(const TaxAndFee& rates, SymbolKind kind)
{
    return {.rate = kind == SymbolKind::Stock ? rates.stockTaxRate : rates.fundTaxRate};
}

TaxRule DayTradeTax(const TaxAndFee& rates, SymbolKind kind, DayTradeCategory category)
{
    TaxRule rule = SaleTax(rates, kind);
    if (category == DayTradeCategory::Cash && kind == SymbolKind::Stock)
        rule.rate = kDayTradeTaxRate;
    return rule;
}

bool IsBondFund(const SymbolInfo& symbol)
{
    const CString code = SymbolCode(symbol.id);
    // The test for an empty code must precede back(), which is undefined on an empty string.
    return symbol.kind == SymbolKind::Fund && !code.empty() && code.back() == kBondFundMark;
}

TaxRule SaleTax(const TaxAndFee& rates, const SymbolInfo& symbol, int tradeDate)
{
    const int date = tradeDate == 0 ? Clock::Now().GetDateNumber() : tradeDate;
    TaxRule rule = SaleTax(rates, symbol.kind);
    if (IsBondFund(symbol) && date >= kBondFundTaxRelief.from && date <= kBondFundTaxRelief.until)
        rule.rate = 0;
    return rule;
}
