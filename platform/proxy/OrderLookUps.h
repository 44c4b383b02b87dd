// The blocking look-ups that fetch one order after a pushed event.
//
// A server gets them through ITSObject::LookUp and answers with WriteOrderMatch for a stock order, and with
// WriteRecords of the one record for a futures or options order.
#pragma once

#include "platform/proxy/OrderRecords.h"
#include "platform/proxy/TSRequest.h"

// Names an order as an order event does.
struct KXP_QUERYOID_INFO
{
    int tradeDate = 0;
    CString orderId = {};
};

// Names an order as a match event does.
struct KXP_QUERYORDERNO_INFO
{
    int tradeDate = 0;
    CString orderNo = {};
    CString orderNo2 = {}; // of a second leg
    CString orderId = {};
};

using KXP_TFX_QUERYOID_INFO = KXP_QUERYOID_INFO;
using KXP_TFX_QUERYORDERNO_INFO = KXP_QUERYORDERNO_INFO;

// A stock order as it is now, with all its fills so far.
struct StockOrderMatch
{
    CString serverTime;
    KXP_QUERYORDER_RECORD order;
    std::vector<KXP_QUERYMATCH_RECORD> fills;
};

struct FutOptOrderMatch
{
    CString serverTime;
    KXP_TFX_QUERYORDER_RECORD order;
    std::vector<KXP_TFX_QUERYMATCH_RECORD> fills = {};
};

CString WriteOrderMatch(const KXP_QUERYORDER_RECORD& order, const std::vector<KXP_QUERYMATCH_RECORD>& fills);
CString WriteOrderMatch(const KXP_TFX_QUERYORDER_RECORD& order, const std::vector<KXP_TFX_QUERYMATCH_RECORD>& fills);

// Each gives nothing when the look-up fails or the server has no such order.

inline constexpr const char* kServiceQueryOrderMatch = "QueryOrderMatch";
std::optional<StockOrderMatch> KXPGet_QueryOrderMatch(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_ACCOUNT_INFO& account, const KXP_QUERYOID_INFO& info);

inline constexpr const char* kServiceQueryOrderMatch2 = "QueryOrderMatch2";
std::optional<StockOrderMatch> KXPGet_QueryOrderMatch2(const std::shared_ptr<ITSObject>& object,
                                                       const KXP_ACCOUNT_INFO& account,
                                                       const KXP_QUERYORDERNO_INFO& info);

inline constexpr const char* kServiceTFXQueryOrderMatch = "TFXQueryOrderMatch";
std::optional<FutOptOrderMatch> KXPGet_TFXQueryOrderMatch(const std::shared_ptr<ITSObject>& object,
                                                          const KXP_ACCOUNT_INFO& account,
                                                          const KXP_TFX_QUERYOID_INFO& info);

inline constexpr const char* kServiceTFXQueryOrderMatch2 = "TFXQueryOrderMatch2";
std::optional<FutOptOrderMatch> KXPGet_TFXQueryOrderMatch2(const std::shared_ptr<ITSObject>& object,
                                                           const KXP_ACCOUNT_INFO& account,
                                                           const KXP_TFX_QUERYORDERNO_INFO& info);
