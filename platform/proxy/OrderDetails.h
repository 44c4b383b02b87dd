// The typed queries about one of the day's orders: the order itself, the steps of its life, and its fills.
#pragma once

#include "platform/proxy/OrderQueries.h"

// What happened at one step of an order's life.
enum class StepAction
{
    Reserved = 0,
    Order = 1,
    Reduce = 3,
    Cancel = 4,
    Fill = 5,
    Reprice = 6,
    OrderFailed = 9,
    OrderAccepted = 11,
    OrderPartlyAccepted = 13,
    Reduced = 31,
    ReduceFailed = 39,
    Cancelled = 41,
    CancelFailed = 49,
    Repriced = 61,
    RepriceFailed = 69,
};

// What the steps of stock and futures orders have in common.
struct KXP_ORDERDETAIL_REC_BASE
{
    // The order.
    int tradeDate = 0;
    KXP_TTType tradeType = KXP_TTType::RoundLot;
    CString symbol = {};
    KXP_BSType side = KXP_BSType::None;
    double price = 0;
    std::int64_t orderVolume = 0;
    std::int64_t orderCancelledVolume = 0;
    bool accepted = false; // only then does the step's cancelled volume leave the order
    CString statusText = {};

    // The step.
    StepAction action = StepAction::Reserved;
    int stepDate = 0;
    int stepTime = 0;
    std::int64_t cancelledVolume = 0;
    double matchPrice = 0;
    std::int64_t matchedVolume = 0;
    int matchTime = 0; // on the trade date; 0 for none

    void Fields(CFieldVisitor& field);
};

struct KXP_QUERYORDERDETAIL_REC : KXP_ORDERDETAIL_REC_BASE
{
    OrderType orderType = OrderType::Cash;
    PriceKind priceKind = PriceKind::Limit;
    std::int64_t currentVolume = 0;
    int stepMilliseconds = 0;
    int matchMilliseconds = 0;
    CString code = {};
    CString message = {};

    void Fields(CFieldVisitor& field);
};

struct KXP_TFX_QUERYORDERDETAIL_REC : KXP_ORDERDETAIL_REC_BASE
{
    CString symbolName = {};
    CString symbol2 = {};
    CString symbolName2 = {};
    KXP_BSType side2 = KXP_BSType::None;
    double matchPrice2 = 0;
    std::int64_t matchedVolume2 = 0;

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceQueryOrder = "QueryOrder";
std::shared_ptr<ITSRequest> KXPRequest_QueryOrder(const std::shared_ptr<ITSObject>& object, const KXP_QUERY_INFO& info);
std::optional<std::vector<KXP_QUERYORDER_RECORD>> KXPResult_QueryOrder(const ITSResult& result);

inline constexpr const char* kServiceTFXQueryOrder = "TFXQueryOrder";
std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOrder(const std::shared_ptr<ITSObject>& object,
                                                     const KXP_TFX_QUERY_INFO& info);
std::optional<std::vector<KXP_TFX_QUERYORDER_RECORD>> KXPResult_TFXQueryOrder(const ITSResult& result);

inline constexpr const char* kServiceQueryOrderDetail = "QueryOrderDetail";
std::shared_ptr<ITSRequest> KXPRequest_QueryOrderDetail(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_QUERY_INFO& info);
std::optional<std::vector<KXP_QUERYORDERDETAIL_REC>> KXPResult_QueryOrderDetail(const ITSResult& result);

inline constexpr const char* kServiceTFXQueryOrderDetail = "TFXQueryOrderDetail";
std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOrderDetail(const std::shared_ptr<ITSObject>& object,
                                                           const KXP_TFX_QUERY_INFO& info);
std::optional<std::vector<KXP_TFX_QUERYORDERDETAIL_REC>> KXPResult_TFXQueryOrderDetail(const ITSResult& result);

inline constexpr const char* kServiceQueryMatchDetail = "QueryMatchDetail";
std::shared_ptr<ITSRequest> KXPRequest_QueryMatchDetail(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_QUERY_INFO& info);
std::optional<std::vector<KXP_QUERYMATCH_RECORD>> KXPResult_QueryMatchDetail(const ITSResult& result);
