/*
 * Looks up the date that a service's session has for a board; GetTradeDateInt first maps a trade
 * type to its board and falls back on the clock.
 */
#include "platform/trade/TradeDate.h"

#include "platform/base/Clock.h"
#include "platform/trade/DealMgr.h"

std::optional<CTime> QVSGetTDate(const CString& serviceId, TradeDateType type)
{
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(serviceId);
    return service ? CTime::FromNumbers(service->GetSession(type).date) : std::nullopt;
}

int GetTradeDateInt(const CString& serviceId, TradeType type)
{
    return QVSGetTDate(serviceId, CDealMgr::ConvertTT2TDateType(type)).value_or(Clock::Now()).GetDateNumber();
}
