// One of the day's orders, its steps and its fills, read from the order book.
#include "platform/proxy/OrderDetails.h"

#include "simulator/Service.h"

namespace {

// A step with an error code counts as refused. Fills have no refused form, so they leave the
// switch and share the final return with any kind not listed.
StepAction ActionOf(const BookOrder& order, const OrderStep& step)
{
    using enum StepAction;
    const bool refused = !step.errorCode.empty();
    switch (step.kind) {
    case StepKind::New:
        // Refusal is tested first, so a refused pre-order gives OrderFailed, not Reserved.
        return refused ? OrderFailed : order.preOrder ? Reserved : Order;
    case StepKind::Cancel:
        return refused ? CancelFailed : Cancelled;
    case StepKind::ChangePrice:
        return refused ? RepriceFailed : Repriced;
    case StepKind::Reduce:
        return refused ? ReduceFailed : Reduced;
    case StepKind::Fill:
        break;
    }
    return Fill;
}

// Mixes figures of the whole order, repeated on each record, with those of the one step. The order
// must have at least one step, as its volume is read from the first; both callers loop over the
// steps, which ensures it.
KXP_ORDERDETAIL_REC_BASE DescribeStep(const BookOrder& order, const OrderStep& step)
{
    const bool fill = step.kind == StepKind::Fill;
    const bool takesOff = step.kind == StepKind::Cancel || step.kind == StepKind::Reduce;
    // A fill step's price is the matched one, so it goes to matchPrice and the price field falls
    // back to the order's. The cancelled volume is this step's own: open lots going from 5 to 3
    // give 2.
    return {.tradeDate = order.tradeDate,
            .tradeType = order.tradeType,
            .symbol = order.symbol,
            .side = order.side,
            .price = fill ? order.price : step.price,
            .orderVolume = order.steps.front().volume,
            .orderCancelledVolume = order.cancelledVolume,
            .accepted = step.errorCode.empty(),
            .statusText = order.statusText,
            .action = ActionOf(order, step),
            .stepDate = order.orderDate,
            .stepTime = step.time,
            .cancelledVolume = takesOff ? step.openBefore - step.openAfter : 0,
            .matchPrice = fill ? step.price : 0,
            .matchedVolume = fill ? step.volume : 0,
            .matchTime = fill ? step.time : 0};
}

std::vector<KXP_QUERYORDERDETAIL_REC> StockSteps(const ServiceCall&, const BookOrder& order)
{
    std::vector<KXP_QUERYORDERDETAIL_REC> records;
    for (const OrderStep& step : order.steps) {
        // The volume still open after the step, except that a new order shows what it asked for.
        const std::int64_t current = step.kind == StepKind::New ? step.volume : step.openAfter;
        records.push_back({DescribeStep(order, step), order.orderType, order.priceKind, current, step.milliseconds,
                           step.milliseconds, step.errorCode, step.errorMessage});
    }
    return records;
}

// The book keeps one price for both legs: the dearer leg's less the other's. The second leg fills at its quote.
void PriceLegs(KXP_TFX_QUERYORDERDETAIL_REC& fill, const CSimulatedFeed& feed)
{
    // Saved first, because matchPrice is overwritten below with the first leg's own price.
    const double difference = fill.matchPrice;
    fill.matchedVolume2 = fill.matchedVolume;
    fill.matchPrice2 = feed.GetPriceNow(fill.symbol2);
    // With a difference of 20 and a second leg at 100, the first leg gets 120 if its quote is at
    // least 100, otherwise 80.
    fill.matchPrice = fill.matchPrice2 + (feed.GetPriceNow(fill.symbol) >= fill.matchPrice2 ? difference : -difference);
}

std::vector<KXP_TFX_QUERYORDERDETAIL_REC> FutOptSteps(const ServiceCall& call, const BookOrder& order)
{
    std::vector<KXP_TFX_QUERYORDERDETAIL_REC> records;
    for (const OrderStep& step : order.steps) {
        records.push_back({DescribeStep(order, step), order.symbolName, order.symbol2, order.symbolName2, order.side2});
        // Must follow DescribeStep, whose matchPrice is the input here. Other steps have 0 there
        // and would be given leg prices without any fill.
        if (step.kind == StepKind::Fill && IsTwoLeg(order.tradeType))
            PriceLegs(records.back(), call.feed);
    }
    return records;
}

// An order that the account does not have gives no records.
template <class Info, class Record>
ServiceFunction AboutOrder(std::vector<Record> (*recordsOf)(const ServiceCall&, const BookOrder&))
{
    // The function pointer is captured by value, since the returned function outlives this call.
    return [recordsOf](const ServiceCall& call) {
        const Info* info = call.request.GetInfo<Info>();
        if (!info)
            return ErrorReply(ResultCode::BadRequest);
        // The order number is used only when the id is empty; an id that isn't found doesn't fall
        // back to it.
        const BookOrder* order =
            info->orderId.empty() ? call.book.FindByOrderNo(info->orderNo) : call.book.Find(info->orderId);
        // Another account's order is answered just like an unknown one.
        const bool found = order && order->accountId == call.AccountId();
        return TSReply{WriteRecords(found ? recordsOf(call, *order) : std::vector<Record>())};
    };
}

std::vector<KXP_QUERYORDER_RECORD> StockOrder(const ServiceCall&, const BookOrder& order)
{
    return {order.StockRecord()};
}

std::vector<KXP_TFX_QUERYORDER_RECORD> FutOptOrder(const ServiceCall&, const BookOrder& order)
{
    return {order.FutOptRecord()};
}

std::vector<KXP_QUERYMATCH_RECORD> Fills(const ServiceCall&, const BookOrder& order)
{
    return order.FillRecords();
}

const CSimulatedService kServices[] = {
    {kServiceQueryOrder, AboutOrder<KXP_QUERY_INFO>(StockOrder)},
    {kServiceTFXQueryOrder, AboutOrder<KXP_TFX_QUERY_INFO>(FutOptOrder)},
    {kServiceQueryOrderDetail, AboutOrder<KXP_QUERY_INFO>(StockSteps)},
    {kServiceTFXQueryOrderDetail, AboutOrder<KXP_TFX_QUERY_INFO>(FutOptSteps)},
    {kServiceQueryMatchDetail, AboutOrder<KXP_QUERY_INFO>(Fills)},
};

} // namespace
