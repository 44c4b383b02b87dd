#include "platform/proxy/OrderRecords.h"

#include "platform/proxy/RecordXml.h"

void KXP_ORDER_RECORD_BASE::Fields(CFieldVisitor& field)
{
    field("AID", accountId);
    field("OID", orderId);
    field("OrderNo", orderNo);
    field.Date("TDate", tradeDate);
    field("PreOrder", preOrder);
    field("TT", tradeType);
    field("Symbol", symbol);
    field("Name", symbolName);
    field("BS", side);
    field("PriceType", priceKind);
    GivenField(field, "Price", price, priceGiven);
    field("Cond", condition);
    field("Currency", currency);
    field("Qty", volume);
    field("Qmatched", matchedVolume);
    field("Qcancel", cancelledVolume);
    field("MatchPrice", matchPrice);
    field("State", state);
    field("StateCode", stateCode);
    field("Actions", allowedActions);
    field("StateMsg", statusText);
    field("Code", errorCode);
    field("CodeMsg", errorMessage);
    field.Date("OrderDate", orderDate);
    field.Time("OrderTime", orderTime);
    field("OrderMs", orderMilliseconds);
    field.Date("UpdateDate", updateDate);
    field.Time("UpdateTime", updateTime);
    field("CID", sourceCode);
    field("Source", sourceName);
}

void KXP_QUERYORDER_RECORD::Fields(CFieldVisitor& field)
{
    KXP_ORDER_RECORD_BASE::Fields(field);
    field("OT", orderType);
    field("Broker", brokerCode);
}

void KXP_TFX_QUERYORDER_RECORD::Fields(CFieldVisitor& field)
{
    KXP_ORDER_RECORD_BASE::Fields(field);
    field("Offset", offset);
    field("Symbol2", symbol2);
    field("Name2", symbolName2);
    field("BS2", side2);
}

void KXP_QUERYMATCH_RECORD::Fields(CFieldVisitor& field)
{
    field("AID", accountId);
    field("OID", orderId);
    field("OrderNo", orderNo);
    field("OMID", fillId);
    field.Date("TDate", tradeDate);
    field("TT", tradeType);
    field("Symbol", symbol);
    field("Name", symbolName);
    field("BS", side);
    field("OT", orderType);
    field("Price", price);
    field("Qty", volume);
    field("Amount", amount);
    field.Time("MatchTime", matchTime);
    field("MatchMs", matchMilliseconds);
    field("Currency", currency);
}

void KXP_TFX_QUERYMATCH_RECORD::Fields(CFieldVisitor& field)
{
    field("Kind", kind);
    field("AID", accountId);
    field("OID", orderId);
    field("OrderNo", orderNo);
    field("OMID", fillId);
    field.Date("TDate", tradeDate);
    field.Date("MatchDate", matchDate);
    field.Time("MatchTime", matchTime);
    field("Symbol", symbol);
    field("Name", symbolName);
    field("BS", side);
    field("Price", price);
    GivenField(field, "Qty", quantity, quantityGiven);
    field("Symbol2", symbol2);
    field("Name2", symbolName2);
    field("BS2", side2);
    field("Price2", price2);
    GivenField(field, "Qty2", quantity2, quantity2Given);
    field("Offset", offset);
    field("Currency", currency);
}

void KXP_QUERYMATCHSUM_RECORD::Fields(CFieldVisitor& field)
{
    field("AID", accountId);
    field("OID", orderId);
    field("OrderNo", orderNo);
    field.Date("OrderDate", orderDate);
    field.Time("OrderTime", orderTime);
    field("TT", tradeType);
    field("OT", orderType);
    field("BS", side);
    field("Symbol", symbol);
    field("Name", symbolName);
    field("Price", price);
    field("Qty", volume);
    field("MatchPrice", matchPrice);
    field("Qmatched", matchedVolume);
    field("Amount", amount);
    field("CID", sourceCode);
    field("Source", sourceName);
    field("Qcancel", cancelledVolume);
}
