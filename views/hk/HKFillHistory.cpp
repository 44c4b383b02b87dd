#include "views/hk/HKFillHistory.h"

#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"

namespace {

enum Field
{
    FillKeyField,
    OrderIdField,
    OrderNoField,
    AccountField,
    CustomerField,
    CreateTimeField,
    MarketField,
    OrderTypeField,
    SideField,
    StockField,
    PriceField,
    PriceTypeField,
    MatchedField,
    TradeDateField,
    MatchTimeField,
    CurrencyField,
    SourceField,
    SettlementField
};

constexpr ViewFieldDef kFields[] = {
    {FillKeyField, "OMID"},      {OrderIdField, "OID"},     {OrderNoField, "OrderNo"},
    {AccountField, "AID"},       {CustomerField, "CID"},    {CreateTimeField, "CreateTime"},
    {MarketField, "TT"},         {OrderTypeField, "OT"},    {SideField, "BS"},
    {StockField, "StockID"},     {PriceField, "Price"},     {PriceTypeField, "PriceType"},
    {MatchedField, "Qmatched"},  {TradeDateField, "TDate"}, {MatchTimeField, "MatchTime"},
    {CurrencyField, "Currency"}, {SourceField, "Source"},   {SettlementField, "SettleCurrency"},
};

} // namespace

std::optional<std::vector<HKFillHistoryRow>> ParseHKFillHistory(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<HKFillHistoryRow> fills;
    for (const ReplyRow& row : *rows) {
        const ReplyTime created = CTradeViewParser::ParseCreateDT(row[CreateTimeField]).value_or(ReplyTime{});
        const int tradeDate = ToInt(row[TradeDateField]);
        fills.push_back({.fillKey = row[FillKeyField],
                         .orderId = row[OrderIdField],
                         .orderNo = row[OrderNoField],
                         .accountId = row[AccountField],
                         .orderDate = created.date,
                         .orderTime = created.time,
                         .market = ToInt(row[MarketField]),
                         .orderType = CTradeViewParser::ParseOT(row[OrderTypeField]),
                         .side = CTradeViewParser::ParseBS(row[SideField]),
                         .stockId = row[StockField],
                         .price = ToDouble(row[PriceField]),
                         .priceType = ToInt(row[PriceTypeField]),
                         .matched = ToInt64(row[MatchedField]),
                         .tradeDate = CTradeViewParser::IsValidDate(tradeDate) ? tradeDate : 0,
                         .matchTime = ToInt(row[MatchTimeField]),
                         .currency = row[CurrencyField],
                         .source = row[SourceField],
                         .settlement = ToInt(row[SettlementField])});
    }
    return fills;
}

COrder MakeHKFillOrder(const HKFillHistoryRow& row)
{
    COrder order;
    order.dealKind = DealKind::HongKong;
    order.side = row.side;
    order.orderType = row.orderType;
    order.price = row.price;
    order.volume = order.matchedVolume = row.matched;
    order.matchTime = COrderUtil::ConvertTime(row.tradeDate, row.matchTime);
    if (row.orderDate != 0 || row.orderTime != 0)
        order.orderTime = COrderUtil::ConvertTime(row.orderDate, row.orderTime);
    order.orderId = row.orderId;
    order.orderNo = row.orderNo;
    order.accountId = row.accountId;
    const SymbolAndName symbol = COrderUtil::ConvertSymbol(row.stockId, DealKind::HongKong);
    order.symbol = symbol.symbol;
    order.symbolName = symbol.name;
    order.sourceName = row.source;
    order.currency = row.currency;
    order.amount = static_cast<double>(row.matched) * row.price;
    return order;
}
