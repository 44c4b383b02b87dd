/*
 * Picks the option word of the kind's market, with stock as the default, and tests it for either
 * confirmation bit.
 */
#include "platform/trade/TradeSetting.h"

bool TradeSetting::NeedsConfirmation(DealKind kind) const
{
    unsigned options = stockOptions;
    if (MarketOf(kind) == MarketKind::FutOpt)
        options = futOptOptions;
    else if (MarketOf(kind) == MarketKind::HongKong)
        options = hongKongOptions;
    return (options & (TradeOption::ConfirmOrders | TradeOption::ConfirmBatches)) != 0;
}
