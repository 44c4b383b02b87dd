#include "views/hk/HKOrderHistory.h"

#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"

namespace {

enum Field
{
    OrderIdField,
    AccountField,
    CreateTimeField,
    TradeDateField,
    MarketField,
    OrderTypeField,
    SideField,
    StockField,
    OrderedField,
    PriceField,
    PriceTypeField,
    OrderNoField,
    CurrentField,
    MatchedField,
    MatchPriceField,
    CodeField,
    StateField,
    CodeMessageField,
    StateMessageField,
    SourceField,
    CurrencyField,
    SettlementField,
    OrderTypeIdField,
    OrderTypeNameField,
    TriggerPriceField,
    AveragePriceField,
    TimeInForceField
};

// "CreatTime" is the server's spelling.
constexpr ViewFieldDef kFields[] = {
    {OrderIdField, "OID"},
    {AccountField, "AID"},
    {CreateTimeField, "CreatTime"},
    {TradeDateField, "TDate"},
    {MarketField, "TT"},
    {OrderTypeField, "OT"},
    {SideField, "BS"},
    {StockField, "StockID"},
    {OrderedField, "Qoriginal"},
    {PriceField, "Price"},
    {PriceTypeField, "PriceType"},
    {OrderNoField, "OrderNo"},
    {CurrentField, "Qcurrent"},
    {MatchedField, "Qmatched"},
    {MatchPriceField, "MatchPrice"},
    {CodeField, "Code"},
    {StateField, "State"},
    {CodeMessageField, "CodeMsg"},
    {StateMessageField, "StateMsg"},
    {SourceField, "Source"},
    {CurrencyField, "Currency"},
    {SettlementField, "SettleCurrency"},
    {OrderTypeIdField, "ord_type_id"},
    {OrderTypeNameField, "ord_type_name"},
    {TriggerPriceField, "trigger_price"},
    {AveragePriceField, "exe_avg_price"},
    {TimeInForceField, "TIF"},
};

} // namespace

std::optional<std::vector<HKOrderHistoryRow>> ParseHKOrderHistory(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<HKOrderHistoryRow> orders;
    for (const ReplyRow& row : *rows) {
        const ReplyTime created = CTradeViewParser::ParseCreateDT(row[CreateTimeField]).value_or(ReplyTime{});
        const int tradeDate = ToInt(row[TradeDateField]);
        orders.push_back({.orderId = row[OrderIdField],
                          .accountId = row[AccountField],
                          .orderDate = created.date,
                          .orderTime = created.time,
                          .tradeDate = CTradeViewParser::IsValidDate(tradeDate) ? tradeDate : 0,
                          .market = ToInt(row[MarketField]),
                          .orderType = CTradeViewParser::ParseOT(row[OrderTypeField]),
                          .side = CTradeViewParser::ParseBS(row[SideField]),
                          .stockId = row[StockField],
                          .ordered = ToInt64(row[OrderedField]),
                          .price = ToDouble(row[PriceField]),
                          .priceType = ToInt(row[PriceTypeField]),
                          .orderNo = row[OrderNoField],
                          .current = ToInt64(row[CurrentField]),
                          .matched = ToInt64(row[MatchedField]),
                          .code = row[CodeField],
                          .succeeded = CTradeViewParser::GetState(row[StateField]) == OrderState::Accepted,
                          .codeMessage = row[CodeMessageField],
                          .stateMessage = row[StateMessageField],
                          .source = row[SourceField],
                          .currency = row[CurrencyField],
                          .settlement = ToInt(row[SettlementField]),
                          .orderTypeName = row[OrderTypeNameField],
                          .triggerPrice = ToDouble(row[TriggerPriceField]),
                          .averagePrice = ToDouble(row[AveragePriceField]),
                          .timeInForce = row[TimeInForceField]});
    }
    return orders;
}

COrder MakeHKHistoryOrder(const HKOrderHistoryRow& row)
{
    COrder order;
    order.dealKind = DealKind::HongKong;
    order.side = row.side;
    order.orderType = row.orderType;
    order.price = row.price;
    order.volume = row.ordered;
    order.currentVolume = row.current;
    order.matchedVolume = row.matched;
    order.cancelledVolume = SaturatingSubtract(row.ordered, row.current);
    order.matchPrice = row.averagePrice;
    order.tradeDate = COrderUtil::ConvertTime(row.tradeDate, 0);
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
    order.state = row.succeeded ? OrderState::Accepted : OrderState::Failed;
    order.statusText = row.stateMessage;
    order.errorCode = row.code;
    order.errorMessage = row.codeMessage;
    return order;
}
