// What the Hong Kong histories of orders and of fills say alike of an entry, and how it becomes an order.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeViewParser.h"

struct HKHistoryEntry
{
    CString orderId;
    CString orderNo;
    CString accountId;
    int orderDate = 0; // yyyymmdd
    int orderTime = 0; // hhmmss
    int tradeDate = 0; // 0 for one that is no date
    int market = 0;    // the server's number
    OrderType orderType = OrderType::Cash;
    Side side = Side::None;
    CString stockId;
    double price = 0;
    int priceType = 0;
    std::int64_t matched = 0;
    CString currency;
    CString source;
    int settlement = 0;
};

// Where each of those lies in a reply's row.
struct HKHistoryFields
{
    int orderId;
    int orderNo;
    int account;
    int createTime;
    int tradeDate;
    int market;
    int orderType;
    int side;
    int stock;
    int price;
    int priceType;
    int matched;
    int currency;
    int source;
    int settlement;
};

HKHistoryEntry ReadHKHistoryEntry(const ReplyRow& row, const HKHistoryFields& fields);
// The order of the entry, without what only an order or only a fill says.
COrder MakeHKEntryOrder(const HKHistoryEntry& entry);
