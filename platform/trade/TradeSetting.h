// The user's trading preferences.
#pragma once

#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

// Bits of a market's option word.
namespace TradeOption {
inline constexpr unsigned ConfirmOrders = 0x1;
inline constexpr unsigned ConfirmBatches = 0x400;
} // namespace TradeOption

struct TradeSetting
{
    unsigned stockOptions = TradeOption::ConfirmOrders;
    unsigned futOptOptions = TradeOption::ConfirmOrders;
    unsigned hongKongOptions = TradeOption::ConfirmOrders;
    bool queryOnOpen = true;

    // The default price that each list of orders from holdings remembers.
    DefaultPrice sellListPrice = DefaultPrice::Last;
    DefaultPrice buyListPrice = DefaultPrice::Last;
    DefaultPrice equalListPrice = DefaultPrice::Last;

    // Where a screen splits its orders, a large one goes out as orders of at most so many units each.
    bool splitOrders = false;
    int splitUnits = 0;

    bool showTradeBook = false;
    CString watchGroupName = {}; // the watch list in use

    // Whether either confirmation bit is set for the market of this kind.
    bool NeedsConfirmation(DealKind kind) const;
};
