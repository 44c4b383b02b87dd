#include "views/futopt/ClosedProfit.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>

namespace {

enum Field
{
    ProductType,
    TradeDate,
    CommodityId,
    CommodityName,
    SettleMonth,
    Strike,
    CallPut,
    CommodityType,
    BuySell,
    Quantity,
    AveragePrice,
    Currency,
    ReferencePrice,
    OrderNo,
    Fee,
    Tax,
    Gain,
    BillPrice,
    OffsetGain,
    OrgTradeDate,
    OrgOrderNo,
    OrgQuantity,
    OrgPrice,
    OrgSide,
    OrgCurrency,
    OrgReferencePrice,
    OrgFee,
    OrgTax,
    OrgBillPrice,
    OrgName,
    OrgSettleMonth,
    OrgCallPut,
    OrgStrike
};

constexpr ViewFieldDef kFields[] = {
    {ProductType, "ProductType"},
    {TradeDate, "TDate", ReplyFieldKind::Date},
    {CommodityId, "CommID"},
    {CommodityName, "CommName"},
    {SettleMonth, "SettleYearMonth", ReplyFieldKind::Month},
    {Strike, "StrikePrice", ReplyFieldKind::Figure},
    {CallPut, "CPFlag"},
    {CommodityType, "COMMTYPE"},
    {BuySell, "BS"},
    {Quantity, "Qty", ReplyFieldKind::Quantity},
    {AveragePrice, "AvgPrice", ReplyFieldKind::Figure},
    {Currency, "Currency"},
    {ReferencePrice, "RefPrice", ReplyFieldKind::Figure},
    {OrderNo, "OrderNo"},
    {Fee, "Fee", ReplyFieldKind::Figure},
    {Tax, "Tax", ReplyFieldKind::Figure},
    {Gain, "Gain", ReplyFieldKind::Figure},
    {BillPrice, "BillPrice", ReplyFieldKind::Figure},
    {OffsetGain, "OffsetGain", ReplyFieldKind::Figure},
    {OrgTradeDate, "OrgTDate", ReplyFieldKind::Date},
    {OrgOrderNo, "OrgOrderNo"},
    {OrgQuantity, "OrgQty", ReplyFieldKind::Quantity},
    {OrgPrice, "OrgPrice", ReplyFieldKind::Figure},
    {OrgSide, "OrgBS"},
    {OrgCurrency, "OrgCurrency"},
    {OrgReferencePrice, "OrgRefPrice", ReplyFieldKind::Figure},
    {OrgFee, "OrgFee", ReplyFieldKind::Figure},
    {OrgTax, "OrgTax", ReplyFieldKind::Figure},
    {OrgBillPrice, "OrgBillPrice", ReplyFieldKind::Figure},
    {OrgName, "OrgCommName"},
    {OrgSettleMonth, "OrgSettleYearMonth", ReplyFieldKind::Month},
    {OrgCallPut, "OrgCPFlag"},
    {OrgStrike, "OrgStrikePrice", ReplyFieldKind::Figure},
};

// The commodity type that names a position's contract by its opening trade.
constexpr const char* kNamedByOpening = "3";

bool IsOneOf(const CString& type, std::initializer_list<const char*> types)
{
    return std::ranges::any_of(types, [&](const char* each) { return type == each; });
}

void AddQuantity(ClosedProfitTotal& total, const CString& side, const CString& quantity)
{
    if (side == "B")
        total.bought.Add(ToFigure(quantity));
    else if (side == "S")
        total.sold.Add(ToFigure(quantity));
}

} // namespace

std::optional<std::vector<ClosedPosition>> ParseClosedPositions(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<ClosedPosition> positions;
    positions.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        positions.push_back({.productType = row[ProductType],
                             .tradeDate = row[TradeDate],
                             .name = row[CommodityName],
                             .settleMonth = row[SettleMonth],
                             .strike = row[Strike],
                             .callPut = row[CallPut],
                             .commodityType = row[CommodityType],
                             .side = row[BuySell],
                             .quantity = row[Quantity],
                             .averagePrice = row[AveragePrice],
                             .currency = row[Currency],
                             .referencePrice = row[ReferencePrice],
                             .fee = row[Fee],
                             .tax = row[Tax],
                             .gain = row[Gain],
                             .billPrice = row[BillPrice],
                             .offsetGain = row[OffsetGain],
                             .orgTradeDate = row[OrgTradeDate],
                             .orgQuantity = row[OrgQuantity],
                             .orgPrice = row[OrgPrice],
                             .orgSide = row[OrgSide],
                             .orgCurrency = row[OrgCurrency],
                             .orgReferencePrice = row[OrgReferencePrice],
                             .orgFee = row[OrgFee],
                             .orgTax = row[OrgTax],
                             .orgBillPrice = row[OrgBillPrice],
                             .orgName = row[OrgName],
                             .orgSettleMonth = row[OrgSettleMonth],
                             .orgCallPut = row[OrgCallPut],
                             .orgStrike = row[OrgStrike]});
    }
    return positions;
}

bool IsOptionsGroup(const ClosedPosition& position)
{
    return IsOneOf(position.productType, {"1", "2", "5"});
}

bool IsInGroup(const ClosedPosition& position, ProductGroup group)
{
    switch (group) {
    case ProductGroup::All:
        return true;
    case ProductGroup::Futures:
        return IsOneOf(position.productType, {"0", "3", "4"});
    case ProductGroup::Options:
        return IsOptionsGroup(position);
    }
    return false;
}

ClosedContract ContractOf(const ClosedPosition& position)
{
    const bool byOpening = position.commodityType == kNamedByOpening;
    // A future's first row always carries the opening date; an option's only when it is named by the opening.
    const bool openingDate = byOpening || !IsOptionsGroup(position);
    if (byOpening) {
        return {.date = position.orgTradeDate,
                .name = position.orgName,
                .settleMonth = position.orgSettleMonth,
                .strike = position.orgStrike,
                .callPut = position.orgCallPut};
    }
    return {.date = openingDate ? position.orgTradeDate : position.tradeDate,
            .name = position.name,
            .settleMonth = position.settleMonth,
            .strike = position.strike,
            .callPut = position.callPut};
}

std::vector<ClosedProfitTotal> TotalClosedProfit(std::span<const ClosedPosition* const> positions)
{
    std::vector<ClosedProfitTotal> totals;
    for (const ClosedPosition* position : positions) {
        auto total = std::ranges::find_if(
            totals, [&](const ClosedProfitTotal& each) { return EqualsNoCase(each.currency, position->orgCurrency); });
        if (total == totals.end())
            total = totals.insert(totals.end(), {.currency = position->orgCurrency});
        AddQuantity(*total, position->orgSide, position->orgQuantity);
        AddQuantity(*total, position->side, position->quantity);
        total->offsetGain.Add(ToFigure(position->offsetGain));
        for (const CString* fee : {&position->orgFee, &position->fee})
            total->fee.Add(ToFigure(*fee));
        for (const CString* tax : {&position->orgTax, &position->tax})
            total->tax.Add(ToFigure(*tax));
        total->gain.Add(ToFigure(position->gain));
    }
    return totals;
}
