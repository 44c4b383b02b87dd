#include "platform/proxy/OrderRecords.h"

#include "platform/proxy/RecordXml.h"

namespace {

// A figure that the server may leave without a value: kept as 0 then, with its bit among the missing ones.
template <class Number>
void FigureField(CFieldVisitor& field, const char* name, Number& number, unsigned& missing, unsigned bit)
{
    std::optional<Number> figure = OrderFigure::AreGiven(missing, bit) ? std::optional<Number>(number) : std::nullopt;
    field(name, figure);
    number = figure.value_or(Number{});
    missing = figure ? missing & ~bit : missing | bit;
}

} // namespace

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
    FigureField(field, "Price", price, missingFigures, OrderFigure::Price);
    field("Cond", condition);
    field("Currency", currency);
    FigureField(field, "Qty", volume, missingFigures, OrderFigure::Volume);
    FigureField(field, "Qmatched", matchedVolume, missingFigures, OrderFigure::MatchedVolume);
    FigureField(field, "Qcancel", cancelledVolume, missingFigures, OrderFigure::CancelledVolume);
    FigureField(field, "MatchPrice", matchPrice, missingFigures, OrderFigure::MatchPrice);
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
    FigureField(field, "Price", price, missingFigures, OrderFigure::Price);
    FigureField(field, "Qty", volume, missingFigures, OrderFigure::Volume);
    FigureField(field, "Amount", amount, missingFigures, OrderFigure::Amount);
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
    FigureField(field, "Price", price, missingFigures, OrderFigure::Price);
    FigureField(field, "Qty", volume, missingFigures, OrderFigure::Volume);
    FigureField(field, "MatchPrice", matchPrice, missingFigures, OrderFigure::MatchPrice);
    FigureField(field, "Qmatched", matchedVolume, missingFigures, OrderFigure::MatchedVolume);
    FigureField(field, "Amount", amount, missingFigures, OrderFigure::Amount);
    field("CID", sourceCode);
    field("Source", sourceName);
    field("Qcancel", cancelledVolume);
}
