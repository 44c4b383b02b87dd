// The brokerage fee, the transaction tax and the rounding of money to the dollar: one set of rules for the trade
// bar and every screen. A screen whose estimate uses its own rate, minimum or rounding passes them as a rule.
#pragma once

#include <cstdint>
#include <string_view>

enum class DayTradeCategory;
enum class SymbolKind;
struct SymbolInfo;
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
// On the sale of a cash day trade in shares, half the rate of a share's sale.
inline constexpr double kDayTradeTaxRate = 0.0015;
// On a short sale's amount: the broker's fee for lending the shares.
inline constexpr double kShortSaleFeeRate = 0.0008;

enum class MoneyRounding
{
    HalfAwayFromZero,
    TowardZero
};

// What a charge is brought to: the whole Taiwan dollar, or the cent of a foreign currency.
enum class MoneyUnit
{
    Dollar,
    Cent
};

// Whole dollars by the rule; 0 for not-a-number, and the nearest bound beyond the range of an amount. Both rules go by
// the decimal figure that is meant, not by the binary fraction just beside it.
double ToDollars(double amount, MoneyRounding rounding);
// Whole dollars or whole cents, by the same rules.
double ToMoney(double amount, MoneyRounding rounding, MoneyUnit unit);

// The fee is amount × ratio × rate, multiplied in that order, brought to the dollar and raised to the minimum.
// A ratio is a discount or a multiple of a base rate, such as 6 for a rate quoted in tenths of the list rate.
struct FeeRule
{
    double rate = kBrokerageFeeRate;
    double ratio = 1;
    double minimum = kMinimumBrokerageFee;
    MoneyRounding rounding = MoneyRounding::HalfAwayFromZero;
    MoneyUnit unit = MoneyUnit::Dollar;
};

// The tax is amount × ratio × rate, in that order, brought to the dollar. A ratio scales the rate, as a day trade's
// reduced rate does.
struct TaxRule
{
    double rate = kStockTaxRate;
    double ratio = 1;
    MoneyRounding rounding = MoneyRounding::TowardZero;
    MoneyUnit unit = MoneyUnit::Dollar;
};

// Of an amount, as the rule says. Whether the amount itself was brought to the dollar first is the caller's rule.
double Fee(const FeeRule& rule, double amount);
double Tax(const TaxRule& rule, double amount);

// One bill's fee shared out over its shares, the first shares first: the part that the shares from `from` to `to` of
// `total` bear. The fee was raised to the minimum once, on the bill; a part of it is only its proportion, rounded
// once, and the parts of a bill add up to its fee. Nothing for a bill of no shares.
double FeePart(double fee, std::int64_t from, std::int64_t to, std::int64_t total, MoneyUnit unit);

// The service's rates: its fee, and its tax on a sale of that kind of symbol.
FeeRule BrokerageFee(const TaxAndFee& rates);
TaxRule SaleTax(const TaxAndFee& rates, SymbolKind kind);

// The tax on the sale that closes a day trade. Only a cash day trade in shares pays the reduced rate; a fund or a
// warrant pays its own rate, which is lower still, and a credit day trade pays the full tax of a sale.
TaxRule DayTradeTax(const TaxAndFee& rates, SymbolKind kind, DayTradeCategory category);
// What lending the shares of a short sale costs, cut to the dollar as the tax is.
inline constexpr TaxRule kShortSaleFee{.rate = kShortSaleFeeRate};

// The tax on a sale of that symbol on a trade date (yyyymmdd; 0 is the clock's today): as for its kind, unless a
// relief that the law grants for a time is in force that day.
TaxRule SaleTax(const TaxAndFee& rates, const SymbolInfo& symbol, int tradeDate);

// A bond fund's sales pay no tax from the first day to the last, both included. Its code ends in the letter that the
// exchange gives bond funds.
struct TaxRelief
{
    int from;  // yyyymmdd
    int until; // yyyymmdd
};
inline constexpr TaxRelief kBondFundTaxRelief{20170101, 20261231};
bool IsBondFund(const SymbolInfo& symbol);

// A symbol that trades in another currency than the Taiwan dollar is charged in that currency, to the cent, by the
// same rounding, and the least fee, a sum in Taiwan dollars, does not apply. One rule for the bill, the position's cost
// and every estimate.
inline constexpr std::string_view kHomeCurrency = "TWD";
// What amounts in that currency are brought to, a traded amount as much as a charge.
constexpr MoneyUnit MoneyUnitOf(std::string_view currency)
{
    return currency == kHomeCurrency ? MoneyUnit::Dollar : MoneyUnit::Cent;
}
// How an amount in that currency is written on every screen: at the unit that it is settled in, whole Taiwan dollars
// or the cent of another currency, so that one figure reads the same wherever it is shown. An amount that names no
// currency is in Taiwan dollars.
constexpr const char* MoneyFormatOf(std::string_view currency)
{
    return currency.empty() || MoneyUnitOf(currency) == MoneyUnit::Dollar ? "%.0f" : "%.2f";
}
constexpr FeeRule ChargedIn(FeeRule rule, std::string_view currency)
{
    rule.unit = MoneyUnitOf(currency);
    if (rule.unit != MoneyUnit::Dollar)
        rule.minimum = 0;
    return rule;
}
constexpr TaxRule ChargedIn(TaxRule rule, std::string_view currency)
{
    rule.unit = MoneyUnitOf(currency);
    return rule;
}

// The futures transaction tax on what a contract trade is worth, rounded to the dollar: options pay on the premium,
// gold futures at their own lower rate, every other future at the futures rate.
inline constexpr double kFuturesTaxRate = 0.00002;
inline constexpr double kGoldFuturesTaxRate = 0.0000025;
inline constexpr double kOptionsTaxRate = 0.001;
inline constexpr std::string_view kGoldFuturesProducts[] = {"GDF", "TGF"};
constexpr TaxRule FuturesTax(std::string_view productCode, bool option)
{
    TaxRule rule{.rate = option ? kOptionsTaxRate : kFuturesTaxRate, .rounding = MoneyRounding::HalfAwayFromZero};
    for (const std::string_view product : kGoldFuturesProducts) {
        if (!option && product == productCode)
            rule.rate = kGoldFuturesTaxRate;
    }
    return rule;
}
