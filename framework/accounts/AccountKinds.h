// Which accounts a view lists, and the account that the views of each market remember.
#pragma once

#include "platform/trade/TradeAccount.h"

using AccountTest = bool (*)(const TradeAccountRec&);

bool IsAnyAccount(const TradeAccountRec& account);
bool IsStockAccount(const TradeAccountRec& account);
bool IsFutOptAccount(const TradeAccountRec& account);
bool IsHKAccount(const TradeAccountRec& account);

// The id of the account last chosen in a view of that market.
CString& RememberedAccountFor(MarketKind kind);
