// The futures account's orders and fills of earlier days.
#include "platform/base/Numbers.h"
#include "simulator/FuturesPast.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

namespace {

enum Param
{
    FromParam = 0,
    ToParam = 1,
    OrderReferenceParam = 3 // of the orders
};

// What the server calls a step.
enum class Action
{
    Accepted = 11,
    Cancelled = 31,
    Fill = 5
};

// The order ids of the futures account are the order number's digits after this.
constexpr const char* kOrderIdPrefix = "880";
// How the orders were sent: 5 is the web.
constexpr int kSourceCode = 5;
constexpr const char* kFilled = "完全成交";
constexpr const char* kRestCancelled = "部分成交，餘量已刪";

// An empty date leaves that end open.
bool InRange(const ServiceCall& call, int tradeDate)
{
    const CString from = call.Param(FromParam);
    const CString to = call.Param(ToParam);
    return (from.empty() || tradeDate >= ToInt(from)) && (to.empty() || tradeDate <= ToInt(to));
}

// The trade day, which for a fill of the session after the close is the next one.
int TradeDateOf(const FuturesFill& fill)
{
    return SampleTradeDay(TradeDaysBackOf(fill)).GetDateNumber();
}

// The day on the calendar that the order was entered.
int CalendarDateOf(const FuturesFill& fill)
{
    return SampleTradeDay(fill.daysBack).GetDateNumber();
}

const char* SideText(KXP_BSType side)
{
    return side == KXP_BSType::Buy ? "B" : "S";
}

CString NameOf(const ServiceCall& call, const char* symbol)
{
    const std::optional<SymbolInfo> info = call.feed.FindSymbol(symbol);
    return info ? info->name : SymbolCode(symbol);
}

bool IsTwoLegged(const FuturesFill& fill)
{
    return *fill.symbol2 != '\0';
}

// A two-leg order is priced as its bought leg less its sold one.
double OrderPriceOf(const FuturesFill& fill)
{
    if (!IsTwoLegged(fill))
        return fill.price;
    return fill.side == KXP_BSType::Buy ? fill.price - fill.price2 : fill.price2 - fill.price;
}

CString CreateTimeOf(const FuturesFill& fill)
{
    return Format("%d %06d", CalendarDateOf(fill), fill.orderTime);
}

// What the order and fill rows both say of an order, and of its second leg.
ReplyFields DescribeOrder(const ServiceCall& call, const FuturesFill& fill)
{
    ReplyFields fields = {{"TDate", TradeDateOf(fill)},
                          {"OID", CString(kOrderIdPrefix) + CString(fill.orderNo + 1)},
                          {"OrderNo", fill.orderNo},
                          {"ProductType", fill.kind},
                          {"Offset", fill.offset},
                          {"CommID", SymbolCode(fill.symbol)},
                          {"CommName", NameOf(call, fill.symbol)},
                          {"BS", SideText(fill.side)},
                          {"CreateTime", CreateTimeOf(fill)},
                          {"Source", fill.source},
                          {"Currency", CurrencyOf(call, fill.symbol)}};
    if (IsTwoLegged(fill)) {
        fields.insert(fields.end(), {{"CommID2", SymbolCode(fill.symbol2)},
                                     {"CommName2", NameOf(call, fill.symbol2)},
                                     {"BS2", SideText(fill.side2)}});
    }
    return fields;
}

ReplyFields MatchFields(const FuturesFill& fill)
{
    ReplyFields fields = {{"PriceMatch", fill.price}, {"QtyMatch", fill.quantity}};
    if (IsTwoLegged(fill))
        fields.insert(fields.end(), {{"PriceMatch2", fill.price2}, {"QtyMatch2", fill.quantity}});
    return fields;
}

// The newest day first, and a day's fills in the order in which they were made. Those of today's trade day, last
// night's among them, are listed with today's orders.
std::vector<const FuturesFill*> FillsInRange(const ServiceCall& call)
{
    std::vector<const FuturesFill*> fills;
    for (const FuturesFill& fill : PastFuturesFills()) {
        if (TradeDaysBackOf(fill) > 0 && InRange(call, TradeDateOf(fill)))
            fills.push_back(&fill);
    }
    std::ranges::stable_sort(fills, {}, &FuturesFill::daysBack);
    return fills;
}

TSReply AnswerFills(const ServiceCall& call)
{
    if (call.AccountId() != Customer::kFuturesAccount)
        return {WriteResult(WriteRows({}))};
    std::vector<ReplyFields> rows;
    for (const FuturesFill* fill : FillsInRange(call)) {
        ReplyFields fields = DescribeOrder(call, *fill);
        const ReplyFields match = MatchFields(*fill);
        fields.insert(fields.end(), match.begin(), match.end());
        fields.insert(fields.end(),
                      {{"OMID", Format("M%s-1", fill->orderNo + 1)}, {"MatchTime", Format("%06d", fill->matchTime)}});
        rows.push_back(std::move(fields));
    }
    return {WriteResult(WriteRows(rows))};
}

CString ReferenceOf(const FuturesFill& fill)
{
    return Format("1,%s-%d", fill.orderNo, TradeDateOf(fill));
}

// The order was accepted, lost what was cancelled of it, and filled the rest.
CString WriteSteps(const FuturesFill& fill)
{
    const int ordered = fill.quantity + fill.cancelled;
    CString rows = WriteRow({{"Action", Action::Accepted}, {"CreateTime", CreateTimeOf(fill)}, {"Qcurrent", ordered}});
    if (fill.cancelled > 0) {
        rows += WriteRow({{"Action", Action::Cancelled},
                          {"CreateTime", Format("%d %06d", CalendarDateOf(fill), fill.cancelTime)},
                          {"Qcurrent", fill.quantity},
                          {"Qcancel", fill.cancelled}});
    }
    ReplyFields match = {{"Action", Action::Fill},
                         {"TDate", TradeDateOf(fill)},
                         {"MatchTime", Format("%06d", fill.matchTime)},
                         {"Qcurrent", fill.quantity}};
    const ReplyFields matched = MatchFields(fill);
    match.insert(match.end(), matched.begin(), matched.end());
    return "<Detail>" + rows + WriteRow(match) + "</Detail>";
}

// With a reference, only that order, together with its steps.
TSReply AnswerOrders(const ServiceCall& call)
{
    if (call.AccountId() != Customer::kFuturesAccount)
        return {WriteResult(WriteRows({}))};
    const CString reference = call.Param(OrderReferenceParam);
    CString rows;
    for (const FuturesFill* fill : FillsInRange(call)) {
        if (!reference.empty() && reference != ReferenceOf(*fill))
            continue;
        ReplyFields fields = DescribeOrder(call, *fill);
        const double price = OrderPriceOf(*fill);
        fields.insert(
            fields.end(),
            {{"Ref", ReferenceOf(*fill)},
             {"Cond", "R"},
             {"PriceType", PriceKind::Limit},
             {"Price", price},
             {"AvgPrice", price},
             {"Qoriginal", fill->quantity + fill->cancelled},
             {"Qcurrent", fill->quantity},
             {"Qmatched", fill->quantity},
             {"State", 1},
             {"StateMsg", fill->cancelled > 0 && fill->cancelTime > fill->matchTime ? kRestCancelled : kFilled},
             {"CID", kSourceCode}});
        rows += WriteRow(fields, reference.empty() ? CString() : WriteSteps(*fill));
    }
    return {WriteResult("<Data>" + rows + "</Data>")};
}

const CSimulatedService kFills{"efHisMatch", AnswerFills};
const CSimulatedService kOrders{"efQueryHisOrder", AnswerOrders};

} // namespace
