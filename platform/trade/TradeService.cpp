/*
 * Answers lookups on a service's accounts and sessions, and resolves typed symbols through the
 * quote side.
 */
#include "platform/trade/TradeService.h"

#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"

#include <algorithm>

const TradeAccountRec* CTradeServiceInterface::FindAccount(const CString& accountId) const
{
    const auto found = std::ranges::find(accounts, accountId, &TradeAccountRec::accountId);
    return found == accounts.end() ? nullptr : &*found;
}

TradeSession CTradeServiceInterface::GetSession(TradeDateType type) const
{
    const auto found = sessions.find(type);
    // Works on a copy, so a stored date of 0 stays 0 and means the new day after midnight.
    TradeSession session = found == sessions.end() ? TradeSession{} : found->second;
    if (session.date == 0)
        session.date = Clock::Now().GetDateNumber();
    // Comes after the date is filled in, because it copies that date.
    if (session.lastDate == 0)
        session.lastDate = session.date;
    return session;
}

std::optional<CString> CTradeServiceInterface::ResolveSymbol(const CString& text) const
{
    CString words = Trim(text);
    return KWGetVexaID(SymbolMarket::Any, SplitFirstToken(words, " "));
}
