/*
 * Holds the volume ordering, the price measure and the symbol form that the warrant rows share.
 */
#include "views/warrant_common/RowInfo.h"

#include "platform/base/Percent.h"
#include "platform/base/Text.h"

namespace {

// A futures row of these types buys, so it trades against the ask.
bool BuysAtAsk(int type)
{
    return type == 1 || type == 3;
}

} // namespace

bool CompareVolumeDesc(const WarrAgentRowInfo& left, const WarrAgentRowInfo& right)
{
    return left.nVolume > right.nVolume;
}

std::optional<double> RowPriceDiff(const WarrAgentRowInfo& info, const RowQuote& quote)
{
    if (!quote.ask)
        return std::nullopt;
    // Stays at kNoPriceDiff when the ask is zero or less, which also avoids dividing by zero. A
    // missing bid counts as 0.
    double diff = kNoPriceDiff;
    if (*quote.ask > 0)
        diff = (*quote.ask - quote.bid.value_or(0)) / *quote.ask * kPercentPerWhole;
    // Replaces the spread with a signed price difference: type 1 with an ask of 101 over an
    // underlying at 100 gives 1.
    if (info.nKind == AgentRowKind::StockFuture && quote.underlyingPrice)
        diff = (BuysAtAsk(info.nType) ? *quote.ask : quote.bid.value_or(0)) - *quote.underlyingPrice;
    return diff;
}

CString ListedSymbol(const CString& symbol)
{
    const CString trimmed = Trim(symbol);
    return trimmed.find('.') == CString::npos ? trimmed + ".TW" : trimmed;
}
