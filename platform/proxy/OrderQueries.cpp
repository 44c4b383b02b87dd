#include "platform/proxy/OrderQueries.h"

#include "platform/proxy/RecordXml.h"

std::shared_ptr<ITSRequest> KXPRequest_QueryAll(const std::shared_ptr<ITSObject>& object, const KXP_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceQueryAll, info);
}

std::optional<std::vector<KXP_QUERYORDER_RECORD>> KXPResult_QueryAll(const ITSResult& result)
{
    return ReadRecords<KXP_QUERYORDER_RECORD>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_TFXQueryAll(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXQueryAll, info);
}

std::shared_ptr<ITSRequest> KXPRequest_TFXQueryMatch(const std::shared_ptr<ITSObject>& object,
                                                     const KXP_TFX_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXQueryMatch, info);
}

std::optional<std::vector<KXP_TFX_QUERYMATCH_RECORD>> KXPResult_TFXQueryMatch(const ITSResult& result)
{
    return ReadRecords<KXP_TFX_QUERYMATCH_RECORD>(result.GetReplyText());
}

std::optional<std::vector<KXP_TFX_QUERYORDER_RECORD>> KXPResult_TFXQueryAll(const ITSResult& result)
{
    return ReadRecords<KXP_TFX_QUERYORDER_RECORD>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_QueryMatch(const std::shared_ptr<ITSObject>& object, const KXP_QUERY_INFO& info)
{
    return KXPRequest_Typed(object, kServiceQueryMatch, info);
}

std::optional<std::vector<KXP_QUERYMATCH_RECORD>> KXPResult_QueryMatch(const ITSResult& result)
{
    return ReadRecords<KXP_QUERYMATCH_RECORD>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_QueryMatchSum(const std::shared_ptr<ITSObject>& object,
                                                     const KXP_QUERYMATCHSUM_INFO& info)
{
    return KXPRequest_Typed(object, kServiceQueryMatchSum, info);
}

std::optional<std::vector<KXP_QUERYMATCHSUM_RECORD>> KXPResult_QueryMatchSum(const ITSResult& result)
{
    return ReadRecords<KXP_QUERYMATCHSUM_RECORD>(result.GetReplyText());
}
