// The Hong Kong orders of an account between two dates, as the server lists them.
#pragma once

#include "platform/trade/Order.h"

#include <optional>
#include <vector>

struct HKOrderHistoryRow
{
    CString orderId;
    CString accountId;
    int orderDate = 0; // yyyymmdd
    int orderTime = 0; // hhmmss
    int tradeDate = 0; // 0 for one that is no date
    int market = 0;    // the server's number
    OrderType orderType = OrderType::Cash;
    Side side = Side::None;
    CString stockId;
    std::int64_t ordered = 0;
    double price = 0;
    int priceType = 0;
    CString orderNo;
    std::int64_t current = 0; // ordered less cancelled
    std::int64_t matched = 0;
    CString code;
    bool succeeded = true;
    CString codeMessage;
    CString stateMessage;
    CString source;
    CString currency;
    int settlement = 0;
    CString orderTypeName; // empty: named by the host from the type
    double triggerPrice = 0;
    double averagePrice = 0;
    CString timeInForce;
};

// In the order of the reply; nothing for a reply that cannot be read.
std::optional<std::vector<HKOrderHistoryRow>> ParseHKOrderHistory(const CString& reply);
// A failed order carries the server's code and message, for the error dialog.
COrder MakeHKHistoryOrder(const HKOrderHistoryRow& row);
