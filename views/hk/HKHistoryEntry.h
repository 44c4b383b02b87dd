// What the Hong Kong histories of orders and of fills say alike of an entry, and how it becomes an order.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeViewParser.h"

#include <optional>
#include <span>
#include <string_view>

struct HKHistoryEntry
{
    CString orderId;
    CString orderNo;
    CString accountId;
    int orderDate = 0; // yyyymmdd
    int orderTime = 0; // hhmmss
    int tradeDate = 0; // 0 for none
    int market = 0;    // the server's number
    OrderType orderType = OrderType::Cash;
    Side side = Side::None;
    CString stockId;
    std::optional<double> price; // nothing where the server gives none
    int priceType = 0;
    std::optional<std::int64_t> matched;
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

// Found in a table by the fields' names, which both services share but for that of the time of creation.
constexpr HKHistoryFields FindHKHistoryFields(std::span<const ViewFieldDef> table, std::string_view createTime)
{
    const auto at = [&](std::string_view name) {
        for (const ViewFieldDef& field : table) {
            if (name == field.name)
                return field.index;
        }
        throw "a field that the table lacks";
    };
    return {.orderId = at("OID"),
            .orderNo = at("OrderNo"),
            .account = at("AID"),
            .createTime = at(createTime),
            .tradeDate = at("TDate"),
            .market = at("TT"),
            .orderType = at("OT"),
            .side = at("BS"),
            .stock = at("StockID"),
            .price = at("Price"),
            .priceType = at("PriceType"),
            .matched = at("Qmatched"),
            .currency = at("Currency"),
            .source = at("Source"),
            .settlement = at("SettleCurrency")};
}

// Read from a row as the reply's reader hands it over, with the readings of its checked fields.
HKHistoryEntry ReadHKHistoryEntry(const ReplyFieldViews& row, const HKHistoryFields& fields);
// The order of the entry, without what only an order or only a fill says.
COrder MakeHKEntryOrder(const HKHistoryEntry& entry);
