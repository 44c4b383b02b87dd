/*
 * Reads the XML replies of the fill and order history queries into typed rows, then turns those
 * rows into COrder objects, totals and contract texts. Both parsers run through ReadHistory, each
 * with its own field table, a lambda that fills or refuses a row, and a key that drops repeats.
 * TakenDayAndKind applies the day check and the product filter for both. Figures that the reply
 * lacks stay empty in the rows, so that TotalFilled and CancelledOf can tell them from 0; they
 * become 0 when MakeHistoryOrder builds an order through CommonOrder.
 */
#include "views/futopt/FutOptHistory.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/ReplyReading.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"

#include <functional>
#include <string_view>

namespace {

using Parser = CTradeViewParser;

namespace MatchField {
// Positions by which a parsed row is read. They sit in a namespace because the order fields below
// reuse many of the names; each parser lambda opens just the one it needs, as opening both would
// make names such as TDate ambiguous.
enum
{
    TDate,
    OMID,
    OID,
    OrderNo,
    ProductType,
    Offset,
    CommID,
    BS,
    CommName,
    CommLongName,
    PriceMatch,
    QtyMatch,
    CommID2,
    BS2,
    CommName2,
    CommLongName2,
    PriceMatch2,
    QtyMatch2,
    CreateTime,
    MatchTime,
    Source,
    Currency
};
} // namespace MatchField

// Pairs each position with its name in the reply and the kind of value expected there. Entries
// stand in the order of the enum, so a new field belongs at the same place in both. Fields without
// a kind are read as text.
constexpr ViewFieldDef kMatchFields[] = {
    {MatchField::TDate, "TDate", ReplyFieldKind::Date},
    {MatchField::OMID, "OMID"},
    {MatchField::OID, "OID"},
    {MatchField::OrderNo, "OrderNo"},
    {MatchField::ProductType, "ProductType"},
    {MatchField::Offset, "Offset"},
    {MatchField::CommID, "CommID"},
    {MatchField::BS, "BS"},
    {MatchField::CommName, "CommName"},
    {MatchField::CommLongName, "CommLongName"},
    {MatchField::PriceMatch, "PriceMatch", ReplyFieldKind::Figure},
    {MatchField::QtyMatch, "QtyMatch", ReplyFieldKind::Quantity},
    {MatchField::CommID2, "CommID2"},
    {MatchField::BS2, "BS2"},
    {MatchField::CommName2, "CommName2"},
    {MatchField::CommLongName2, "CommLongName2"},
    {MatchField::PriceMatch2, "PriceMatch2", ReplyFieldKind::Figure},
    {MatchField::QtyMatch2, "QtyMatch2", ReplyFieldKind::Quantity},
    {MatchField::CreateTime, "CreateTime", ReplyFieldKind::DateTime},
    {MatchField::MatchTime, "MatchTime", ReplyFieldKind::Time},
    {MatchField::Source, "Source"},
    {MatchField::Currency, "Currency"},
};

namespace OrderField {
enum
{
    TDate,
    OID,
    OrderNo,
    ProductType,
    Cond,
    Offset,
    CommID,
    CommName,
    CommLongName,
    BS,
    CommID2,
    CommName2,
    CommLongName2,
    BS2,
    PriceType,
    Price,
    CreateTime,
    Currency,
    Qoriginal,
    Qcurrent,
    Qmatched,
    Code,
    CodeMsg,
    Source,
    State,
    StateMsg,
    CID,
    AvgPrice
};
} // namespace OrderField

// Kept in step with OrderField in the same way. Price and AvgPrice are figures that may be
// fractional, while the three Q fields are quantities, read later with WholeFigure.
constexpr ViewFieldDef kOrderFields[] = {
    {OrderField::TDate, "TDate", ReplyFieldKind::Date},
    {OrderField::OID, "OID"},
    {OrderField::OrderNo, "OrderNo"},
    {OrderField::ProductType, "ProductType"},
    {OrderField::Cond, "Cond"},
    {OrderField::Offset, "Offset"},
    {OrderField::CommID, "CommID"},
    {OrderField::CommName, "CommName"},
    {OrderField::CommLongName, "CommLongName"},
    {OrderField::BS, "BS"},
    {OrderField::CommID2, "CommID2"},
    {OrderField::CommName2, "CommName2"},
    {OrderField::CommLongName2, "CommLongName2"},
    {OrderField::BS2, "BS2"},
    {OrderField::PriceType, "PriceType"},
    {OrderField::Price, "Price", ReplyFieldKind::Figure},
    {OrderField::CreateTime, "CreateTime", ReplyFieldKind::DateTime},
    {OrderField::Currency, "Currency"},
    {OrderField::Qoriginal, "Qoriginal", ReplyFieldKind::Quantity},
    {OrderField::Qcurrent, "Qcurrent", ReplyFieldKind::Quantity},
    {OrderField::Qmatched, "Qmatched", ReplyFieldKind::Quantity},
    {OrderField::Code, "Code"},
    {OrderField::CodeMsg, "CodeMsg"},
    {OrderField::Source, "Source"},
    {OrderField::State, "State"},
    {OrderField::StateMsg, "StateMsg"},
    {OrderField::CID, "CID"},
    {OrderField::AvgPrice, "AvgPrice", ReplyFieldKind::Figure},
};

// Builds the parts that fills and orders share. Price and quantity stay empty here; the caller
// sets those that its reply has. An absent second leg has an empty code and so gets an empty
// symbol, without a call to GetVexaID.
HistoryLeg LegOf(std::string_view code, std::string_view side, std::string_view name, std::string_view longName,
                 TradeType kind)
{
    return {.symbol = code.empty() ? CString() : Parser::GetVexaID(CString(code), kind),
            .name = CString(name),
            .longName = CString(longName),
            .side = Parser::ParseBS(side)};
}

// The rows of a long reply are read in place, each field once: its check gave its figure, day or moment, and a row
// copies only the texts that it keeps. `take` fills the row and says whether it is kept; of the rows of one key, the
// first is kept.
template <class Row, class KeyOf>
std::optional<std::vector<Row>> ReadHistory(const CString& reply, Parser::Table table,
                                            const std::function<bool(const ReplyFieldViews&, Row&)>& take, KeyOf keyOf)
{
    // Rows gather here while the reply is being read, and are handed out only if the whole of it
    // can be read.
    std::vector<Row> rows;
    const auto keep = [&](const ReplyFieldViews& fields) {
        // The row is filled in its final place, which saves a move. A refused row may be half
        // filled, so it is taken off again before the next one is added.
        if (Row& row = rows.emplace_back(); !take(fields, row))
            rows.pop_back();
    };
    // The second callback gets the row count and reserves room for it, so that the vector need not
    // grow step by step. A failed read discards the rows gathered so far and gives nothing, which
    // differs from an empty list: that is a good reply without matching rows.
    if (!Parser::ReadXml(reply, table, keep, [&rows](std::size_t count) { rows.reserve(count); }))
        return std::nullopt;
    // Runs once the rows are complete, because the key is made from filled fields.
    KeepOncePerKey(rows, keyOf);
    return rows;
}

COrder CommonOrder(TradeType kind, int tradeDate, const HistoryLeg& leg, const HistoryLeg& leg2)
{
    // dealKind is set first because the symbol conversions below depend on it. A leg without a
    // price shows as 0, since COrder has no empty price here.
    COrder order{
        .dealKind = COrderUtil::Convert(kind), .tradeType = kind, .side = leg.side, .price = leg.price.value_or(0)};
    // Only the symbol is moved out of the result, so its name can still be read on the next lines.
    // A name from the conversion goes before the one in the reply.
    SymbolAndName first = COrderUtil::ConvertSymbol(leg.symbol, order.dealKind);
    order.symbol = std::move(first.symbol);
    order.symbolName = first.name.empty() ? leg.name : first.name;
    order.longName = leg.longName;
    // For single-leg kinds the second leg's fields keep their defaults, even if the reply holds
    // something in them.
    if (HasSecondLeg(kind)) {
        SymbolAndName second = COrderUtil::ConvertSymbol(leg2.symbol, order.dealKind);
        order.symbol2 = std::move(second.symbol);
        order.symbolName2 = second.name.empty() ? leg2.name : second.name;
        order.longName2 = leg2.longName;
        order.side2 = leg2.side;
    }
    order.tradeDate = COrderUtil::ConvertTime(tradeDate);
    order.priceDecimals = 4;
    return order;
}

} // namespace

bool PassesProductFilter(TradeType filter, TradeType kind)
{
    // Anything other than Futures or Option as the filter passes every kind. A filter of
    // FuturesSpread, for example, does not narrow the list to spreads.
    switch (filter) {
    case TradeType::Futures:
        return kind == TradeType::Futures || kind == TradeType::FuturesSpread || kind == TradeType::AfterHoursFutures;
    case TradeType::Option:
        return kind == TradeType::Option || kind == TradeType::OptionCombo || kind == TradeType::AfterHoursOption;
    default:
        return true;
    }
}

namespace {

struct DayAndKind
{
    int tradeDate;
    TradeType kind;
};

// The trade day and the product kind of a history row that the filter takes; nothing for a row without a sound day.
std::optional<DayAndKind> TakenDayAndKind(const ReplyFieldViews& row, std::size_t day, std::size_t kind,
                                          TradeType filter)
{
    // The day is tested before the kind is parsed, so a row without a valid day is refused
    // whatever the filter says.
    const int tradeDate = row.Day(day);
    if (!Parser::IsValidDate(tradeDate))
        return std::nullopt;
    const TradeType productKind = Parser::ParseTFXTT(row[kind]);
    if (!PassesProductFilter(filter, productKind))
        return std::nullopt;
    return DayAndKind{tradeDate, productKind};
}

} // namespace

std::optional<std::vector<FutOptHisMatchRow>> ParseFutOptFillHistory(const CString& reply, TradeType filter)
{
    return ReadHistory<FutOptHisMatchRow>(
        reply, kMatchFields,
        [filter](const ReplyFieldViews& row, FutOptHisMatchRow& fill) {
            using namespace MatchField;
            // The lambda returns before writing to the row if the day, the product kind, the
            // contract code or the contract name rules it out. Orders are held to the first two
            // alone.
            const std::optional<DayAndKind> taken = TakenDayAndKind(row, TDate, ProductType, filter);
            if (!taken || row[CommID].empty() || row[CommName].empty())
                return false;
            const auto [tradeDate, kind] = *taken;
            fill.tradeDate = tradeDate;
            fill.fillId = row[OMID];
            fill.orderId = row[OID];
            fill.orderNo = row[OrderNo];
            fill.kind = kind;
            fill.offset = Parser::ParseOFFSET(row[Offset]);
            // LegOf returns a whole new leg, so price and quantity have to be set after it; set
            // before, they would be overwritten.
            fill.leg = LegOf(row[CommID], row[BS], row[CommName], row[CommLongName], kind);
            fill.leg.price = row.Figure(PriceMatch);
            fill.leg.quantity = row.WholeFigure(QtyMatch);
            // Filled for single-leg fills too; readers go by HasSecondLeg(kind) and not by whether
            // leg2 is empty.
            fill.leg2 = LegOf(row[CommID2], row[BS2], row[CommName2], row[CommLongName2], kind);
            fill.leg2.price = row.Figure(PriceMatch2);
            fill.leg2.quantity = row.WholeFigure(QtyMatch2);
            // A fill without a time is still kept, with the time of an empty ReplyTime.
            fill.matchTime = row.Moment(MatchTime).value_or(ReplyTime{}).time;
            fill.source = row[Source];
            fill.currency = row[Currency];
            return true;
        },
        // A fill is known on its day by its order and its own number.
        [](const FutOptHisMatchRow& fill) {
            // All three parts are needed: two rows with the same fill id but different orders or
            // days are both kept.
            return NumberedKey(fill.fillId, fill.tradeDate, std::string_view(fill.orderId));
        });
}

std::optional<std::vector<FutOptHisOrderRow>> ParseFutOptOrderHistory(const CString& reply, TradeType filter)
{
    return ReadHistory<FutOptHisOrderRow>(
        reply, kOrderFields,
        [filter](const ReplyFieldViews& row, FutOptHisOrderRow& order) {
            using namespace OrderField;
            const std::optional<DayAndKind> taken = TakenDayAndKind(row, TDate, ProductType, filter);
            if (!taken)
                return false;
            const auto [tradeDate, kind] = *taken;
            order.tradeDate = tradeDate;
            order.orderId = row[OID];
            order.orderNo = row[OrderNo];
            order.kind = kind;
            order.condition = Parser::ParseCOND(row[Cond]);
            order.offset = Parser::ParseOFFSET(row[Offset]);
            order.leg = LegOf(row[CommID], row[BS], row[CommName], row[CommLongName], kind);
            // An order has one price, stored with the first leg; leg2.price stays empty.
            order.leg.price = row.Figure(Price);
            order.leg2 = LegOf(row[CommID2], row[BS2], row[CommName2], row[CommLongName2], kind);
            order.priceKind = Parser::ParsePT(row[PriceType]);
            // The second of the creation is kept, not its milliseconds.
            const ReplyTime created = row.Moment(CreateTime).value_or(ReplyTime{});
            order.createDate = created.date;
            order.createTime = created.time;
            order.currency = row[Currency];
            // These three remain empty when the reply leaves them out, which CancelledOf relies on
            // to tell an unknown quantity from 0.
            order.ordered = row.WholeFigure(Qoriginal);
            order.current = row.WholeFigure(Qcurrent);
            order.matched = row.WholeFigure(Qmatched);
            order.code = row[Code];
            order.codeMessage = row[CodeMsg];
            order.source = row[Source];
            // State is read twice: here as accepted or not, and below as a number that keeps the
            // finer distinction.
            order.accepted = Parser::GetState(row[State]) == OrderState::Accepted;
            order.stateMessage = row[StateMsg];
            // Keeps the first character. On an empty text, substr(0, 1) gives an empty result and
            // does not throw.
            order.channel = row[CID].substr(0, 1);
            order.averagePrice = row.Figure(AvgPrice);
            order.stateNumber = Parser::GetStateCode(row[State]);
            return true;
        },
        // An order is known on its day by its id and its number.
        [](const FutOptHisOrderRow& order) {
            return NumberedKey(order.orderId, order.tradeDate, std::string_view(order.orderNo));
        });
}

std::optional<std::int64_t> TotalFilled(std::span<const FutOptHisMatchRow> fills)
{
    FigureSum total;
    for (const FutOptHisMatchRow& fill : fills) {
        // An empty quantity is passed on as it is, so that the sum can tell it from 0. A two-leg
        // fill of 3 and 3 counts as 6.
        total.Add(fill.leg.quantity);
        if (HasSecondLeg(fill.kind))
            total.Add(fill.leg2.quantity);
    }
    if (const std::optional<double> sum = total.Value())
        return static_cast<std::int64_t>(*sum);
    return std::nullopt;
}

COrder MakeHistoryOrder(const FutOptHisMatchRow& row)
{
    COrder order = CommonOrder(row.kind, row.tradeDate, row.leg, row.leg2);
    // The quantity of the first leg stands for the fill, also when there are two legs. Being a
    // fill, its volume and matched volume are equal.
    order.volume = row.leg.quantity.value_or(0);
    order.matchedVolume = row.leg.quantity.value_or(0);
    order.matchTime = COrderUtil::ConvertTime(row.tradeDate, row.matchTime);
    order.orderNo = row.orderNo;
    order.orderId = row.orderId;
    order.fillId = row.fillId;
    order.currency = row.currency;
    order.offset = row.offset;
    order.sourceName = row.source;
    return order;
}

std::optional<std::int64_t> CancelledOf(const FutOptHisOrderRow& row)
{
    // Both figures are needed: with 5 ordered and 2 current, 3 were cancelled, but with either one
    // missing a difference would be made up.
    if (!row.ordered || !row.current)
        return std::nullopt;
    return *row.ordered - *row.current;
}

COrder MakeHistoryOrder(const FutOptHisOrderRow& row)
{
    COrder order = CommonOrder(row.kind, row.tradeDate, row.leg, row.leg2);
    order.priceKind = row.priceKind;
    order.offset = row.offset;
    order.condition = row.condition;
    order.orderTime = COrderUtil::ConvertTime(row.createDate, row.createTime);
    // From here on an unknown quantity looks like 0 in the order. Code that must tell the two
    // apart has to read the row instead.
    order.volume = row.ordered.value_or(0);
    order.currentVolume = row.current.value_or(0);
    order.orderNo = row.orderNo;
    order.orderId = row.orderId;
    order.matchedVolume = row.matched.value_or(0);
    order.cancelledVolume = CancelledOf(row).value_or(0);
    order.sourceName = row.source;
    order.sourceCode = row.channel;
    // Every state other than accepted becomes Failed; stateCode and statusText still carry what
    // the server said.
    order.state = row.accepted ? OrderState::Accepted : OrderState::Failed;
    order.stateCode = row.stateNumber;
    order.statusText = row.stateMessage;
    order.errorMessage = row.codeMessage;
    order.errorCode = row.code;
    // The average price of the order's fills serves as its match price, 0 when the reply gives
    // none.
    order.matchPrice = row.averagePrice.value_or(0);
    order.currency = row.currency;
    return order;
}

CString ContractText(const HistoryLeg& leg, const HistoryLeg& first, DealKind kind)
{
    // The name is looked for in three places: the converted contract, the leg's own text, then the
    // first leg's.
    const SymbolAndName contract = COrderUtil::ConvertSymbol(leg.symbol, kind);
    // A second leg without a name of its own is named like the first.
    const CString name = !contract.name.empty() ? contract.name : !leg.name.empty() ? leg.name : first.name;
    // Without a name the bare symbol is returned, so the cell does not show an empty name before
    // the brackets.
    if (name.empty())
        return leg.symbol;
    return Format("%s(%s)", name, SymbolCode(contract.symbol));
}
