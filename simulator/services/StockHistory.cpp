// The stock orders and fills of earlier days.
#include "platform/base/Numbers.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

namespace {

// Position 4 has two meanings, depending on the service: AnswerOrders reads an order reference
// there and AnswerFills a stock code. The date range is common to both.
enum Param
{
    FromParam = 1,
    ToParam = 2,
    OrderReferenceParam = 4, // of the orders
    StockParam = 4           // of the fills
};

// What the server calls a step.
enum class Action
{
    Accepted = 11,
    Fill = 5,
    Refused = 9,
    Cancelled = 41
};

// Keeps the account's orders whose trade date lies between the two parameters, both included.
// Works on its own vector, so the callers may loop over the result directly.
std::vector<BookOrder> OrdersInRange(const ServiceCall& call)
{
    std::vector<BookOrder> orders = SamplePastOrders(call.AccountId());
    std::erase_if(orders, [&](const BookOrder& order) {
        return order.tradeDate < ToInt(call.Param(FromParam)) || order.tradeDate > ToInt(call.Param(ToParam));
    });
    return orders;
}

// The padding restores the leading zero that a morning time loses as a number: 90005 with 7
// milliseconds becomes "090005.007".
CString TimeText(int time, int milliseconds)
{
    return Format("%06d.%03d", time, milliseconds);
}

// What every row says of its order, and then the row's own fields.
ReplyFields DescribeOrder(const BookOrder& order, const OrderStep& created, const ReplyFields& own)
{
    // CreateTime joins the order date with the time of the step passed in, while TDate is the
    // trade date, which is a field of its own and may differ. WriteSteps passes each step in turn,
    // so there the time is that of the step; the other callers pass the order's first step.
    ReplyFields fields = {
        {"OID", order.orderId},
        {"AID", order.accountId},
        {"CreateTime", Format("%d %s", order.orderDate, TimeText(created.time, created.milliseconds))},
        {"TDate", order.tradeDate},
        {"TT", order.tradeType},
        {"OT", order.orderType},
        {"BS", order.side == KXP_BSType::Buy ? "B" : "S"},
        {"StockID", SymbolCode(order.symbol)},
        {"ORDCOND", CString(1, static_cast<char>(order.condition))},
        {"MARKETPRICETYPE", order.priceKind == PriceKind::Market},
        {"DAYTRD", 0}};
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

// Only a New step can be reported as refused, and its error code decides that. Every kind other
// than New and Fill is reported as cancelled, so a new StepKind would need its own case here.
Action ActionOf(const OrderStep& step)
{
    if (step.kind == StepKind::New)
        return step.errorCode.empty() ? Action::Accepted : Action::Refused;
    return step.kind == StepKind::Fill ? Action::Fill : Action::Cancelled;
}

// Writes the order's steps in their stored order, which the running quantity depends on.
CString WriteSteps(const BookOrder& order)
{
    CString rows;
    // What is left of the order after cancellations; fills don't lower it. For 5000 shares with
    // 1000 filled and then 2000 cancelled, Qcurrent reads 5000, 5000, 3000 over the new, fill and
    // cancel steps.
    std::int64_t current = order.volume;
    for (const OrderStep& step : order.steps) {
        const bool fill = step.kind == StepKind::Fill;
        const std::int64_t cancelled = step.kind == StepKind::Cancel ? step.volume : 0;
        // Taken off before the row is written, so a cancelling step already shows the reduced
        // quantity. Qcancel and Qmatched hold the step's own volume, not a running total.
        current -= cancelled;
        rows += WriteRow(DescribeOrder(order, step,
                                       {{"Action", ActionOf(step)},
                                        {"OrderNO", order.orderNo},
                                        {"OMID", step.fillId},
                                        {"Price", step.price},
                                        {"Qcurrent", current},
                                        {"Qcancel", cancelled},
                                        {"Qmatched", fill ? step.volume : 0},
                                        {"MatchTime", fill ? TimeText(step.time, step.milliseconds) : ""},
                                        {"Code", step.errorCode},
                                        {"CodeMsg", step.errorMessage}}));
    }
    return "<Detail>" + rows + "</Detail>";
}

// The digit before the comma tells whether an order id (0) or an order number (1) follows, and the
// order date closes the reference. Order number X1 of 20240105 is "1,X1-20240105". The trade date
// plays no part here.
bool IsNamedBy(const BookOrder& order, const CString& reference)
{
    return reference == Format("0,%s-%d", order.orderId, order.orderDate) ||
           reference == Format("1,%s-%d", order.orderNo, order.orderDate);
}

// With a reference, only that order, together with its steps.
TSReply AnswerOrders(const ServiceCall& call)
{
    const CString reference = call.Param(OrderReferenceParam);
    CString rows;
    // The date range applies even when a reference is given, so an order that is named but traded
    // outside the range gives an empty result.
    for (const BookOrder& order : OrdersInRange(call)) {
        if (!reference.empty() && !IsNamedBy(order, reference))
            continue;
        // Every order must have at least one step, as the first one supplies the creation time.
        // Here Qcurrent is the final quantity, which is where the running figure in WriteSteps
        // should end when the steps carry all cancellations.
        rows += WriteRow(DescribeOrder(order, order.steps.front(),
                                       {{"OrderNo", order.orderNo},
                                        {"Price", order.price},
                                        {"PriceType", order.priceKind},
                                        {"Qoriginal", order.volume},
                                        {"Qcurrent", order.volume - order.cancelledVolume},
                                        {"Qmatched", order.matchedVolume},
                                        {"MatchPrice", order.matchPrice},
                                        {"State", order.state == OrderState::Accepted},
                                        {"StateMsg", order.statusText},
                                        {"Code", order.errorCode},
                                        {"CodeMsg", order.errorMessage},
                                        {"CID", order.sourceCode},
                                        {"Source", order.sourceName}}),
                         reference.empty() ? CString() : WriteSteps(order));
    }
    // The rows are joined by hand because each may carry a nested Detail block as the second
    // argument of WriteRow.
    return {WriteResult("<Data>" + rows + "</Data>")};
}

TSReply AnswerFills(const ServiceCall& call)
{
    const CString stock = call.Param(StockParam);
    std::vector<ReplyFields> rows;
    for (const BookOrder& order : OrdersInRange(call)) {
        // One row for each fill, so an order filled in two parts gives two rows and an unfilled
        // one gives none.
        for (const OrderStep& step : order.steps) {
            if (step.kind != StepKind::Fill || (!stock.empty() && stock != SymbolCode(order.symbol)))
                continue;
            // CreateTime comes from the order's first step and MatchTime from the fill, so both
            // times appear in the row. Price, quantity and amount are those of this fill alone.
            rows.push_back(DescribeOrder(order, order.steps.front(),
                                         {{"OMID", step.fillId},
                                          {"OrderNo", order.orderNo},
                                          {"Price", step.price},
                                          {"Qmatched", step.volume},
                                          {"MatchTime", TimeText(step.time, step.milliseconds)},
                                          {"Amt", step.Amount()}}));
        }
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kOrders{"eQueryHisOrder", AnswerOrders};
const CSimulatedService kFills{"eHisMatch", AnswerFills};

} // namespace
