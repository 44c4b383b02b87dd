/*
 * Asks for a futures account's open positions, with one or two legs, and sends the request that
 * nets positions off. Position records and net-off legs both hold a PositionReference, visited by
 * the same helper under different prefixes, so that what a query returned can be handed back in a
 * net-off request.
 */
#include "platform/proxy/OpenInterestQuery.h"

#include "platform/proxy/RecordXml.h"

namespace {

void ReferenceFields(CFieldVisitor& field, const CString& prefix, PositionReference& reference)
{
    // Names are prefix plus suffix: "Ref2" gives "Ref2Seq", and "Leg1Ref" gives "Leg1RefSeq". Each
    // joined name is a temporary that lives until its call returns, so a visitor must not keep the
    // pointer.
    field((prefix + "Seq").c_str(), reference.sequence);
    field((prefix + "Key").c_str(), reference.positionKey);
    field.Date((prefix + "TDate").c_str(), reference.tradeDate);
    field((prefix + "OrderNo").c_str(), reference.orderNo);
}

void LegFields(CFieldVisitor& field, const CString& prefix, NetOffLeg& leg)
{
    field((prefix + "Symbol").c_str(), leg.symbol);
    field((prefix + "BS").c_str(), leg.side);
    field((prefix + "Qty").c_str(), leg.quantity);
    ReferenceFields(field, prefix + "Ref", leg.reference);
}

} // namespace

void KXP_TFX_QUERYOI_REC::Fields(CFieldVisitor& field)
{
    field("Kind", kind);
    field("Symbol", symbol);
    field("Name", contractName);
    field("BS", side);
    field("Symbol2", symbol2);
    field("Name2", contractName2);
    field("BS2", side2);
    GivenField(field, "Qty", quantity, quantityGiven);
    // At this point the price is for one contract; multiplying by the quantity comes after
    // loading. With 3 contracts at 100, this field holds 100 and later 300.
    GivenField(field, "Price", priceAmount, priceGiven);
    field("Count", count);
    field("OptPrice", optionsPrice);
    field("Qty2", quantity2);
    GivenField(field, "Price2", priceAmount2, price2Given);
    field("RefPrice2", referencePrice2);
    field("FutValue", futuresValue);
    field("OptCount", optionsCount);
    field("OptCount2", optionsCount2);
    field("Group", groupText);
    // The position's side decides which two of these count: for a buy position, a Day4 of 5 and a
    // Day2 of 2 add 3 to what can be closed.
    field("Day1", day.first);
    field("Day2", day.second);
    field("Day3", day.third);
    field("Day4", day.fourth);
    field("GroupNo", groupNumber);
    field("Currency", currency);
    field("CurrencyName", currencyName);
    field("Product", productCode);
    field("Product2", productCode2);
    field.Date("OpenDate", openDate);
    field("Closable", closable);
    ReferenceFields(field, "Ref", reference);
    ReferenceFields(field, "Ref2", reference2);
}

void KXP_TFX_NETOPTAS_INFO::Fields(CFieldVisitor& field)
{
    field("Function", function);
    // Both legs are visited whatever the function is, so a request for the whole account has them
    // too, at their defaults unless the caller filled them.
    LegFields(field, "Leg1", leg1);
    LegFields(field, "Leg2", leg2);
    field("Qty", quantity);
    field("Flag", flag);
}

void KXP_TFX_NETOPTAS_REPLY::Fields(CFieldVisitor& field)
{
    field("Status", status);
    field("Text1", text1);
    field("Text2", text2);
}

std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOI(const std::shared_ptr<ITSObject>& object,
                                                  const KXP_TFX_QUERYOI_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXQueryOI, info);
}

std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOI2(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_QUERYOI_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXQueryOI2, info);
}

std::optional<std::vector<KXP_TFX_QUERYOI_REC>> KXPResult_TFXQueryOI(const ITSResult& result)
{
    // One record type serves positions with one leg and with two; the second symbol and side tell
    // them apart.
    return ReadRecords<KXP_TFX_QUERYOI_REC>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_TFXNetOPtas(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_NETOPTAS_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXNetOPtas, info);
}

std::optional<std::vector<KXP_TFX_NETOPTAS_REPLY>> KXPResult_TFXNetOPtas(const ITSResult& result)
{
    // The list can be present and yet empty, so a caller has to check both before it takes the
    // first answer.
    return ReadRecords<KXP_TFX_NETOPTAS_REPLY>(result.GetReplyText());
}
