#include "platform/proxy/OrderDetails.h"

#include "platform/proxy/RecordXml.h"

void KXP_ORDERDETAIL_REC_BASE::Fields(CFieldVisitor& field)
{
    field.Date("TDate", tradeDate);
    field("TT", tradeType);
    field("Symbol", symbol);
    field("BS", side);
    field("Price", price);
    field("Qty", orderVolume);
    field("OrderQcancel", orderCancelledVolume);
    field("Accepted", accepted);
    field("StateMsg", statusText);
    field("Action", action);
    field.Date("StepDate", stepDate);
    field.Time("StepTime", stepTime);
    field("Qcancel", cancelledVolume);
    field("MatchPrice", matchPrice);
    field("Qmatched", matchedVolume);
    field.Time("MatchTime", matchTime);
}

void KXP_QUERYORDERDETAIL_REC::Fields(CFieldVisitor& field)
{
    KXP_ORDERDETAIL_REC_BASE::Fields(field);
    field("OT", orderType);
    field("PriceType", priceKind);
    field("Qcurrent", currentVolume);
    field("StepMs", stepMilliseconds);
    field("MatchMs", matchMilliseconds);
    field("Code", code);
    field("CodeMsg", message);
}

void KXP_TFX_QUERYORDERDETAIL_REC::Fields(CFieldVisitor& field)
{
    KXP_ORDERDETAIL_REC_BASE::Fields(field);
    field("Name", symbolName);
    field("Symbol2", symbol2);
    field("Name2", symbolName2);
    field("BS2", side2);
    field("MatchPrice2", matchPrice2);
    field("Qmatched2", matchedVolume2);
}

std::shared_ptr<ITSRequest> KXPRequest_QueryOrder(const std::shared_ptr<ITSObject>& object, const KXP_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceQueryOrder, info);
}

std::optional<std::vector<KXP_QUERYORDER_RECORD>> KXPResult_QueryOrder(const ITSResult& result)
{
    return ReadRecords<KXP_QUERYORDER_RECORD>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOrder(const std::shared_ptr<ITSObject>& object,
                                                     const KXP_TFX_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXQueryOrder, info);
}

std::optional<std::vector<KXP_TFX_QUERYORDER_RECORD>> KXPResult_TFXQueryOrder(const ITSResult& result)
{
    return ReadRecords<KXP_TFX_QUERYORDER_RECORD>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_QueryOrderDetail(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceQueryOrderDetail, info);
}

std::optional<std::vector<KXP_QUERYORDERDETAIL_REC>> KXPResult_QueryOrderDetail(const ITSResult& result)
{
    return ReadRecords<KXP_QUERYORDERDETAIL_REC>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOrderDetail(const std::shared_ptr<ITSObject>& object,
                                                           const KXP_TFX_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXQueryOrderDetail, info);
}

std::optional<std::vector<KXP_TFX_QUERYORDERDETAIL_REC>> KXPResult_TFXQueryOrderDetail(const ITSResult& result)
{
    return ReadRecords<KXP_TFX_QUERYORDERDETAIL_REC>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_QueryMatchDetail(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceQueryMatchDetail, info);
}

std::optional<std::vector<KXP_QUERYMATCH_RECORD>> KXPResult_QueryMatchDetail(const ITSResult& result)
{
    return ReadRecords<KXP_QUERYMATCH_RECORD>(result.GetReplyText());
}
