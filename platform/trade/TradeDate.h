// The day that a market is trading for.
#pragma once

#include "platform/base/Time.h"
#include "platform/trade/OrderCodes.h"

#include <optional>

// Boards that roll over to the next day at different hours.
enum class TradeDateType
{
    Stock = 0,
    FutOpt = 1,
    AfterClose = 2,
    Emerging = 3,
    HongKong = 4
};

// Midnight of the trade date; nothing for an unknown service.
std::optional<CTime> QVSGetTDate(const CString& serviceId, TradeDateType type);

// The trade date of a trade type as yyyymmdd, as queries send it; today for an unknown service.
int GetTradeDateInt(const CString& serviceId, TradeType type);
