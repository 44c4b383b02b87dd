// The Hong Kong fills of an account between two dates, as the server lists them.
#pragma once

#include "platform/trade/Order.h"

#include <optional>
#include <vector>

struct HKFillHistoryRow
{
    CString fillKey; // of the order and the fill
    CString orderId;
    CString orderNo;
    CString accountId;
    int orderDate = 0; // yyyymmdd
    int orderTime = 0; // hhmmss
    int market = 0;    // the server's number
    OrderType orderType = OrderType::Cash;
    Side side = Side::None;
    CString stockId;
    double price = 0;
    int priceType = 0;
    std::int64_t matched = 0;
    int tradeDate = 0; // 0 for one that is no date
    int matchTime = 0;
    CString currency;
    CString source;
    int settlement = 0;
};

// In the order of the reply; nothing for a reply that cannot be read.
std::optional<std::vector<HKFillHistoryRow>> ParseHKFillHistory(const CString& reply);
// The fill as an order: its amount is the volume at its price.
COrder MakeHKFillOrder(const HKFillHistoryRow& row);
