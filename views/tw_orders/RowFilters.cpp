#include "views/tw_orders/RowFilters.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace {

TradeType DaySessionOf(TradeType type)
{
    if (type == TradeType::AfterHoursFutures)
        return TradeType::Futures;
    return type == TradeType::AfterHoursOption ? TradeType::Option : type;
}

} // namespace

bool PassesTradeTypeFilter(const COrder& order, std::optional<TradeType> wanted)
{
    return wanted == TradeType::AllStock || wanted == TradeType::AllFutures || wanted == DaySessionOf(order.tradeType);
}

bool PassesStatusFilter(const COrder& order, StatusFilter wanted)
{
    // A refused order is an unfilled one too; only one whose fate is not known yet is listed as failed alone.
    const bool answered = order.state != OrderState::Unknown;
    const bool done = SaturatingAdd(order.matchedVolume, order.cancelledVolume) == order.volume;
    switch (wanted) {
    case StatusFilter::Working:
        return answered && !done;
    case StatusFilter::Failed:
        return order.state != OrderState::Accepted;
    case StatusFilter::Filled:
        return answered && done && order.matchedVolume != 0;
    case StatusFilter::All:
        break;
    }
    return true;
}

bool PassesSymbolFilter(const COrder& order, const CString& symbol)
{
    return symbol.empty() || EqualsNoCase(symbol, order.symbol);
}
