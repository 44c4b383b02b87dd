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
    const bool stands = order.state == OrderState::Accepted;
    const bool done = SaturatingAdd(order.matchedVolume, order.cancelledVolume) == order.volume;
    switch (wanted) {
    case StatusFilter::Working:
        return stands && !done;
    case StatusFilter::Failed:
        return !stands;
    case StatusFilter::Filled:
        return stands && done && order.matchedVolume != 0;
    case StatusFilter::All:
        break;
    }
    return true;
}

bool PassesSymbolFilter(const COrder& order, const CString& symbol)
{
    return symbol.empty() || EqualsNoCase(symbol, order.symbol);
}
