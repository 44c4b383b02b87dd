// Another futures account of the sample customer, for the tests that move between accounts.
#pragma once

#include "platform/trade/DealMgr.h"
#include "simulator/Customer.h"

// The account's holder signs for it; by default the customer.
inline void AddFutOptAccount(const char* accountId, const char* ownerId = Customer::kUserId)
{
    const CString id = accountId;
    DealMgr()
        ->GetTradeService(Customer::kServiceId)
        ->accounts.push_back({.marketKind = MarketKind::FutOpt,
                              .accountId = id,
                              .displayText = id,
                              .filterText = id.substr(0, id.find('-')),
                              .ownerId = ownerId});
}
