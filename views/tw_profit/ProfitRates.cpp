#include "views/tw_profit/ProfitRates.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/trade/TradeUtility.h"

namespace {

constexpr int kShownDecimals = 2;
// The ratio is rounded half up to thousandths, a tenth of a per cent.
constexpr int kRatioDecimals = 3;

} // namespace

CString TruncatedRateText(double rate)
{
    CString text = Format("%.9f", rate);
    const std::size_t point = text.find('.');
    if (point != CString::npos)
        text.resize(std::min(text.size(), point + 1 + kShownDecimals));
    return text + "%";
}

std::optional<double> RealizedRate(std::optional<double> replyRate, std::optional<double> profit,
                                   std::optional<double> cost)
{
    if (replyRate && *replyRate != 0)
        return replyRate;
    if (!profit || !cost || *cost == 0)
        return std::nullopt;
    return CTradeUtility::Rounding(*profit / *cost, kRatioDecimals) * kPercentPerWhole;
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
