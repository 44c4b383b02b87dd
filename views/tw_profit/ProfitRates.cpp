#include "views/tw_profit/ProfitRates.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"

namespace {

constexpr int kShownDecimals = 2;
// The ratio is rounded to thousandths, a tenth of a per cent.
constexpr double kRatioSteps = 1000;
constexpr double kHalfStep = 0.5 / kRatioSteps;

} // namespace

CString TruncatedRateText(double rate)
{
    CString text = Format("%.9f", rate);
    const std::size_t point = text.find('.');
    if (point != CString::npos)
        text.resize(std::min(text.size(), point + 1 + kShownDecimals));
    return text + "%";
}

std::optional<double> RealizedRate(double replyRate, double profit, double cost)
{
    if (replyRate != 0)
        return replyRate;
    if (cost == 0)
        return std::nullopt;
    const double ratio = profit / cost;
    const double steps =
        static_cast<double>(TruncateToInt64((ratio >= 0 ? ratio + kHalfStep : ratio - kHalfStep) * kRatioSteps));
    return steps / kRatioSteps * kPercentPerWhole;
}

void AccumulateCurrencySums(CurrencyTotals<GainLoss>& totals, std::span<const CurrencyAmount> amounts)
{
    for (const CurrencyAmount& entry : amounts) {
        GainLoss* total = totals.Find(entry.currency);
        if (!total)
            continue;
        (entry.amount > 0 ? total->gain : total->loss) += entry.amount;
    }
}
