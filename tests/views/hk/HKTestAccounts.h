// A second Hong Kong account of the customer, for the tests that switch between two.
#pragma once

#include "platform/trade/DealMgr.h"
#include "simulator/Customer.h"

inline constexpr const char* kSecondHKAccount = "H901-2468013";

inline void AddSecondHKAccount()
{
    const TradeAccountRec& first = *Customer::FindAccount(Customer::kHongKongAccount);
    TradeAccountRec second = first;
    second.accountId = kSecondHKAccount;
    second.secondId = "2468013";
    second.displayText = CString("複 ") + kSecondHKAccount;
    DealMgr()->GetTradeService(Customer::kServiceId)->accounts.push_back(second);
}
