// The messages that the stock manager hands to its notify windows.
#pragma once

#include "platform/base/Time.h"
#include "platform/proxy/TradeCodes.h"
#include "platform/ui/Message.h"

#include <vector>

enum class TradeNotifyKind
{
    ServiceStatus = 0, // statusCode, statusFlag
    Report = 1,        // statusText
    AccountChanged = 2,
    PositionChanged = 3,
    Order = 4,      // orders: entered, changed, cancelled or rejected
    Match = 5,      // match: an order was filled
    MatchBatch = 6, // matchKind
};

// Values of TradeNotifyRecord::statusCode.
inline constexpr int kStatusLogin = 100; // statusFlag tells whether it succeeded
inline constexpr int kStatusReconnected = 300;

enum class MatchKind
{
    None = 0,
    Stock = 1,
    FutOpt = 2,
    Emerging = 3
};

struct TradeNotifyRecord
{
    struct OrderEntry
    {
        int tradeDate = 0;
        CString orderId = {};
    };

    struct MatchEntry
    {
        int tradeDate = 0;
        CString orderNo = {};
        CString orderNo2 = {}; // of a second leg
        CString orderId = {};
    };

    CString serviceId = {};
    CString accountId = {}; // empty when the event is about no one account
    MarketKind marketKind = MarketKind::All;

    int statusCode = 0;
    bool statusFlag = false;
    CString statusText = {}; // begins with a status number of two digits
    std::vector<OrderEntry> orders = {};
    MatchEntry match = {};
    MatchKind matchKind = MatchKind::None;
};

enum class QuoteNotice
{
    SymbolAdded = 1,
    SymbolRemoved = 2,
    Snapshot = 3,
    Trade = 4,
    Book = 5,
    OddLot = 6
};

constexpr bool IsQuoteChange(QuoteNotice notice)
{
    return notice >= QuoteNotice::Snapshot && notice <= QuoteNotice::OddLot;
}

enum class ServiceNoticeCode
{
    SymbolDataChanged = 3, // symbolData
    TradeDateChanged = 12
};

// What the quote platform has loaded anew.
enum class SymbolData
{
    Other = 0,
    WatchLists = 4
};

struct ServiceNotice
{
    CString serviceId = {};
    MarketKind marketKind = MarketKind::All;
    CTime time = {};
    SymbolData symbolData = SymbolData::Other;
};

// The symbol id whose quote changed.
inline constexpr Message<QuoteNotice, CString> WM_QUOTE_UPDATE{0x464};
inline constexpr Message<ServiceNoticeCode, ServiceNotice> WM_SERVICE_NOTICE{0x46E};
// Sent, not posted; the record may be null and lasts only for the call.
inline constexpr Message<TradeNotifyKind, const TradeNotifyRecord*> WM_TRADE_NOTIFY{0x496};
// Query again. The view that asks the others to, and its kind; null and 0 when a view asks itself.
inline constexpr Message<HWND, int> WM_REQUERY{0x563};
