// The typed queries of the Hong Kong stock screens: the day's orders and fills.
//
// Market numbers are the server's own; a screen adds kHKMarketIdBase to make the id of its market list. The
// settlement code says in which currency a trade is settled (see HKSettlement).
#pragma once

#include "platform/proxy/OrderRecords.h"
#include "platform/proxy/TSRequest.h"

inline constexpr int kHKMarketIdBase = 100;
inline constexpr int kHKAllMarkets = 99; // the market number that asks for every market

enum class HKSettlement
{
    Original = 0, // in the trading currency
    Taiwan = 1    // converted to Taiwan dollars
};

struct KXP_QUERY_INFO_HK
{
    int tradeDate = 0; // yyyymmdd
    int market = kHKAllMarkets;
    bool automatic = false; // not started by the user
    bool merged = false;    // fills only: the server may merge the fills of one order
};

// An order of the day. The result flag is 0 for an order that the exchange or the broker refused.
struct KXP_QUERYORDER_RECORD_HK : KXP_ORDER_RECORD_BASE
{
    static constexpr int kStateOnTop = 5; // orders in this state code are listed above the others

    int market = 1;
    int resultFlag = 1;
    int settlement = static_cast<int>(HKSettlement::Original);
    CString orderTypeName = {}; // empty: the host names the type from its code
    CString conditionText = {};
    double triggerPrice = 0;

    void Fields(CFieldVisitor& field);
};

// One fill. Fills of one order that arrive again in a later state carry the same order key and key fields.
struct KXP_QUERYMATCH_RECORD_HK
{
    CString accountId = {};
    CString orderId = {}; // the order key
    CString orderNo = {};
    CString fillId = {};
    int market = 1;
    CString symbol = {};
    CString symbolName = {};
    int tradeDate = 0;
    KXP_BSType side = KXP_BSType::None;
    CString currency = {};
    std::optional<double> price; // of the fill; nothing where the server gives none
    std::int64_t volume = 0;
    double amount = 0;
    double fee = 0;
    int matchTime = 0; // hhmmss
    int orderDate = 0;
    int orderTime = 0;
    int settlement = static_cast<int>(HKSettlement::Original);
    CString statusText = {};
    CString sourceName = {};

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceHKQueryMergeOrder = "HKQueryMergeOrder";
std::shared_ptr<ITSRequest> KXPRequest_HKQueryMergeOrder(const std::shared_ptr<ITSObject>& object,
                                                         const KXP_QUERY_INFO_HK& info);
std::optional<std::vector<KXP_QUERYORDER_RECORD_HK>> KXPResult_HKQueryOrder(const ITSResult& result);

inline constexpr const char* kServiceHKQueryMatch = "HKQueryMatch";
std::shared_ptr<ITSRequest> KXPRequest_HKQueryMatch(const std::shared_ptr<ITSObject>& object,
                                                    const KXP_QUERY_INFO_HK& info);
std::optional<std::vector<KXP_QUERYMATCH_RECORD_HK>> KXPResult_HKQueryMatch(const ITSResult& result);
