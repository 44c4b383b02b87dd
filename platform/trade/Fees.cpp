#include "platform/trade/Fees.h"

#include "platform/base/Numbers.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/TradeUtility.h"

#include <algorithm>

double ToDollars(double amount, MoneyRounding rounding)
{
    return rounding == MoneyRounding::HalfAwayFromZero ? HalfUpToDollar(amount) : CutToDollar(amount);
}

double Fee(const FeeRule& rule, double amount)
{
    return std::max(ToDollars(amount * rule.ratio * rule.rate, rule.rounding), rule.minimum);
}

double Tax(const TaxRule& rule, double amount)
{
    return ToDollars(amount * rule.ratio * rule.rate, rule.rounding);
}

FeeRule BrokerageFee(const TaxAndFee& rates)
{
    return {.rate = rates.feeRate, .minimum = static_cast<double>(rates.minimumFee)};
}

TaxRule SaleTax(const TaxAndFee& rates, SymbolKind kind)
{
    return {.rate = kind == SymbolKind::Stock ? rates.stockTaxRate : rates.fundTaxRate};
}
