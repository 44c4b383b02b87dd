// The day's Hong Kong orders and fills, read from the order book.
#include "platform/proxy/HKQueries.h"
#include "simulator/Service.h"

namespace {

// Two query services for Hong Kong orders and fills share one query function, which checks the
// request, walks the call's orders, drops those that the query info does not want and gathers the
// records. The table at the end gives that function a different record maker for each service.
// Order records come one an order, while fill records are built from an order's fill steps, so an
// order without fills adds nothing to the second reply.
constexpr int kMainBoard = 1;

// A trade date of 0 in the query takes orders of any day. Each order counts as main board here, so
// asking for another single market gives an empty list and not an error.
bool IsWanted(const BookOrder& order, const KXP_QUERY_INFO_HK& info)
{
    return order.marketKind == MarketKind::HongKong && (info.tradeDate == 0 || order.tradeDate == info.tradeDate) &&
           (info.market == kHKAllMarkets || info.market == kMainBoard);
}

KXP_QUERYORDER_RECORD_HK OrderRecord(const BookOrder& order)
{
    KXP_QUERYORDER_RECORD_HK record{order};
    record.market = kMainBoard;
    record.resultFlag = order.state == OrderState::Failed ? 0 : 1;
    // An order kept for days is good till its date; the rest are good for the day.
    record.conditionText = order.expiryDate != 0 ? "GTD" : "當日有效";
    record.orderTypeName = order.priceKind == PriceKind::Limit ? "限價" : "競價";
    return record;
}

std::vector<KXP_QUERYMATCH_RECORD_HK> FillRecords(const BookOrder& order)
{
    std::vector<KXP_QUERYMATCH_RECORD_HK> fills;
    for (const OrderStep& step : order.steps) {
        if (step.kind != StepKind::Fill)
            continue;
        // Designated initializers have to keep the order in which the record declares its fields.
        fills.push_back({.accountId = order.accountId,
                         .orderId = order.orderId,
                         .orderNo = order.orderNo,
                         .fillId = step.fillId,
                         .market = kMainBoard,
                         .symbol = order.symbol,
                         .symbolName = order.symbolName,
                         .tradeDate = order.tradeDate,
                         .side = order.side,
                         .currency = order.currency,
                         .price = step.price,
                         .volume = step.volume,
                         .amount = step.Amount(),
                         .matchTime = step.time,
                         .orderDate = order.orderDate,
                         .orderTime = order.orderTime,
                         .statusText = order.statusText,
                         .sourceName = order.sourceName});
    }
    return fills;
}

// Asked for merged fills, the server sends one record an order with the totals of its fills so far.
std::vector<KXP_QUERYMATCH_RECORD_HK> OrderFillRecords(const BookOrder& order, bool merged)
{
    std::vector<KXP_QUERYMATCH_RECORD_HK> fills = FillRecords(order);
    if (!merged || fills.empty())
        return fills;
    // The merged record keeps the last fill's id and time; volume, amount and price are then
    // replaced with those of the whole order.
    KXP_QUERYMATCH_RECORD_HK total = fills.back();
    total.volume = order.matchedVolume;
    total.amount = order.MatchedAmount();
    // The price becomes the average: an amount of 46,000 on 4,000 shares gives 11.5. The check
    // keeps a zero volume from being divided by.
    total.price = total.volume == 0 ? 0 : total.amount / static_cast<double>(total.volume);
    return {total};
}

template <class RecordsOf>
ServiceFunction Query(RecordsOf recordsOf)
{
    return [recordsOf](const ServiceCall& call) {
        const auto* info = call.request.GetInfo<KXP_QUERY_INFO_HK>();
        if (!info)
            return ErrorReply(ResultCode::BadRequest);
        // The list's type is what the record maker returns, so that one template serves both order
        // and fill records.
        std::invoke_result_t<RecordsOf, BookOrder, KXP_QUERY_INFO_HK> records;
        for (const BookOrder* order : call.Orders()) {
            if (IsWanted(*order, *info))
                std::ranges::move(recordsOf(*order, *info), std::back_inserter(records));
        }
        return TSReply{WriteRecords(std::move(records))};
    };
}

const CSimulatedService kServices[] = {
    {kServiceHKQueryMergeOrder,
     Query([](const BookOrder& order, const KXP_QUERY_INFO_HK&) { return std::vector{OrderRecord(order)}; })},
    {kServiceHKQueryMatch,
     Query([](const BookOrder& order, const KXP_QUERY_INFO_HK& info) { return OrderFillRecords(order, info.merged); })},
};

} // namespace
