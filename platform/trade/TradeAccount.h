// One of the customer's trading accounts.
#pragma once

#include "platform/base/Types.h"
#include "platform/proxy/TradeCodes.h"

struct TradeAccountRec
{
    MarketKind marketKind = MarketKind::Stock;
    CString accountId = {};
    CString secondId = {};
    CString displayText = {};
    CString filterText = {};  // the account's group: accounts of one group can be queried together. Never empty.
    CString ownerId = {};     // the holder's user id, which signs for the account
    CString name = {};        // the holder's name
    CString cancelGroup = {}; // orders of accounts of different cancel groups are never cancelled in one batch
    bool singleBank = false;  // its money is at one bank, whose balances the server reports by themselves
    bool asksWithdrawalPassword = false;

    bool TradesOn(MarketKind market) const
    {
        return marketKind == market || marketKind == MarketKind::All ||
               (marketKind == MarketKind::OtherStock && market == MarketKind::Stock);
    }
};
