#include "platform/trade/TradeUtility.h"

#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxDecimals = 12;
constexpr int kCentDecimals = 2;

// Applies `rule` at that decimal place, after moving the value just past the error that a few operations on binary
// fractions can have left in it.
double AtDecimals(double value, int decimals, double (*rule)(double))
{
    constexpr double kAbsoluteSlack = 1e-7;
    constexpr double kRelativeSlack = 4 * std::numeric_limits<double>::epsilon();
    constexpr double kLargestSlack = 0.01;

    const double scale = std::pow(10.0, std::clamp(decimals, 0, kMaxDecimals));
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    const double slack = std::min(kAbsoluteSlack + std::abs(scaled) * kRelativeSlack, kLargestSlack);
    // Adding 0 turns a negative zero into a plain one.
    return rule(scaled + std::copysign(slack, scaled)) / scale + 0.0;
}

// The next whole figure up, as the dollar rules give it: 0 for not-a-number and the nearest bound beyond the range.
double UpToWhole(double value)
{
    return static_cast<double>(TruncateToInt64(std::ceil(value)));
}

} // namespace

double CTradeUtility::Rounding(double value, int decimals)
{
    return AtDecimals(value, decimals, [](double scaled) { return std::round(scaled); });
}

double CTradeUtility::Truncing(double value, int decimals)
{
    return AtDecimals(value, decimals, [](double scaled) { return std::trunc(scaled); });
}

double RateInPercent(double part, double whole, int decimals)
{
    return CTradeUtility::Rounding(part / whole * kPercentPerWhole, decimals);
}

double CutToDollar(double amount)
{
    return static_cast<double>(TruncateToInt64(CTradeUtility::Truncing(amount, 0)));
}

double HalfUpToDollar(double amount)
{
    return static_cast<double>(RoundToInt64(CTradeUtility::Rounding(amount, 0)));
}

double CutToCent(double amount)
{
    return CTradeUtility::Truncing(amount, kCentDecimals);
}

double HalfUpToCent(double amount)
{
    return CTradeUtility::Rounding(amount, kCentDecimals);
}

double UpToDollar(double amount)
{
    return UpToWhole(HalfUpToCent(amount));
}

// The count of units is whole, but their amount may pass the range: it is held at the bound, as the dollar rules hold
// theirs.
double CutToUnit(double amount, double unit)
{
    return static_cast<double>(TruncateToInt64(CTradeUtility::Truncing(amount / unit, 0) * unit));
}

double UpToUnit(double amount, double unit)
{
    return static_cast<double>(TruncateToInt64(std::ceil(amount / unit) * unit));
}
