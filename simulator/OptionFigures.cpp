/*
 * Computes option sensitivities by the Black model for futures without interest, and splits
 * contract codes into product, strike and right. Both give nothing for input that they cannot use.
 */
#include "simulator/OptionFigures.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDaysInYear = 365;
constexpr double kVolatilityPoint = 0.01;

double NormalDensity(double x)
{
    return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi);
}

// Far in the lower tail erfc keeps its precision, where one plus erf would cancel out.
double NormalDistribution(double x)
{
    return std::erfc(-x / std::numbers::sqrt2) / 2;
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<OptionSensitivities> FuturesOptionSensitivities(OptionRight right, double futuresPrice, double strike,
                                                              double years, double volatility)
{
    // Negated as a whole so that a NaN, which fails every comparison, is refused too. Past this
    // point the logarithm and divisions are defined.
    if (!(futuresPrice > 0 && strike > 0 && years > 0 && volatility > 0))
        return std::nullopt;
    const double spread = volatility * std::sqrt(years);
    // With price equal to strike, a quarter of a year and a volatility of 0.2, spread is 0.1 and
    // d1 0.05, so a call's delta is about 0.52 and a put's -0.48.
    const double d1 = (std::log(futuresPrice / strike) + spread * spread / 2) / spread;
    const double density = NormalDensity(d1);
    const double callDelta = NormalDistribution(d1);
    // Without interest a call and a put of one strike have the same gamma, theta and vega.
    return OptionSensitivities{.delta = right == OptionRight::Call ? callDelta : callDelta - 1,
                               .gamma = density / (futuresPrice * spread),
                               .theta = -futuresPrice * density * volatility / (2 * std::sqrt(years)) / kDaysInYear,
                               .vega = futuresPrice * density * std::sqrt(years) * kVolatilityPoint};
}

CString ContractProductOf(const CString& code)
{
    return CString(code.begin(), std::ranges::find_if(code, [](char c) { return c < 'A' || c > 'Z'; }));
}

std::optional<OptionTerms> OptionTermsOf(const CString& code)
{
    const CString product = ContractProductOf(code);
    // At least one digit and the final letter must follow the product, since all_of would accept
    // an empty strike.
    if (product.empty() || code.size() < product.size() + 2)
        return std::nullopt;
    const char right = code.back();
    const CString strike(code.begin() + static_cast<std::ptrdiff_t>(product.size()), code.end() - 1);
    if (!std::ranges::all_of(strike, IsAsciiDigit) || (right != 'C' && right != 'P'))
        return std::nullopt;
    // TXO18000C gives TXO, 18000 and a call.
    return OptionTerms{
        .product = product, .strike = ToDouble(strike), .right = right == 'C' ? OptionRight::Call : OptionRight::Put};
}
