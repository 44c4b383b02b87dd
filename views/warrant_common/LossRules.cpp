#include "views/warrant_common/LossRules.h"

#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "views/warrant_common/QuoteFigures.h"

#include <cmath>

namespace {

// Lots of an amount in units of 10,000: amount x 10 / price.
constexpr double kLotsPerAmount = 10;
// What decimal prices lose in a double, and no more.
constexpr double kQuotientSlack = 1e-9;

} // namespace

std::optional<double> ProfitPercent(double price, double cost)
{
    if (cost <= 0)
        return std::nullopt;
    return (price - cost) / cost * kPercentPerWhole;
}

bool SaleNeedsLossConfirmation(double price, double cost)
{
    const std::optional<double> percent = ProfitPercent(price, cost);
    return percent && AtTwoDecimals(*percent) <= kLossConfirmPercent;
}

int LotsWithinAmount(double amount, double price)
{
    if (price <= 0 || amount <= 0)
        return 0;
    return ClampToInt(TruncateToInt64(amount * kLotsPerAmount / price + kQuotientSlack));
}
