/*
 * Sends the Hong Kong order and fill queries and reads their replies into records. Both requests
 * carry the same parameter type and differ in the service they name, while each reply has a record
 * type of its own.
 */
#include "platform/proxy/HKQueries.h"

#include "platform/proxy/RecordXml.h"

void KXP_QUERYORDER_RECORD_HK::Fields(CFieldVisitor& field)
{
    // This Fields hides the one of the base, so without this call the order's common fields would
    // be left out.
    KXP_ORDER_RECORD_BASE::Fields(field);
    field("Market", market);
    field("Result", resultFlag);
    field("Settle", settlement);
    field("OTName", orderTypeName);
    field("CondText", conditionText);
    field("Trigger", triggerPrice);
}

void KXP_QUERYMATCH_RECORD_HK::Fields(CFieldVisitor& field)
{
    field("AID", accountId);
    field("OID", orderId);
    field("OrderNo", orderNo);
    field("FillNo", fillId);
    field("Market", market);
    field("Symbol", symbol);
    field("Name", symbolName);
    field.Date("TDate", tradeDate);
    field("BS", side);
    field("Currency", currency);
    // The price is an optional, so a fill without one stays apart from a fill at 0; the amount and
    // fee beside it are plain numbers.
    field("Price", price);
    field("Qty", volume);
    field("Amount", amount);
    field("Fee", fee);
    // Times are whole numbers in the form hhmmss, so 09:30:05 is 93005, without a leading zero.
    field.Time("MatchTime", matchTime);
    field.Date("OrderDate", orderDate);
    field.Time("OrderTime", orderTime);
    field("Settle", settlement);
    field("StateMsg", statusText);
    field("Source", sourceName);
}

std::shared_ptr<ITSRequest> KXPRequest_HKQueryMergeOrder(const std::shared_ptr<ITSObject>& object,
                                                         const KXP_QUERY_INFO_HK& info)
{
    return KXPRequest_Typed(object, kServiceHKQueryMergeOrder, info);
}

std::optional<std::vector<KXP_QUERYORDER_RECORD_HK>> KXPResult_HKQueryOrder(const ITSResult& result)
{
    // No value means that the reply could not be read; a day without orders is an empty list.
    return ReadRecords<KXP_QUERYORDER_RECORD_HK>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_HKQueryMatch(const std::shared_ptr<ITSObject>& object,
                                                    const KXP_QUERY_INFO_HK& info)
{
    return KXPRequest_Typed(object, kServiceHKQueryMatch, info);
}

std::optional<std::vector<KXP_QUERYMATCH_RECORD_HK>> KXPResult_HKQueryMatch(const ITSResult& result)
{
    return ReadRecords<KXP_QUERYMATCH_RECORD_HK>(result.GetReplyText());
}
