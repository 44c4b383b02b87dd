#include "views/hk/HKFillHistory.h"

#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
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
    {FillKeyField, "OMID"},
    {OrderIdField, "OID"},
    {OrderNoField, "OrderNo"},
    {AccountField, "AID"},
    {CustomerField, "CID"},
    {CreateTimeField, "CreateTime", ReplyFieldKind::DateTime},
    {MarketField, "TT"},
    {OrderTypeField, "OT"},
    {SideField, "BS"},
    {StockField, "StockID"},
    {PriceField, "Price", ReplyFieldKind::Figure},
    {PriceTypeField, "PriceType"},
    {MatchedField, "Qmatched", ReplyFieldKind::Quantity},
    {TradeDateField, "TDate", ReplyFieldKind::Date},
    {MatchTimeField, "MatchTime", ReplyFieldKind::Time},
    {CurrencyField, "Currency"},
    {SourceField, "Source"},
    {SettlementField, "SettleCurrency"},
};

} // namespace

std::optional<std::vector<HKFillHistoryRow>> ParseHKFillHistory(const CString& reply)
{
    static constexpr HKHistoryFields kEntryFields = FindHKHistoryFields(kFields, "CreateTime");
    // A long reply is read in place, and each checked field's reading is taken as its check made it.
    std::vector<HKFillHistoryRow> fills;
    const auto take = [&fills](const ReplyFieldViews& row) {
        HKFillHistoryRow& fill = fills.emplace_back(ReadHKHistoryEntry(row, kEntryFields));
        fill.fillKey = row[FillKeyField];
        fill.matchTime = row.Moment(MatchTimeField).value_or(ReplyTime{}).time;
    };
    if (!CTradeViewParser::ReadXml(reply, kFields, take, [&fills](std::size_t count) { fills.reserve(count); }))
        return std::nullopt;
    // A fill is known on its day by its account, its order and its own number.
    KeepOncePerKey(fills, [](const HKFillHistoryRow& fill) {
        return NumberedKey(fill.fillKey, fill.tradeDate, std::string_view(fill.accountId),
                           std::string_view(fill.orderId));
    });
    return fills;
}

COrder MakeHKFillOrder(const HKFillHistoryRow& row)
{
    COrder order = MakeHKEntryOrder(row);
    order.volume = row.matched.value_or(0);
    order.matchTime = COrderUtil::ConvertTime(row.tradeDate, row.matchTime);
    // A price of nothing or less is missing or damaged: it makes no amount, which then shows as none.
    order.amount = row.price > 0 && row.matched ? static_cast<double>(*row.matched) * *row.price : 0;
    return order;
}
