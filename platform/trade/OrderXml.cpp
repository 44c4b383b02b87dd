// The form in which an order that has not been sent yet is kept in a file.
#include "platform/proxy/RecordXml.h"
#include "platform/trade/Order.h"

namespace {

constexpr const char* kOrderElement = "Order";

// The account is saved by its id alone, so that whoever loads the order must find it among today's accounts.
void SavedFields(COrder& order, CFieldVisitor& field)
{
    field("Deal", order.dealKind);
    field("TT", order.tradeType);
    field("Symbol", order.symbol);
    field("Name", order.symbolName);
    field("LongName", order.longName);
    field("BS", order.side);
    field("Symbol2", order.symbol2);
    field("Name2", order.symbolName2);
    field("LongName2", order.longName2);
    field("BS2", order.side2);
    field("Currency", order.currency);
    field("OT", order.orderType);
    field("PriceType", order.priceKind);
    field("Price", order.price);
    field("Qty", order.volume);
    field("Cond", order.condition);
    field("Offset", order.offset);
    field("Broker", order.brokerCode);
    field("TSID", order.serviceId);
    field("AID", order.accountId);
    field("UnitMode", order.unitMode);
    field("UnitSize", order.unitSize);
    field("PriceDecimals", order.priceDecimals);
    field("DefaultPrice", order.defaultPrice);
    field("SettingsKey", order.settingsKey);
    field("DefaultText", order.defaultText);
}

} // namespace

CString COrder::GetXML() const
{
    COrder copy = *this;
    return WriteFields(kOrderElement, [&](CFieldVisitor& field) { SavedFields(copy, field); });
}

bool COrder::ReadXML(const CString& xml)
{
    COrder order;
    if (!ReadFields(xml, kOrderElement, [&](CFieldVisitor& field) { SavedFields(order, field); }))
        return false;
    *this = std::move(order);
    return true;
}
