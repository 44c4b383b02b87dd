/*
 * Reads the reply of the order history into rows and makes orders of them. The table kFields ties
 * each Field value to the server's name for it, and ReadXml goes through the reply with that table
 * and hands the rows to a callback. The callback reads the part shared with other histories first,
 * then the columns read only for orders. Repeated rows are dropped once the whole reply is read,
 * and MakeHKHistoryOrder turns a single row into an order.
 */
#include "views/hk/HKOrderHistory.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"

namespace {

// These values are the indexes by which a row is read, so a new field needs an entry here and one
// in kFields.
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
    {CreateTimeField, "CreatTime", ReplyFieldKind::DateTime},
    {TradeDateField, "TDate", ReplyFieldKind::Date},
    {MarketField, "TT"},
    {OrderTypeField, "OT"},
    {SideField, "BS"},
    {StockField, "StockID"},
    {OrderedField, "Qoriginal", ReplyFieldKind::Quantity},
    {PriceField, "Price", ReplyFieldKind::Figure},
    {PriceTypeField, "PriceType"},
    {OrderNoField, "OrderNo"},
    {CurrentField, "Qcurrent", ReplyFieldKind::Quantity},
    {MatchedField, "Qmatched", ReplyFieldKind::Quantity},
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
    {TriggerPriceField, "trigger_price", ReplyFieldKind::Figure},
    {AveragePriceField, "exe_avg_price", ReplyFieldKind::Figure},
    {TimeInForceField, "TIF"},
};

} // namespace

std::optional<std::vector<HKOrderHistoryRow>> ParseHKOrderHistory(const CString& reply)
{
    // Evaluated by the compiler: a name that kFields lacks reaches the throw in
    // FindHKHistoryFields and stops the build instead of failing at run time.
    static constexpr HKHistoryFields kEntryFields = FindHKHistoryFields(kFields, "CreatTime");
    // A long reply is read in place, and each checked field's reading is taken as its check made it.
    std::vector<HKOrderHistoryRow> orders;
    const auto take = [&orders](const ReplyFieldViews& row) {
        // The shared entry becomes the base part of the new row, and the other members hold their
        // defaults until the lines below fill them.
        HKOrderHistoryRow& order = orders.emplace_back(ReadHKHistoryEntry(row, kEntryFields));
        order.ordered = row.WholeFigure(OrderedField);
        order.current = row.WholeFigure(CurrentField);
        order.code = row[CodeField];
        // The row keeps only a yes or no, so any state other than accepted later becomes a failed
        // order.
        order.succeeded = CTradeViewParser::GetState(row[StateField]) == OrderState::Accepted;
        order.codeMessage = row[CodeMessageField];
        order.stateMessage = row[StateMessageField];
        order.orderTypeName = row[OrderTypeNameField];
        order.triggerPrice = row.Double(TriggerPriceField);
        order.averagePrice = row.Double(AveragePriceField);
        order.timeInForce = row[TimeInForceField];
    };
    // The last callback reserves room for the rows by the count it is handed. On failure the rows
    // taken so far are thrown away.
    if (!CTradeViewParser::ReadXml(reply, kFields, take, [&orders](std::size_t count) { orders.reserve(count); }))
        return std::nullopt;
    // An order is known on its day by its account, its id and its number.
    KeepOncePerKey(orders, [](const HKOrderHistoryRow& order) {
        return NumberedKey(order.orderId, order.tradeDate, std::string_view(order.accountId),
                           std::string_view(order.orderNo));
    });
    return orders;
}

COrder MakeHKHistoryOrder(const HKOrderHistoryRow& row)
{
    COrder order = MakeHKEntryOrder(row);
    order.volume = row.ordered.value_or(0);
    // The current volume is the ordered one less what was cancelled, so 1000 ordered and 700
    // current give 300 cancelled below.
    order.currentVolume = row.current.value_or(0);
    // What was cancelled is known only from both.
    order.cancelledVolume = row.ordered && row.current ? SaturatingSubtract(*row.ordered, *row.current) : 0;
    order.matchPrice = row.averagePrice;
    order.tradeDate = COrderUtil::ConvertTime(row.tradeDate, 0);
    order.state = row.succeeded ? OrderState::Accepted : OrderState::Failed;
    order.statusText = row.stateMessage;
    order.errorCode = row.code;
    order.errorMessage = row.codeMessage;
    return order;
}
