/*
 * Reads the good-till-date orders of a reply, recasts a row as a COrder and sorts the rows by
 * creation time. ParseHKGoodTillDates makes the rows, keeping an order number once per account;
 * MakeHKGoodTillDateOrder and ArrangeNewestFirst then work on those rows and need no particular
 * order between them. Both take the time from OrderTimeOf, so the time in an order is the one that
 * the rows are sorted by.
 */
#include "views/hk/HKGoodTillDate.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>

namespace {

// A value is the place of its column in a parsed row; the table below ties it to the column's name
// in the reply.
enum Field
{
    CanCancelField,
    AccountIdField,
    CustomerNameField,
    CreateTimeField,
    MaturityField,
    TradeTypeField,
    MarketField,
    SymbolField,
    SymbolNameField,
    OrderTypeIdField,
    OrderTypeNameField,
    TriggerPriceField,
    PriceField,
    QuantityField,
    ExecutedField,
    UnexecutedField,
    SettlementField,
    StatusField,
    StatusCodeField,
    DeletedByUserField,
    OrderNoField,
    ChannelField,
    ErrorMessageField,
    ErrorCodeField,
    SalesStatusField,
    SalesStatusCodeField
};

constexpr ViewFieldDef kFields[] = {
    {CanCancelField, "CanCancel"},
    {AccountIdField, "customer_id"},
    {CustomerNameField, "customer_name"},
    {CreateTimeField, "CreateTime", ReplyFieldKind::DateTime},
    {MaturityField, "Maturity_date", ReplyFieldKind::Date},
    {TradeTypeField, "trade_type"},
    {MarketField, "TT"},
    {SymbolField, "symbol"},
    {SymbolNameField, "symbol_name"},
    {OrderTypeIdField, "ord_type_id"},
    {OrderTypeNameField, "ord_type_name"},
    {TriggerPriceField, "trigger_price", ReplyFieldKind::Figure},
    {PriceField, "price", ReplyFieldKind::Figure},
    {QuantityField, "qty", ReplyFieldKind::Quantity},
    {ExecutedField, "exe_qty", ReplyFieldKind::Quantity},
    {UnexecutedField, "un_exe_qty", ReplyFieldKind::Quantity},
    {SettlementField, "settle_currency"},
    {StatusField, "exe_status"},
    {StatusCodeField, "exe_status_code"},
    {DeletedByUserField, "IsDeleteByUser"},
    {OrderNoField, "orderno"},
    {ChannelField, "channel"},
    {ErrorMessageField, "order_err_msg"},
    {ErrorCodeField, "order_err_code"},
    {SalesStatusField, "sales_status"},
    {SalesStatusCodeField, "sales_status_code"},
};

constexpr int kGoodTillDateDecimals = 4;

// Used for the deletion mark, which counts in either case; the cancel mark is compared with a
// capital "Y" alone.
bool IsYesIgnoringCase(const CString& text)
{
    return text == "Y" || text == "y";
}

// Only a date and a time that are both 0 count as no creation time. Midnight has a time of 0 but a
// real date, so it is still converted.
CTime OrderTimeOf(const HKGoodTillDateRow& row)
{
    if (row.createDate == 0 && row.createTime == 0)
        return {};
    return COrderUtil::ConvertTime(row.createDate, row.createTime);
}

} // namespace

std::optional<std::vector<HKGoodTillDateRow>> ParseHKGoodTillDates(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<HKGoodTillDateRow> orders;
    for (const ReplyRow& row : *rows) {
        // A creation time that cannot be read does not reject the row; an empty ReplyTime takes
        // its place.
        const ReplyTime created = ReadReplyDateAndTime(row[CreateTimeField]).value_or(ReplyTime{});
        const CString& tradeType = row[TradeTypeField];
        // The side is read from the first character alone, so a text such as "Buy" is judged by
        // its "B"; an empty text is caught first and gives no side. Price and quantities stay
        // optional here, which lets a reader of the row tell a missing figure from 0.
        orders.push_back({.canCancel = row[CanCancelField] == "Y",
                          .accountId = row[AccountIdField],
                          .customerName = row[CustomerNameField],
                          .createDate = created.date,
                          .createTime = created.time,
                          .expiryDate = ToInt(row[MaturityField]),
                          .side = tradeType.empty() ? Side::None : CTradeViewParser::ParseBS(tradeType.substr(0, 1)),
                          .market = ToInt(row[MarketField]),
                          .stockId = row[SymbolField],
                          .symbolName = row[SymbolNameField],
                          .orderTypeCode = ToInt(row[OrderTypeIdField]),
                          .orderTypeName = row[OrderTypeNameField],
                          .triggerPrice = ToDouble(row[TriggerPriceField]),
                          .price = ToFigure(row[PriceField]),
                          .quantity = ToWholeFigure(row[QuantityField]),
                          .executed = ToWholeFigure(row[ExecutedField]),
                          .unexecuted = ToWholeFigure(row[UnexecutedField]),
                          .status = row[StatusField],
                          .statusCode = row[StatusCodeField],
                          .settlement = ToInt(row[SettlementField]),
                          .deletedByUser = IsYesIgnoringCase(row[DeletedByUserField]),
                          .orderNo = row[OrderNoField],
                          .channel = row[ChannelField],
                          .errorMessage = row[ErrorMessageField],
                          .errorCode = row[ErrorCodeField],
                          .salesStatus = row[SalesStatusField],
                          .salesStatusCode = row[SalesStatusCodeField]});
    }
    // A good-till-date order stands under one number for all its days: it is one row.
    KeepOncePerKey(orders, [](const HKGoodTillDateRow& order) {
        // The account is part of the key, so equal order numbers under two accounts stay as two
        // rows.
        return NumberedKey(order.orderNo, std::string_view(order.accountId));
    });
    return orders;
}

COrder MakeHKGoodTillDateOrder(const HKGoodTillDateRow& row)
{
    COrder order;
    order.dealKind = DealKind::HongKong;
    order.accountId = row.accountId;
    order.allowedActions = row.canCancel ? OrderAllows::Cancel : 0;
    order.side = row.side;
    order.orderTime = order.updateTime = OrderTimeOf(row);
    // From here on a missing figure is a 0 in the order; code that must tell the two apart has to
    // read the row.
    order.price = row.price.value_or(0);
    order.volume = row.quantity.value_or(0);
    order.matchedVolume = row.executed.value_or(0);
    order.unmatchedVolume = row.unexecuted.value_or(0);
    const SymbolAndName symbol = COrderUtil::ConvertSymbol(row.stockId, DealKind::HongKong);
    order.symbol = symbol.symbol;
    // The reply's own name goes first; the name found with the symbol fills in when the reply
    // leaves it empty.
    order.symbolName = row.symbolName.empty() ? symbol.name : row.symbolName;
    order.orderNo = row.orderNo;
    order.sourceName = row.channel;
    // The state is the same for each row, whatever became of the order; the server's wording of
    // that goes into statusText.
    order.state = OrderState::Accepted;
    order.statusText = row.status;
    order.errorCode = row.errorCode;
    order.errorMessage = row.errorMessage;
    order.priceDecimals = kGoodTillDateDecimals;
    return order;
}

void ArrangeNewestFirst(std::vector<HKGoodTillDateRow>& rows)
{
    // Each row's time is made once: it converts the row's local date and time, which is too dear for every comparison.
    struct Keyed
    {
        CTime time;
        HKGoodTillDateRow* row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (HKGoodTillDateRow& row : rows)
        keyed.push_back({OrderTimeOf(row), &row});
    // Rows with equal times keep the order that they came in. Only pairs of a time and a pointer
    // move during the sort, so the pointers into `rows` stay good.
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) { return a.time > b.time; });
    std::vector<HKGoodTillDateRow> arranged;
    arranged.reserve(rows.size());
    // Moving a row out leaves its old element in place, so `rows` may be replaced only after the
    // last one has been taken.
    for (const Keyed& entry : keyed)
        arranged.push_back(std::move(*entry.row));
    rows = std::move(arranged);
}
