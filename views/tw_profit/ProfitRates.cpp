#include "views/tw_profit/ProfitRates.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/trade/TradeUtility.h"

namespace {

constexpr int kShownDecimals = 2;
// A realised rate is written to a tenth of a per cent.
constexpr int kRateDecimals = 1;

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
    // The server's rate is already rounded, so the row's own profit and cost give it whenever they can.
    if (profit && cost && *cost != 0)
        return RateInPercent(*profit, *cost, kRateDecimals);
    if (replyRate && *replyRate != 0)
        return replyRate;
    return std::nullopt;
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
