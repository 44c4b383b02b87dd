/*
 * Makes the requests for an order's history and reads the replies into lines, one for each step. A
 * request names the order by its id or number together with its date, and there is none for an
 * order that has neither. A reply is parsed with a table of field names, one for stocks and one
 * for futures and options. ReadSteps then hands the order's row and each step's row to a reader as
 * a pair, because some values come from the order and others from the step.
 */
#include "framework/detail/HistorySteps.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/TradeViewParser.h"

namespace {

using Parser = CTradeViewParser;

// An order's row and its steps' rows name their fields alike, so one table reads both.
enum Field
{
    Action,
    CreateTime,
    TradeDate,
    MatchTime,
    Board,
    BuySell,
    Symbol,
    Price,
    CurrentVolume,
    CancelledVolume,
    MatchedVolume,
    // Stocks
    OriginalVolume,
    Type,
    PriceType,
    MarketPrice,
    DayTrade,
    Code,
    CodeMessage,
    // Futures and options
    ContractName,
    MatchPrice,
    BuySell2,
    Symbol2,
    ContractName2,
    MatchPrice2,
    MatchedVolume2
};

constexpr ViewFieldDef kStockFields[] = {
    {Action, "Action"},
    {CreateTime, "CreateTime", ReplyFieldKind::DateTime},
    {TradeDate, "TDate", ReplyFieldKind::Date},
    {MatchTime, "MatchTime", ReplyFieldKind::Time},
    {Board, "TT"},
    {BuySell, "BS"},
    {Symbol, "StockID"},
    {Price, "Price", ReplyFieldKind::Figure},
    {CurrentVolume, "Qcurrent", ReplyFieldKind::Quantity},
    {CancelledVolume, "Qcancel", ReplyFieldKind::Quantity},
    {MatchedVolume, "Qmatched", ReplyFieldKind::Quantity},
    {OriginalVolume, "Qoriginal", ReplyFieldKind::Quantity},
    {Type, "OT"},
    {PriceType, "PriceType"},
    {MarketPrice, "MARKETPRICETYPE"},
    {DayTrade, "DAYTRD"},
    {Code, "Code"},
    {CodeMessage, "CodeMsg"},
};

// Unlike the stock table, this one has separate fields for the match price, so a fill's price is
// not read from Price. The fields ending in 2 describe the second leg.
constexpr ViewFieldDef kFutOptFields[] = {
    {Action, "Action"},
    {CreateTime, "CreateTime", ReplyFieldKind::DateTime},
    {TradeDate, "TDate", ReplyFieldKind::Date},
    {MatchTime, "MatchTime", ReplyFieldKind::Time},
    {Board, "ProductType"},
    {BuySell, "BS"},
    {Symbol, "CommID"},
    {Price, "Price", ReplyFieldKind::Figure},
    {CurrentVolume, "Qcurrent", ReplyFieldKind::Quantity},
    {CancelledVolume, "Qcancel", ReplyFieldKind::Quantity},
    {MatchedVolume, "QtyMatch", ReplyFieldKind::Quantity},
    {ContractName, "CommName"},
    {MatchPrice, "PriceMatch", ReplyFieldKind::Figure},
    {BuySell2, "BS2"},
    {Symbol2, "CommID2"},
    {ContractName2, "CommName2"},
    {MatchPrice2, "PriceMatch2", ReplyFieldKind::Figure},
    {MatchedVolume2, "QtyMatch2", ReplyFieldKind::Quantity},
};

// Tells the server which of an order's references is meant.
enum class Reference
{
    // These numbers are written into the request by NameOrder, so they are part of what the server
    // reads and cannot be renumbered.
    OrderId = 0,
    OrderNo = 1
};

constexpr int kNoRowLimit = -1;

std::optional<CString> NameOrder(const COrder& order, Reference preferred)
{
    // An order with neither reference cannot be named, and both request makers pass this on as no
    // request.
    if (order.orderId.empty() && order.orderNo.empty())
        return std::nullopt;
    // The preference gives way when the preferred reference is empty: an order without an id goes
    // by number even if the id was asked for, and one without a number goes by id. An order with
    // id "X7" that goes by id gives "0,X7-" and then its date number.
    const bool byNumber = order.orderId.empty() || (preferred == Reference::OrderNo && !order.orderNo.empty());
    return Format("%d,%s-%d", byNumber ? Reference::OrderNo : Reference::OrderId,
                  byNumber ? order.orderNo : order.orderId, order.orderTime.GetDateNumber());
}

// Odd, but what the server expects: a step's own text counts only when it is "-".
const CString& Inherited(const ReplyRow& order, const ReplyRow& step, Field field)
{
    return step[field] == "-" ? step[field] : order[field];
}

StepAction ReadAction(const ReplyRow& step)
{
    // The code is cast unchecked, so one outside the enum is carried along as it is and ends up
    // with an empty action text.
    return static_cast<StepAction>(ToInt(step[Action]));
}

// Fills are left out because their Price field holds the match price, and reductions and
// cancellations because they show no price ordered.
bool CarriesOrderPrice(StepAction action)
{
    using enum StepAction;
    return action == Order || action == Reprice || action == OrderFailed || action == OrderAccepted ||
           action == OrderPartlyAccepted || action == Repriced || action == RepriceFailed;
}

ReplyTime ReadTime(const ReplyRow& step)
{
    // Steps other than fills have date and time in one field. If it cannot be read, the line gets
    // an unset time and is kept all the same.
    if (ReadAction(step) != StepAction::Fill)
        return ReadReplyDateAndTime(step[CreateTime]).value_or(ReplyTime{});
    ReplyTime time = ReadReplyTime(step[MatchTime]).value_or(ReplyTime{});
    // MatchTime gives just the time of day, so the date of a fill is put in afterwards from its
    // own field.
    time.date = ReadReplyDate(step[TradeDate]);
    return time;
}

StockHisDetailLine ReadStockStep(const ReplyRow& order, const ReplyRow& step)
{
    const StepAction action = ReadAction(step);
    const bool fill = action == StepAction::Fill;
    const ReplyTime time = ReadTime(step);
    const TradeType tradeType = Parser::ParseTT(Inherited(order, step, Board));
    // One Price field serves two purposes: for a fill it becomes the match price and the price
    // ordered is 0; for the actions in CarriesOrderPrice it is the price ordered. The market flag
    // is read from the step but ignored for a fill, which takes the order's price kind. The
    // day-trade flag goes before the order type, which counts only when the flag gives nothing.
    StockHisDetailLine line{.action = action,
                            .date = time.date,
                            .time = time.time,
                            .milliseconds = time.milliseconds,
                            .side = Parser::ParseBS(Inherited(order, step, BuySell)),
                            .tradeType = tradeType,
                            .priceKind = !fill && ToInt(step[MarketPrice]) == 1 ? PriceKind::Market
                                                                                : Parser::ParsePT(order[PriceType]),
                            .orderType = Parser::ParseDTFlag(step[DayTrade]).value_or(Parser::ParseOT(step[Type])),
                            .symbol = Parser::GetVexaID(Inherited(order, step, Symbol), tradeType),
                            .price = CarriesOrderPrice(action) ? ToDouble(step[Price]) : 0,
                            .currentVolume = ToInt64(step[CurrentVolume]),
                            .cancelledVolume = ToInt64(step[CancelledVolume]),
                            .matchedVolume = ToInt64(step[MatchedVolume]),
                            .matchPrice = fill ? ToDouble(step[Price]) : 0,
                            .code = step[Code],
                            .message = step[CodeMessage]};

    // What the exchange did not take of a new order counts as cancelled, where the reply gives both volumes that it
    // is made of.
    if (action == StepAction::Order && line.cancelledVolume == 0) {
        const std::optional<std::int64_t> original = ToWholeFigure(order[OriginalVolume]);
        // The step's text is tested again because line.currentVolume is a plain number and cannot
        // tell a missing figure from a real one.
        if (original && ToWholeFigure(step[CurrentVolume])) {
            // With 10 ordered originally and 7 current, 3 count as cancelled and the current
            // volume becomes 10. The subtraction has to come first, or it would take 10 from 10.
            line.cancelledVolume = SaturatingSubtract(*original, line.currentVolume);
            line.currentVolume = *original;
        }
    }
    return line;
}

TFXHisDetailLine ReadFutOptStep(const ReplyRow& order, const ReplyRow& step)
{
    const StepAction action = ReadAction(step);
    const ReplyTime time = ReadTime(step);
    const TradeType tradeType = Parser::ParseTFXTT(Inherited(order, step, Board));
    // Reads either leg by the fields passed in. The contract name comes from the order alone, side
    // and symbol go through Inherited, and the figures are the step's own. The match price is read
    // for fills and is 0 otherwise.
    const auto leg = [&](Field side, Field symbol, Field name, Field price, Field volume) {
        return TFXHisDetailLine::Leg{.side = Parser::ParseBS(Inherited(order, step, side)),
                                     .symbol = Parser::GetVexaID(Inherited(order, step, symbol), tradeType),
                                     .contractName = order[name],
                                     .matchPrice = action == StepAction::Fill ? ToDouble(step[price]) : 0,
                                     .matchedVolume = ToInt64(step[volume])};
    };
    // The price is the order's for each step, whatever the action; the row decides later whether
    // to show it. The second leg is filled in for single-leg orders too, and the row leaves it out
    // by the trade type.
    return {.action = action,
            .date = time.date,
            .time = time.time,
            .tradeType = tradeType,
            .price = ToDouble(order[Price]),
            .currentVolume = ToInt64(step[CurrentVolume]),
            .cancelledVolume = ToInt64(step[CancelledVolume]),
            .first = leg(BuySell, Symbol, ContractName, MatchPrice, MatchedVolume),
            .second = leg(BuySell2, Symbol2, ContractName2, MatchPrice2, MatchedVolume2)};
}

template <class Line>
std::vector<Line> ReadSteps(const CString& reply, Parser::Table fields, Line (*read)(const ReplyRow&, const ReplyRow&))
{
    // Unless every order has its steps, there is no telling whose the first ones are.
    const std::optional<ReplyWithDetails> orders = Parser::ParseXmlWithDetails(reply, fields);
    // Rows and details are paired by position, so their counts must agree before the first of each
    // may be taken as belonging together.
    if (!orders || orders->rows.empty() || orders->details.size() != orders->rows.size())
        return {};
    std::vector<Line> lines;
    // Reads the steps of the first order alone. The rows come out of value_or by value and so last
    // for the whole loop, and details that cannot be parsed give no lines.
    for (const ReplyRow& step : Parser::ParseDetailXml(orders->details.front(), fields).value_or(ReplyRows{}))
        lines.push_back(read(orders->rows.front(), step));
    return lines;
}

} // namespace

std::optional<ITSParam> MakeStockHisParams(const COrder& order)
{
    // A failed order may carry a number that the exchange never knew.
    const auto name = NameOrder(order, order.state == OrderState::Failed ? Reference::OrderId : Reference::OrderNo);
    // The same day number goes into both date parameters and into the name that NameOrder builds.
    const int date = order.orderTime.GetDateNumber();
    constexpr const char* kWithSteps = "1";
    return name ? std::optional(ITSParam{"x", date, date, kWithSteps, *name, kNoRowLimit}) : std::nullopt;
}

std::optional<ITSParam> MakeFutOptHisParams(const COrder& order)
{
    // Prefers the order number in every state, where the stock request turns to the id for a
    // failed order.
    const std::optional<CString> name = NameOrder(order, Reference::OrderNo);
    const int date = order.orderTime.GetDateNumber();
    return name ? std::optional(ITSParam{date, date, "", *name, kNoRowLimit}) : std::nullopt;
}

std::vector<StockHisDetailLine> BuildStockHisEntries(const CString& reply)
{
    // The field table and the reader belong together: the reader looks up the fields that this
    // table fills. An empty result can mean an unreadable reply as well as an order without steps.
    return ReadSteps(reply, kStockFields, ReadStockStep);
}

std::vector<TFXHisDetailLine> BuildFutOptHisEntries(const CString& reply)
{
    return ReadSteps(reply, kFutOptFields, ReadFutOptStep);
}
