// The typed queries for the day's orders and fills.
//
// A typed service is a name, an info record, a result record with its Fields, and two one-line functions; each
// family of screens keeps its own in a file like this one. A server answers with WriteRecords.
#pragma once

#include "platform/proxy/OrderRecords.h"
#include "platform/proxy/TSRequest.h"

struct KXP_QUERY_INFO
{
    int tradeDate = 0; // yyyymmdd
    KXP_TTType tradeType = KXP_TTType::AllStock;
    bool automatic = false; // not started by the user
    CString orderId = {};   // either of these narrows the query to one order
    CString orderNo = {};
};

struct KXP_TFX_QUERY_INFO
{
    int sessions = 1; // 1 the running session, 2 orders placed ahead of the next
    KXP_TTType tradeType = KXP_TTType::AllFutures;
    bool automatic = false;
    CString orderId = {};
    CString orderNo = {};
};

struct KXP_QUERYMATCHSUM_INFO
{
    KXP_TTType tradeType = KXP_TTType::AllStock;
    bool automatic = false;
    int tradeDate = 0;
};

inline constexpr const char* kServiceQueryAll = "QueryAll";
std::shared_ptr<ITSRequest> KXPRequest_QueryAll(const std::shared_ptr<ITSObject>& object, const KXP_QUERY_INFO& info);
std::optional<std::vector<KXP_QUERYORDER_RECORD>> KXPResult_QueryAll(const ITSResult& result);

inline constexpr const char* kServiceTFXQueryAll = "TFXQueryAll";
std::shared_ptr<ITSRequest> KXPRequest_TFXQueryAll(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_QUERY_INFO& info);
std::optional<std::vector<KXP_TFX_QUERYORDER_RECORD>> KXPResult_TFXQueryAll(const ITSResult& result);

// The day's fills of futures and options orders.
inline constexpr const char* kServiceTFXQueryMatch = "TFXQueryMatch";
std::shared_ptr<ITSRequest> KXPRequest_TFXQueryMatch(const std::shared_ptr<ITSObject>& object,
                                                     const KXP_TFX_QUERY_INFO& info);
std::optional<std::vector<KXP_TFX_QUERYMATCH_RECORD>> KXPResult_TFXQueryMatch(const ITSResult& result);

inline constexpr const char* kServiceQueryMatch = "QueryMatch";
std::shared_ptr<ITSRequest> KXPRequest_QueryMatch(const std::shared_ptr<ITSObject>& object, const KXP_QUERY_INFO& info);
std::optional<std::vector<KXP_QUERYMATCH_RECORD>> KXPResult_QueryMatch(const ITSResult& result);

inline constexpr const char* kServiceQueryMatchSum = "QueryMatchSum";
std::shared_ptr<ITSRequest> KXPRequest_QueryMatchSum(const std::shared_ptr<ITSObject>& object,
                                                     const KXP_QUERYMATCHSUM_INFO& info);
std::optional<std::vector<KXP_QUERYMATCHSUM_RECORD>> KXPResult_QueryMatchSum(const ITSResult& result);
