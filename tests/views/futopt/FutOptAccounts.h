// Another futures account of the sample customer, for the tests that move between accounts; and the sample day's
// order that closes a futures position.
#pragma once

#include "platform/trade/DealMgr.h"
#include "simulator/Customer.h"
#include "simulator/OrderBook.h"

#include <algorithm>
#include <stdexcept>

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

// Still open in the sample day: a sale of one of the futures account's TXF1 contracts.
inline const BookOrder& TodaysClosingOrder(const COrderBook& book)
{
    const auto& orders = book.GetOrders();
    const auto found = std::ranges::find_if(orders, [](const BookOrder& order) {
        return order.accountId == Customer::kFuturesAccount && order.offset == OrderOffset::Close;
    });
    if (found == orders.end())
        throw std::logic_error("the sample day has no closing order");
    return *found;
}
