/*
 * Reads replies of past orders and past fills into rows, and turns a row back into a COrder. Both
 * parsers go through ParseHistory, which joins the common fields with those of the one kind, lets
 * a take function fill each row in place, and drops the row if the take or the filter refuses it.
 * Repeats are removed afterwards, from the rows that passed. The two MakeHistoryOrder functions
 * start from MakeCommonOrder and add what only their kind of row has. Since missing figures are
 * stored as 0, the bits in a row's given record which ones the reply really had.
 */
#include "views/tw_account/StockHistory.h"

#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/OrderUtil.h"

namespace {

using Parser = CTradeViewParser;

// CommonFieldCount is 12 and marks where the fields of orders or fills go on, so a new common
// field belongs before it.
enum CommonField
{
    OrderId,
    OrderNo,
    AccountId,
    StockId,
    CreateTime,
    TradeDate,
    Board,
    Payment,
    DayTradeFlag,
    BuySell,
    Price,
    MatchedVolume,
    CommonFieldCount
};

enum OrderField
{
    PriceType = CommonFieldCount,
    MarketPriceFlag,
    Condition,
    OriginalVolume,
    CurrentVolume,
    MatchPrice,
    State,
    StateMessage,
    Code,
    CodeMessage,
    Channel,
    Source
};

// FillId is 12, just as PriceType is. The two never meet, because a reading uses the common table
// with either the order fields or the fill fields.
enum FillField
{
    FillId = CommonFieldCount,
    MatchTime,
    Amount
};

constexpr ViewFieldDef kCommonFields[] = {
    {OrderId, "OID"},
    {OrderNo, "OrderNo"},
    {AccountId, "AID"},
    {StockId, "StockID"},
    {CreateTime, "CreateTime", ReplyFieldKind::DateTime},
    {TradeDate, "TDate", ReplyFieldKind::Date},
    {Board, "TT"},
    {Payment, "OT"},
    {DayTradeFlag, "DAYTRD"},
    {BuySell, "BS"},
    {Price, "Price", ReplyFieldKind::Figure},
    {MatchedVolume, "Qmatched", ReplyFieldKind::Quantity},
};

constexpr ViewFieldDef kOrderFields[] = {
    {PriceType, "PriceType"},
    {MarketPriceFlag, "MARKETPRICETYPE"},
    {Condition, "ORDCOND"},
    {OriginalVolume, "Qoriginal", ReplyFieldKind::Quantity},
    {CurrentVolume, "Qcurrent", ReplyFieldKind::Quantity},
    {MatchPrice, "MatchPrice", ReplyFieldKind::Figure},
    {State, "State"},
    {StateMessage, "StateMsg"},
    {Code, "Code"},
    {CodeMessage, "CodeMsg"},
    {Channel, "CID"},
    {Source, "Source"},
};

constexpr ViewFieldDef kFillFields[] = {
    {FillId, "OMID"}, {MatchTime, "MatchTime", ReplyFieldKind::Time}, {Amount, "Amt", ReplyFieldKind::Figure}};

// A figure of the row, 0 without a value, and whether the reply gave it.
template <class Number>
void TakeFigure(std::optional<Number> figure, Number& number, unsigned& given, unsigned bit)
{
    // A price sent as "0" is stored as 0 with its bit set, an empty one as 0 with its bit clear.
    // The bit is only ever added, so the function expects a fresh row.
    number = figure.value_or(Number{});
    if (figure)
        given |= bit;
}

// A row is made where it is kept, as a long reply has many: the take fills it in, and says whether it is kept.
void TakeCommonFields(const ReplyFieldViews& fields, StockHisRow& row)
{
    // Both takes call this first. A creation time that cannot be read becomes an empty ReplyTime
    // and does not cost the row its place.
    row.orderId = fields[OrderId];
    row.orderNo = fields[OrderNo];
    row.stockCode = TrimView(fields[StockId]);
    row.created = fields.Moment(CreateTime).value_or(ReplyTime{});
    row.tradeDate = fields.Day(TradeDate);
    row.tradeType = Parser::ParseTT(fields[Board]);
    // The day-trade flag goes before the payment type, which counts only where the flag yields no
    // order type.
    row.orderType = Parser::ParseDTFlag(fields[DayTradeFlag]).value_or(Parser::ParseOT(fields[Payment]));
    row.side = Parser::ParseBS(fields[BuySell]);
    TakeFigure(fields.Figure(Price), row.price, row.given, HistoryFigure::Price);
    TakeFigure(fields.WholeFigure(MatchedVolume), row.matchedVolume, row.given, HistoryFigure::MatchedVolume);
}

bool TakeOrder(const ReplyFieldViews& fields, StockHisOrderRow& row)
{
    TakeCommonFields(fields, row);
    // A flag of 1 makes it a market price whatever PriceType says; any other value leaves the
    // decision to PriceType.
    row.priceKind = ToInt(fields[MarketPriceFlag]) == 1 ? PriceKind::Market : Parser::ParsePT(fields[PriceType]);
    row.condition = Parser::ParseCOND(fields[Condition]);
    TakeFigure(fields.WholeFigure(OriginalVolume), row.volume, row.given, HistoryFigure::Volume);
    TakeFigure(fields.WholeFigure(CurrentVolume), row.currentVolume, row.given, HistoryFigure::CurrentVolume);
    TakeFigure(fields.Figure(MatchPrice), row.matchPrice, row.given, HistoryFigure::MatchPrice);
    row.state = Parser::GetState(fields[State]);
    row.stateMessage = fields[StateMessage];
    row.code = fields[Code];
    row.codeMessage = fields[CodeMessage];
    row.channel = fields[Channel];
    row.source = fields[Source];
    // An order is kept whatever it lacks. The result is there because ParseHistory calls both
    // takes through the same kind of pointer.
    return true;
}

bool TakeFill(const ReplyFieldViews& fields, StockHisMatchRow& row)
{
    TakeCommonFields(fields, row);
    // Unlike an order, a fill needs a stock and a valid trade date. Leaving early with a
    // half-filled row does no harm, since ParseHistory removes a refused row.
    if (row.stockCode.empty() || !Parser::IsValidDate(row.tradeDate))
        return false;
    row.fillId = fields[FillId];
    row.matched = fields.Moment(MatchTime).value_or(ReplyTime{});
    TakeFigure(fields.Figure(Amount), row.amount, row.given, HistoryFigure::Amount);
    return true;
}

// Row follows from the take function that is passed. The own fields must be numbered from
// CommonFieldCount on, as they are joined to the common ones in one table.
template <class Row>
std::optional<std::vector<Row>> ParseHistory(const CString& reply, Parser::Table ownFields,
                                             bool (*take)(const ReplyFieldViews&, Row&),
                                             const StockHistoryFilter& filter)
{
    std::vector<ViewFieldDef> table(std::begin(kCommonFields), std::end(kCommonFields));
    table.insert(table.end(), ownFields.begin(), ownFields.end());
    const CString wantedCode = SymbolCode(filter.symbol);
    // The rows of a reply are nearly always of one account, whose text is asked about once; it stays in the document.
    std::optional<std::string_view> askedAccount;
    // Only an accepted account is remembered; a refused one is asked about again on its next row.
    // Before the first acceptance there is nothing to compare with, so even an empty account text
    // is put to the filter. A filter without the function accepts every account.
    const auto isAsked = [&](std::string_view account) {
        if (askedAccount == account)
            return true;
        if (filter.isAskedAccount && !filter.isAskedAccount(account))
            return false;
        askedAccount = account;
        return true;
    };
    // The row and the fields are both needed: the account is not stored in the row, while board
    // and stock are compared as the take has read them. AllStock and an empty code each let
    // everything through.
    const auto passes = [&](const Row& row, const ReplyFieldViews& fields) {
        return isAsked(fields[AccountId]) &&
               (filter.tradeType == TradeType::AllStock || filter.tradeType == row.tradeType) &&
               (wantedCode.empty() || EqualsNoCase(SymbolCode(row.stockCode), wantedCode));
    };
    // A long reply is read in place: a row copies only the texts that it keeps.
    std::vector<Row> rows;
    const auto keep = [&](const ReplyFieldViews& fields) {
        // The take must run before the filter, which reads the row's trade type and stock code.
        // The row in question is always the last one, so refusing it is a simple pop.
        if (Row& row = rows.emplace_back(); !take(fields, row) || !passes(row, fields))
            rows.pop_back();
    };
    const bool wellFormed =
        Parser::ReadXml(reply, table, keep, [&rows](std::size_t count) { rows.reserve(count); }).has_value();
    // Rows that were kept before the reading failed are thrown away with the rest, so a caller
    // never gets part of a history.
    if (!wellFormed)
        return std::nullopt;
    return rows;
}

// The volume decides whether an emerging stock is counted in shares or in lots.
COrder MakeCommonOrder(const StockHisRow& row, std::int64_t volume)
{
    COrder order{.dealKind = COrderUtil::Convert(row.tradeType),
                 .tradeType = row.tradeType,
                 .side = row.side,
                 .orderType = row.orderType,
                 .price = row.price,
                 .volume = volume,
                 .orderId = row.orderId,
                 .orderNo = row.orderNo,
                 .matchedVolume = row.matchedVolume,
                 .orderTime = COrderUtil::ConvertTime(row.created.date, row.created.time),
                 .orderMilliseconds = row.created.milliseconds};
    // The conversion needs the deal kind, which was set from the trade type just above. The symbol
    // and the name come from the same lookup, so they belong together.
    SymbolAndName stock = COrderUtil::ConvertSymbol(Parser::GetVexaID(row.stockCode, row.tradeType), order.dealKind);
    order.symbol = std::move(stock.symbol);
    order.symbolName = std::move(stock.name);
    return order;
}

} // namespace

// A malformed reply gives no value, while a reply whose rows are all filtered out gives an empty
// list.
std::optional<std::vector<StockHisOrderRow>> ParseOrderHistory(const CString& reply, const StockHistoryFilter& filter)
{
    std::optional<std::vector<StockHisOrderRow>> rows = ParseHistory(reply, kOrderFields, TakeOrder, filter);
    if (rows) {
        // An order is known on its day by its id and its number.
        KeepOncePerKey(*rows, [](const StockHisOrderRow& order) {
            return NumberedKey(order.orderId, order.tradeDate, std::string_view(order.orderNo));
        });
    }
    return rows;
}

std::optional<std::vector<StockHisMatchRow>> ParseFillHistory(const CString& reply, const StockHistoryFilter& filter)
{
    std::optional<std::vector<StockHisMatchRow>> rows = ParseHistory(reply, kFillFields, TakeFill, filter);
    if (rows) {
        // A fill is known on its day by its order and its own number.
        KeepOncePerKey(*rows, [](const StockHisMatchRow& fill) {
            // The order id is part of the key because the same fill number under two orders stands
            // for two fills.
            return NumberedKey(fill.fillId, fill.tradeDate, std::string_view(fill.orderId));
        });
    }
    return rows;
}

COrder MakeHistoryOrder(const StockHisOrderRow& row)
{
    // The order carries its original volume; what is left and what was cancelled are given apart.
    COrder order = MakeCommonOrder(row, row.volume);
    order.priceKind = row.priceKind;
    order.condition = row.condition;
    order.currentVolume = row.currentVolume;
    // An original volume of 5000 with 3000 current gives 2000 cancelled. The subtraction stops at
    // the limits of the type instead of overflowing.
    order.cancelledVolume = SaturatingSubtract(row.volume, row.currentVolume);
    order.matchPrice = row.matchPrice;
    order.tradeDate = COrderUtil::ConvertTime(row.tradeDate);
    order.state = row.state;
    order.statusText = row.stateMessage;
    order.errorCode = row.code;
    order.errorMessage = row.codeMessage;
    order.sourceCode = row.channel;
    order.sourceName = row.source;
    return order;
}

// Here the volume is that of the fill, so volume and matchedVolume are the same number.
COrder MakeHistoryOrder(const StockHisMatchRow& row)
{
    // The server's amount for spot gold is a tenth of what is paid.
    constexpr double kGoldAmountFactor = 10;

    COrder order = MakeCommonOrder(row, row.matchedVolume);
    order.fillId = row.fillId;
    // The reply gives the match as a time without a date, so the day is taken from the trade date.
    order.matchTime = COrderUtil::ConvertTime(row.tradeDate, row.matched.time);
    order.matchMilliseconds = row.matched.milliseconds;
    order.amount = row.amount;
    // The symbol has to be in place before this test, which MakeCommonOrder has seen to. An amount
    // of 1234 in the row becomes 12340 in the order, and the row itself keeps the server's figure.
    if (row.tradeType == TradeType::Emerging && order.IsEmgGoldSymbol())
        order.amount *= kGoldAmountFactor;
    return order;
}
