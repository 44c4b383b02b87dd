/*
 * Offers tests by market that fit AccountTest, and picks the CDealMgr string that remembers a
 * market's account.
 */
#include "framework/accounts/AccountKinds.h"

#include "platform/trade/DealMgr.h"

bool IsAnyAccount(const TradeAccountRec&)
{
    return true;
}

bool IsStockAccount(const TradeAccountRec& account)
{
    return account.TradesOn(MarketKind::Stock);
}

bool IsFutOptAccount(const TradeAccountRec& account)
{
    return account.TradesOn(MarketKind::FutOpt);
}

bool IsHKAccount(const TradeAccountRec& account)
{
    return account.TradesOn(MarketKind::HongKong);
}

// The reference is to the shared string itself, so assigning through it changes the remembered
// account.
CString& RememberedAccountFor(MarketKind kind)
{
    switch (kind) {
    case MarketKind::FutOpt:
        return CDealMgr::strViewAccLastTradeIDFutOpt;
    case MarketKind::HongKong:
        return CDealMgr::strViewAccLastTradeIDHK;
    // Stock and any other market share this string.
    default:
        return CDealMgr::strViewAccLastTradeID;
    }
}
