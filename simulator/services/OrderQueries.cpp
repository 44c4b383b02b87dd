// The day's Taiwan orders and fills, and the look-ups that follow an event, all read from the order book.
#include "platform/proxy/OrderQueries.h"

#include "platform/proxy/OrderLookUps.h"
#include "simulator/FuturesPast.h"
#include "simulator/Service.h"

namespace {

// The two session values are separate bits, tested with & against the request's sessions. A
// request with 1 gets the orders whose preOrder is unset, 2 gets those with it set, 3 gets both,
// and 0 gets none.
constexpr int kRunningSession = 1;
constexpr int kNextSession = 2;

// AllStock and AllFutures both let every trade type through, whichever market the order is of.
// Keeping stock and futures apart is left to the IsWanted overload that Query calls next to this.
bool IsOfType(const BookOrder& order, KXP_TTType wanted)
{
    return wanted == KXP_TTType::AllStock || wanted == KXP_TTType::AllFutures || wanted == order.tradeType;
}

bool IsStockOrderOf(const BookOrder& order, int tradeDate)
{
    return order.marketKind == MarketKind::Stock && (tradeDate == 0 || order.tradeDate == tradeDate);
}

// An empty field sets no condition, so a request with neither field names every order. When both
// are filled, both must agree with the order.
template <class Info>
bool IsNamedBy(const BookOrder& order, const Info& info)
{
    return (info.orderId.empty() || info.orderId == order.orderId) &&
           (info.orderNo.empty() || info.orderNo == order.orderNo);
}

bool IsWanted(const BookOrder& order, const KXP_QUERY_INFO& info)
{
    return IsStockOrderOf(order, info.tradeDate) && IsNamedBy(order, info);
}

// An order without fills has nothing to sum, so it is left out here, while the plain stock query
// still lists it. This request is not narrowed by order id or number.
bool IsWanted(const BookOrder& order, const KXP_QUERYMATCHSUM_INFO& info)
{
    return IsStockOrderOf(order, info.tradeDate) && order.matchedVolume > 0;
}

// Unlike the stock overloads, this one compares no trade date; the session bits do the narrowing.
bool IsWanted(const BookOrder& order, const KXP_TFX_QUERY_INFO& info)
{
    return order.marketKind == MarketKind::FutOpt && IsNamedBy(order, info) &&
           (info.sessions & (order.preOrder ? kNextSession : kRunningSession));
}

// `recordsOf` gives the records that one order contributes.
template <class Info, class RecordsOf>
ServiceFunction Query(RecordsOf recordsOf)
{
    return [recordsOf](const ServiceCall& call) {
        const Info* info = call.request.GetInfo<Info>();
        if (!info)
            return ErrorReply(ResultCode::BadRequest);
        // The element type follows from what recordsOf returns, which is why even a single record
        // has to come wrapped in a vector.
        std::invoke_result_t<RecordsOf, BookOrder> records;
        std::vector<const BookOrder*> orders = call.Orders();
        // Last night's fills are of today's trade day, and come before the day's own orders.
        std::vector<BookOrder> night;
        if constexpr (std::is_same_v<Info, KXP_TFX_QUERY_INFO>) {
            if (call.book.HoldsSampleDay()) {
                for (const KXP_ACCOUNT_INFO& account : call.request.GetAccounts())
                    std::ranges::move(TodaysNightOrders(account.accountId), std::back_inserter(night));
            }
            // Pointers into night are taken only once it is full, as growing it could move its
            // elements. Walking backwards while inserting at the front keeps the order: nights a,
            // b before day order c give b c, then a b c.
            for (auto order = night.rbegin(); order != night.rend(); ++order)
                orders.insert(orders.begin(), &*order);
        }
        for (const BookOrder* order : orders) {
            if (IsOfType(*order, info->tradeType) && IsWanted(*order, *info))
                std::ranges::move(recordsOf(*order), std::back_inserter(records));
        }
        return TSReply{WriteRecords(std::move(records))};
    };
}

// An order id takes precedence over an order number. A request of neither kind yields null, which
// LookUp answers like an unknown order.
const BookOrder* FindOrder(const ServiceCall& call)
{
    if (const auto* info = call.request.GetInfo<KXP_QUERYOID_INFO>())
        return call.book.Find(info->orderId);
    if (const auto* info = call.request.GetInfo<KXP_QUERYORDERNO_INFO>())
        return info->orderId.empty() ? call.book.FindByOrderNo(info->orderNo) : call.book.Find(info->orderId);
    return nullptr;
}

ServiceFunction LookUp(MarketKind market)
{
    return [market](const ServiceCall& call) {
        const BookOrder* order = FindOrder(call);
        // The search in the book is given no account or market, so both are checked here. A hit in
        // another account or market gets the same reply as no hit.
        if (!order || order->accountId != call.AccountId() || order->marketKind != market)
            return ErrorReply(ResultCode::NoSuchOrder);
        return TSReply{market == MarketKind::FutOpt ? WriteOrderMatch(order->FutOptRecord(), order->FutOptFillRecords())
                                                    : WriteOrderMatch(order->StockRecord(), order->FillRecords())};
    };
}

const CSimulatedService kServices[] = {
    {kServiceQueryAll, Query<KXP_QUERY_INFO>([](const BookOrder& order) { return std::vector{order.StockRecord()}; })},
    {kServiceQueryMatch, Query<KXP_QUERY_INFO>([](const BookOrder& order) { return order.FillRecords(); })},
    {kServiceQueryMatchSum,
     Query<KXP_QUERYMATCHSUM_INFO>([](const BookOrder& order) { return std::vector{order.SumRecord()}; })},
    {kServiceTFXQueryAll,
     Query<KXP_TFX_QUERY_INFO>([](const BookOrder& order) { return std::vector{order.FutOptRecord()}; })},
    {kServiceTFXQueryMatch,
     Query<KXP_TFX_QUERY_INFO>([](const BookOrder& order) { return order.FutOptFillRecords(); })},
    {kServiceQueryOrderMatch, LookUp(MarketKind::Stock)},
    {kServiceQueryOrderMatch2, LookUp(MarketKind::Stock)},
    {kServiceTFXQueryOrderMatch, LookUp(MarketKind::FutOpt)},
    {kServiceTFXQueryOrderMatch2, LookUp(MarketKind::FutOpt)},
};

} // namespace
