// An instruction about one order, as the trade server receives it.
#pragma once

#include "platform/proxy/AccountInfo.h"

struct KXP_ORDER_TICKET
{
    OrderAction action = OrderAction::New;
    KXP_ACCOUNT_INFO account = {};
    int tradeDate = 0; // yyyymmdd

    // The order that any action but New is about.
    CString orderId = {};
    CString orderNo = {};

    KXP_TTType tradeType = KXP_TTType::RoundLot;
    CString symbol = {}; // symbol id
    KXP_BSType side = KXP_BSType::None;
    CString symbol2 = {}; // the second leg
    KXP_BSType side2 = KXP_BSType::None;
    OrderType orderType = OrderType::Cash;
    OrderCondition condition = OrderCondition::Rod; // always a letter
    OrderOffset offset = OrderOffset::None;

    // For ChangePrice, the new ones.
    PriceKind priceKind = PriceKind::Limit;
    double price = 0;

    // Shares or contracts, never lots. For Reduce, how many to take off the order.
    std::int64_t volume = 0;

    CString brokerCode = {}; // the market maker of an emerging stock
};

// What the server says of a ticket that reached it.
struct KXP_ORDER_RECEIPT
{
    // Both empty when the server took the instruction; else why it refused it, such as "E202".
    CString errorCode = {};
    CString errorMessage = {};
    CString orderNo = {}; // the server's number of the order that the instruction is about, once it has one

    bool IsRefused() const { return !errorCode.empty() || !errorMessage.empty(); }
};
