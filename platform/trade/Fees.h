// The brokerage fee, the transaction tax and the rounding of money to the dollar: one set of rules for the trade
// bar and every screen. A screen whose estimate uses its own rate, minimum or rounding passes them as a rule.
#pragma once

#include <cstdint>

enum class SymbolKind;
struct TaxAndFee;

// The broker's list rate, before any discount that a customer has.
inline constexpr double kBrokerageFeeRate = 0.001425;
// A tenth of the list rate: a discount quoted in tenths of the list (6 for 60 percent of it) multiplies this.
inline constexpr double kTenthOfBrokerageFeeRate = kBrokerageFeeRate * 0.1;
// In dollars: no order pays a smaller fee.
inline constexpr std::int64_t kMinimumBrokerageFee = 20;
// On sales: of shares, and of funds and warrants.
inline constexpr double kStockTaxRate = 0.003;
inline constexpr double kFundTaxRate = 0.001;
// On the sale of a day trade in shares, half the rate of a share's sale.
inline constexpr double kDayTradeTaxRate = 0.0015;

enum class MoneyRounding
{
    HalfAwayFromZero,
    TowardZero
};

// Whole dollars by the rule; 0 for not-a-number, and the nearest bound beyond the range of an amount. Both rules go by
// the decimal figure that is meant, not by the binary fraction just beside it.
double ToDollars(double amount, MoneyRounding rounding);

// The fee is amount × ratio × rate, multiplied in that order, brought to the dollar and raised to the minimum.
// A ratio is a discount or a multiple of a base rate, such as 6 for a rate quoted in tenths of the list rate.
struct FeeRule
{
    double rate = kBrokerageFeeRate;
    double ratio = 1;
    double minimum = kMinimumBrokerageFee;
    MoneyRounding rounding = MoneyRounding::HalfAwayFromZero;
};

// The tax is amount × ratio × rate, in that order, brought to the dollar. A ratio scales the rate, as a day trade's
// reduced rate does.
struct TaxRule
{
    double rate = kStockTaxRate;
    double ratio = 1;
    MoneyRounding rounding = MoneyRounding::TowardZero;
};

// Of an amount, as the rule says. Whether the amount itself was brought to the dollar first is the caller's rule.
double Fee(const FeeRule& rule, double amount);
double Tax(const TaxRule& rule, double amount);

// The service's rates: its fee, and its tax on a sale of that kind of symbol.
FeeRule BrokerageFee(const TaxAndFee& rates);
TaxRule SaleTax(const TaxAndFee& rates, SymbolKind kind);
