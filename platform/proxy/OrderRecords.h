// The trade server's records of the day's orders and fills.
//
// Dates are yyyymmdd, times hhmmss, volumes shares or contracts, symbols are symbol ids ("2330.TW").
#pragma once

#include "platform/base/Types.h"
#include "platform/proxy/TradeCodes.h"

class CFieldVisitor;

// What stock and futures order records have in common.
struct KXP_ORDER_RECORD_BASE
{
    CString accountId = {};
    CString orderId = {}; // the order key: the server's own, and never empty
    CString orderNo = {}; // the exchange's order number, once it has one
    int tradeDate = 0;
    bool preOrder = false; // placed ahead of its session
    KXP_TTType tradeType = KXP_TTType::RoundLot;
    CString symbol = {};
    CString symbolName = {};
    KXP_BSType side = KXP_BSType::None;
    PriceKind priceKind = PriceKind::Limit;
    double price = 0; // 0 where the server gives none
    OrderCondition condition = OrderCondition::Rod;
    CString currency = "TWD";
    // Whether the server gave the price, so that a screen shows none and changes nothing from a price not given.
    bool priceGiven = true;

    std::int64_t volume = 0; // as first ordered; what is still open is this less the next two
    std::int64_t matchedVolume = 0;
    std::int64_t cancelledVolume = 0; // reductions included
    double matchPrice = 0;            // the average of its fills

    OrderState state = OrderState::Accepted;
    int stateCode = 0;
    int allowedActions = 0;  // OrderAllows bits
    CString statusText = {}; // "委託成功"
    CString errorCode = {};
    CString errorMessage = {};

    int orderDate = 0;
    int orderTime = 0;
    int orderMilliseconds = 0;
    int updateDate = 0; // of the latest change or fill
    int updateTime = 0;
    CString sourceCode = {}; // the channel that it came through
    CString sourceName = {};

    void Fields(CFieldVisitor& field);
};

struct KXP_QUERYORDER_RECORD : KXP_ORDER_RECORD_BASE
{
    OrderType orderType = OrderType::Cash;
    CString brokerCode = {}; // the market maker of an emerging stock

    void Fields(CFieldVisitor& field);
};

// `symbol` and `side` are the first leg of a two-leg order.
struct KXP_TFX_QUERYORDER_RECORD : KXP_ORDER_RECORD_BASE
{
    OrderOffset offset = OrderOffset::Auto;
    CString symbol2 = {};
    CString symbolName2 = {};
    KXP_BSType side2 = KXP_BSType::None;

    void Fields(CFieldVisitor& field);
};

// One fill of a stock order.
struct KXP_QUERYMATCH_RECORD
{
    CString accountId = {};
    CString orderId = {};
    CString orderNo = {}; // the order text
    CString fillId = {};  // the fill text
    int tradeDate = 0;
    KXP_TTType tradeType = KXP_TTType::RoundLot;
    CString symbol = {};
    CString symbolName = {};
    KXP_BSType side = KXP_BSType::None;
    OrderType orderType = OrderType::Cash;
    double price = 0;
    std::int64_t volume = 0;
    double amount = 0;
    int matchTime = 0;
    int matchMilliseconds = 0;
    CString currency = "TWD";

    void Fields(CFieldVisitor& field);
};

// One fill of a futures or options order; a fill of a two-leg order has both legs.
struct KXP_TFX_QUERYMATCH_RECORD
{
    KXP_TTType kind = KXP_TTType::Futures;
    CString accountId = {};
    CString orderId = {}; // with the fill text, the symbols name the fill
    CString orderNo = {};
    CString fillId = {};
    int tradeDate = 0;
    int matchDate = 0; // yyyymmdd of a fill of the evening session before its trade day; 0 for one of the trade day
    int matchTime = 0; // hhmmss
    CString symbol = {};
    CString symbolName = {};
    KXP_BSType side = KXP_BSType::None;
    double price = 0;
    int quantity = 0; // 0 where the server gives none
    CString symbol2 = {};
    CString symbolName2 = {};
    KXP_BSType side2 = KXP_BSType::None;
    double price2 = 0;
    int quantity2 = 0;
    OrderOffset offset = OrderOffset::Auto;
    CString currency = "TWD";
    // Whether the server gave each leg's quantity, so that a total counts only the quantities given.
    bool quantityGiven = true;
    bool quantity2Given = true;

    void Fields(CFieldVisitor& field);
};

// A stock order with the totals of its fills.
struct KXP_QUERYMATCHSUM_RECORD
{
    CString accountId = {};
    CString orderId = {};
    CString orderNo = {};
    int orderDate = 0;
    int orderTime = 0;
    KXP_TTType tradeType = KXP_TTType::RoundLot;
    OrderType orderType = OrderType::Cash;
    KXP_BSType side = KXP_BSType::None;
    CString symbol = {};
    CString symbolName = {};
    double price = 0;
    std::int64_t volume = 0;
    double matchPrice = 0; // the average of its fills
    std::int64_t matchedVolume = 0;
    double amount = 0;
    CString sourceCode = {};
    CString sourceName = {};
    std::int64_t cancelledVolume = 0; // 0 from a server that does not tell it

    void Fields(CFieldVisitor& field);
};
