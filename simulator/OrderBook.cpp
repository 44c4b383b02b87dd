/*
 * Holds the orders of a simulated broker and carries each through entry, change, fill and
 * cancellation. Place enters or changes an order, tells the listener and then tries the order
 * against the quotes; MatchResting does that again for the orders left open when a quote moves.
 * Whatever alters an order's volume or price ends in Record, which derives the open volume,
 * allowed actions, status text and resting index from the order, so the order must be altered
 * before Record is called. The maps by id and number point into the deque that owns the orders,
 * while the resting index holds only ids.
 */
#include "simulator/OrderBook.h"

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "simulator/Customer.h"
#include "simulator/MarketCalendar.h"
#include "simulator/OrderRules.h"
#include "simulator/SimulatedFeed.h"

#include <cmath>

namespace {

constexpr int kMillisecondsPerSecond = 1000;

// The exchange's form: a letter and four digits.
CString MakeOrderNo(int serial)
{
    constexpr int kPerLetter = 10000;
    constexpr int kLetters = 26;
    // Serial 12345 gives "B2345". The letter wraps after Z, so serial 260000 gives "A0000" and the
    // numbers repeat from there.
    return static_cast<char>('A' + serial / kPerLetter % kLetters) + Format("%04d", serial % kPerLetter);
}

// Asks the global quote feed, as there is no book at hand here. Without a feed, or for a symbol
// that it does not know, the answer is RoundLot.
KXP_TTType OrdinaryBoard(const CString& symbol)
{
    const std::shared_ptr<IQuoteFeed> feed = GetQuoteFeed();
    const std::optional<SymbolInfo> info = feed ? feed->FindSymbol(symbol) : std::nullopt;
    if (info && info->market == SymbolMarket::FutOpt)
        return info->kind == SymbolKind::Option ? KXP_TTType::Option : KXP_TTType::Futures;
    return info && info->market == SymbolMarket::Emerging ? KXP_TTType::Emerging : KXP_TTType::RoundLot;
}

// An unknown account still gets an info, as a stock account, so that a ticket naming it can be
// refused and entered as failed.
KXP_ACCOUNT_INFO AccountInfoOf(const CString& accountId)
{
    KXP_ACCOUNT_INFO info{.accountId = accountId, .marketKind = MarketKind::Stock, .channel = kRequestChannel};
    if (const TradeAccountRec* account = Customer::FindAccount(accountId)) {
        info.secondId = account->secondId;
        info.marketKind = account->marketKind;
    }
    return info;
}

// An amendment is recorded as a price change even when it alters the volume too. Any action not
// named here counts as a cancellation.
StepKind StepFor(OrderAction action)
{
    if (action == OrderAction::ChangePrice || action == OrderAction::Amend)
        return StepKind::ChangePrice;
    return action == OrderAction::Reduce ? StepKind::Reduce : StepKind::Cancel;
}

void MarkRefused(OrderStep& step, const OrderRefusal& refusal)
{
    step.errorCode = refusal.code;
    step.errorMessage = refusal.message;
}

BookOrder* Lookup(const std::unordered_map<CString, BookOrder*>& index, const CString& key)
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

} // namespace

KXP_ORDER_TICKET MakeTicket(const CString& accountId, const CString& symbol, KXP_BSType side, double price,
                            std::int64_t volume)
{
    const KXP_ACCOUNT_INFO account = AccountInfoOf(accountId);
    // The offset follows the kind of the account, not that of the symbol.
    return {.account = account,
            .tradeType = OrdinaryBoard(symbol),
            .symbol = symbol,
            .side = side,
            .offset = account.marketKind == MarketKind::FutOpt ? OrderOffset::Auto : OrderOffset::None,
            .price = price,
            .volume = volume};
}

KXP_ORDER_TICKET MakeTicket(const BookOrder& order, OrderAction action, double price, std::int64_t volume)
{
    KXP_ORDER_TICKET ticket = MakeTicket(order.accountId, order.symbol, order.side, price, volume);
    ticket.action = action;
    ticket.tradeDate = order.tradeDate;
    ticket.orderId = order.orderId;
    ticket.orderNo = order.orderNo;
    // The order's own board replaces the ordinary one that the other overload chose; an odd-lot
    // order would otherwise be treated as a round lot.
    ticket.tradeType = order.tradeType;
    return ticket;
}

COrderBook::COrderBook(const CSimulatedFeed& feed) : m_feed(feed) {}

const BookOrder* COrderBook::Place(const KXP_ORDER_TICKET& ticket)
{
    BookOrder* order = nullptr;
    if (ticket.action == OrderAction::New) {
        order = &Enter(ticket, RefuseNewOrder(ticket, m_feed));
    } else {
        // The id wins over the number when a ticket carries both.
        order = ticket.orderId.empty() ? Lookup(m_byOrderNo, ticket.orderNo) : Lookup(m_byId, ticket.orderId);
        // Another account's order is treated like one that does not exist: no step is recorded and
        // no event goes out.
        if (!order || order->accountId != ticket.account.accountId)
            return nullptr;
        Change(*order, ticket);
    }
    // The order event precedes Execute, so that a listener hears of an order before it hears of
    // its match.
    Notify(TradeNotifyKind::Order, *order);
    Execute(*order);
    return order;
}

bool COrderBook::Fill(const CString& orderId, std::optional<std::int64_t> volume, std::optional<double> price)
{
    BookOrder* order = Lookup(m_byId, orderId);
    if (!order)
        return false;
    const std::int64_t open = order->OpenVolume();
    OrderStep step{.kind = StepKind::Fill, .price = order->price, .volume = volume.value_or(open), .openBefore = open};
    // Nothing has been altered yet, so a refusal leaves no trace. An order with nothing open ends
    // here too, as its default volume is 0.
    if (step.volume < 1 || step.volume > open)
        return false;
    if (price) {
        step.price = *price;
    } else if (IsMarketPrice(order->priceKind)) {
        // A market order has no price of its own: it takes the best offer, or the current price
        // while a leg has no quote.
        const std::optional<Offer> offer = BestOffer(*order, m_feed);
        step.price = offer ? offer->price : m_feed.GetPriceNow(order->symbol);
    }
    if (!order->symbol2.empty()) {
        // The second leg trades at the market; the first at what makes up the combination's price with it: their
        // sum when both legs are on one side, else the second leg's price less the first's.
        step.legPrice2 = m_feed.GetPriceNow(order->symbol2);
        // On opposite sides, a spread filled at 50 with the second leg at 18050 puts the first at
        // 18000. On one side, a combination filled at 120 with the second leg at 50 puts the first
        // at 70.
        step.legPrice = order->side == order->side2 ? step.price - step.legPrice2 : step.legPrice2 - step.price;
    }
    step.fillId = Format("%08d", ++m_lastFill);
    order->matchedVolume += step.volume;
    // The average is weighted by volume: 2 at 100 and then 1 at 103 give 303 / 3 = 101. The
    // divisor must already include this fill, and the step's amount has to be read before the step
    // is moved into Record.
    order->matchPrice = (order->MatchedAmount() + step.Amount()) / static_cast<double>(order->matchedVolume);
    Record(*order, std::move(step));
    Notify(TradeNotifyKind::Match, *order);
    return true;
}

void COrderBook::MatchResting(const CString& symbol)
{
    if (!m_automaticFills || m_resting.empty())
        return;
    const auto found = m_resting.find(symbol);
    if (found == m_resting.end())
        return;
    // A copy: a filled order leaves the set.
    for (const CString& orderId : std::set(found->second)) {
        // The lookup cannot miss: Enter files an order by id before Record lets it rest, and Clear
        // empties both maps.
        const BookOrder& order = *m_byId.at(orderId);
        // No price is passed, so a resting limit order fills at its own limit even when the quote
        // has gone beyond it, and for all that is open whatever volume the quote shows. A two-leg
        // order rests under both symbols, so a quote of either leg brings it here.
        if (const std::optional<Offer> offer = BestOffer(order, m_feed); offer && offer->withinLimit)
            Fill(orderId);
    }
}

const BookOrder& COrderBook::Add(const KXP_ORDER_TICKET& ticket)
{
    // Execute is not called either: an order whose price the market already meets stays open until
    // MatchResting or Fill.
    return Enter(ticket, std::nullopt);
}

void COrderBook::Clear()
{
    // The counters of orders and fills keep running, so ids given out before are not used again
    // for later orders.
    m_resting.clear();
    m_byOrderNo.clear();
    m_byId.clear();
    m_orders.clear();
    m_holdsSampleDay = false;
}

const BookOrder* COrderBook::Find(const CString& orderId) const
{
    return Lookup(m_byId, orderId);
}

bool COrderBook::KeepForDays(const CString& orderId, int days)
{
    BookOrder* order = Lookup(m_byId, orderId);
    if (!order)
        return false;
    // A good-till date that falls on a day off keeps the order to the trading day before it.
    const TradingCalendar calendar =
        order->marketKind == MarketKind::HongKong ? TradingCalendar::HongKong : TradingCalendar::Taiwan;
    // The days are calendar days from the order's date. A Friday order kept for 2 days reaches
    // Sunday and, with no trading that weekend, expires on the Friday itself.
    order->expiryDate =
        TradingDayOnOrBefore(COrderUtil::ConvertTime(order->orderDate, 0).AddDays(days), calendar).GetDateNumber();
    return true;
}

const BookOrder* COrderBook::FindByOrderNo(const CString& orderNo) const
{
    return Lookup(m_byOrderNo, orderNo);
}

namespace {

// Times in hhmmss cannot be subtracted directly. 93015 becomes (9 * 60 + 30) * 60 + 15 = 34215.
int SecondsOfDay(int timeOfDay)
{
    constexpr int kHundred = 100;
    constexpr int kSecondsPerMinute = 60;
    const int hours = timeOfDay / (kHundred * kHundred);
    const int minutes = timeOfDay / kHundred % kHundred;
    return (hours * kSecondsPerMinute + minutes) * kSecondsPerMinute + timeOfDay % kHundred;
}

} // namespace

void COrderBook::RunClockAfter(int timeOfDay)
{
    // The extra second puts the clock past the entry, not level with it. For 133000 at 09:00:00
    // the lead is 48600 + 1 - 32400 = 16201 seconds.
    const int lead = SecondsOfDay(timeOfDay) + 1 - SecondsOfDay(Clock::Now().GetTimeNumber());
    // A time already past gives no lead, so the book never runs behind the wall clock. Each call
    // replaces the earlier lead.
    m_leadSeconds = std::max(lead, 0);
}

CTime COrderBook::Now() const
{
    constexpr int kLastSecond = 235959;
    const CTime now = Clock::Now();
    const CTime led(now.GetTime() + m_leadSeconds);
    // A lead that would cross midnight holds the clock at 23:59:59 until the wall clock itself
    // reaches the new day.
    return led.GetDateNumber() == now.GetDateNumber() ? led : *CTime::FromNumbers(now.GetDateNumber(), kLastSecond);
}

std::vector<const BookOrder*> COrderBook::GetOrders(const CString& accountId) const
{
    std::vector<const BookOrder*> orders;
    for (const BookOrder& order : m_orders) {
        if (order.accountId == accountId)
            orders.push_back(&order);
    }
    return orders;
}

BookOrder& COrderBook::Enter(const KXP_ORDER_TICKET& ticket, const std::optional<OrderRefusal>& refusal)
{
    // A refused order may name an unknown symbol; it then enters with an empty name and the
    // default currency.
    const SymbolInfo symbol = m_feed.FindSymbol(ticket.symbol).value_or(SymbolInfo{});
    const int today = Now().GetDateNumber();
    // On the fixed-price board the ticket's price is ignored in favour of the current one.
    const double price = ticket.tradeType == KXP_TTType::FixedPrice
                             ? m_feed.GetPriceNow(ticket.symbol)
                             : ResolvePrice(ticket.symbol, ticket.priceKind, ticket.price, m_feed);

    // Growing a deque at its end moves no element, which keeps the pointers in both maps and those
    // handed to callers good.
    BookOrder& order = m_orders.emplace_back();
    order.accountId = ticket.account.accountId;
    order.marketKind = AccountInfoOf(order.accountId).marketKind;
    order.orderId = Format("%07d", ++m_lastOrder);
    order.tradeDate = ticket.tradeDate != 0 ? ticket.tradeDate : today;
    order.preOrder = order.tradeDate > today;
    order.tradeType = ticket.tradeType;
    order.symbol = ticket.symbol;
    order.symbolName = symbol.name;
    order.side = ticket.side;
    order.symbol2 = ticket.symbol2;
    order.symbolName2 = m_feed.FindSymbol(ticket.symbol2).value_or(SymbolInfo{}).name;
    order.side2 = ticket.side2;
    order.priceKind = ticket.priceKind;
    // A price that is not finite is refused by the rules, yet the failed order still has to show a
    // number.
    order.price = std::isfinite(price) ? price : 0;
    order.condition = ticket.condition;
    order.currency = symbol.currency;
    order.volume = ticket.volume;
    order.orderType = ticket.orderType;
    order.offset = ticket.offset;
    order.brokerCode = ticket.brokerCode;
    order.sourceCode = ticket.account.channel;
    order.sourceName = "網路";
    m_byId[order.orderId] = &order;

    OrderStep step{.price = order.price, .volume = order.volume};
    if (refusal) {
        // The state has to be set before Record, which derives the status text from it.
        order.state = OrderState::Failed;
        MarkRefused(step, *refusal);
    } else {
        // Only accepted orders get a number, but ids and numbers share one counter: if the second
        // of three orders is refused, the numbers are A0001 and A0003.
        order.orderNo = MakeOrderNo(m_lastOrder);
        m_byOrderNo[order.orderNo] = &order;
    }
    Record(order, std::move(step));
    order.orderDate = today;
    // Taken from the first step so that order and step agree; the step exists only once Record has
    // run.
    order.orderTime = order.steps.front().time;
    order.orderMilliseconds = order.steps.front().milliseconds;
    return order;
}

void COrderBook::Change(BookOrder& order, const KXP_ORDER_TICKET& ticket)
{
    const StepKind kind = StepFor(ticket.action);
    // A cancellation or price change concerns all that is open; only a reduction uses the ticket's
    // volume.
    const std::int64_t volume = kind == StepKind::Reduce ? ticket.volume : order.OpenVolume();
    if (const std::optional<OrderRefusal> refusal = RefuseChange(order, ticket, m_feed)) {
        // A refused change becomes a step as well, with the order's price and volumes left as they
        // were.
        OrderStep step{.kind = kind, .price = order.price, .volume = volume, .openBefore = order.OpenVolume()};
        MarkRefused(step, *refusal);
        Record(order, std::move(step));
    } else if (kind == StepKind::ChangePrice) {
        Reprice(order, ticket);
    } else {
        TakeOff(order, kind, volume);
    }
}

void COrderBook::Reprice(BookOrder& order, const KXP_ORDER_TICKET& ticket)
{
    const std::int64_t open = order.OpenVolume();
    order.priceKind = ticket.priceKind;
    order.price = ResolvePrice(order.symbol, ticket.priceKind, ticket.price, m_feed);
    // The amended volume is the order's new total, not its open part; RefuseChange has made sure
    // that it exceeds what is matched and cancelled.
    if (ticket.action == OrderAction::Amend)
        order.volume = ticket.volume;
    Record(order,
           {.kind = StepKind::ChangePrice, .price = order.price, .volume = order.OpenVolume(), .openBefore = open});
}

void COrderBook::TakeOff(BookOrder& order, StepKind kind, std::int64_t volume)
{
    const std::int64_t open = order.OpenVolume();
    // The volume is not checked here: callers pass either the open volume or a reduction that
    // RefuseChange has let through.
    order.cancelledVolume += volume;
    Record(order, {.kind = kind, .price = order.price, .volume = volume, .openBefore = open});
}

// An order that has just arrived or changed takes what the market offers.
void COrderBook::Execute(BookOrder& order)
{
    // With automatic fills off, an immediate order stays open as well, since its cancellation
    // below is skipped.
    if (!m_automaticFills || order.preOrder || order.OpenVolume() == 0)
        return;
    const OrderCondition condition = LetterCondition(order.condition);
    const bool immediate = condition == OrderCondition::Ioc || condition == OrderCondition::Fok;
    // Empty means all that is open, while 0 means no fill at all.
    std::optional<std::int64_t> volume;
    const std::optional<Offer> offer = BestOffer(order, m_feed);
    if (offer && offer->withinLimit && immediate) {
        // An immediate order takes no more than the best level shows; fill-or-kill takes all of it or nothing.
        const std::optional<std::int64_t> offered = OfferedShares(order, m_feed);
        // With 3 offered for an order of 5, immediate-or-cancel takes 3 and loses 2, and
        // fill-or-kill loses all 5. When the offered volume is unknown, the whole order fills.
        if (offered && *offered < order.OpenVolume())
            volume = condition == OrderCondition::Fok ? 0 : *offered;
    }
    // The offer's price is passed on, so an arriving order may trade better than its limit.
    if (offer && offer->withinLimit && volume.value_or(1) > 0)
        Fill(order.orderId, volume, offer->price);
    // What an immediate order could not take at once is cancelled.
    if (immediate && order.OpenVolume() > 0) {
        TakeOff(order, StepKind::Cancel, order.OpenVolume());
        Notify(TradeNotifyKind::Order, order);
    }
}

// Adds a step whose volumes the order already shows, and brings everything that follows from them up to date.
void COrderBook::Record(BookOrder& order, OrderStep step)
{
    const CTime now = Now();
    // A scripted time replaces only the time of day; the update date still comes from the book's
    // clock.
    step.time = m_timeOfDay.value_or(now.GetTimeNumber());
    step.milliseconds =
        m_timeOfDay ? m_millisecondsOfDay : static_cast<int>(Clock::NowMilliseconds() % kMillisecondsPerSecond);
    step.openAfter = order.OpenVolume();

    // A failed order keeps the reason for its failure.
    if (order.state == OrderState::Accepted || order.steps.empty()) {
        // An accepted order shows the message of its latest step, so a step that succeeds clears
        // an earlier refusal. The first step counts in any state, which is how a failed order gets
        // its reason.
        order.errorCode = step.errorCode;
        order.errorMessage = step.errorMessage;
    }
    order.stateCode = order.state == OrderState::Accepted && !order.errorCode.empty() ? kStateCodeHasMessage : 0;
    order.updateDate = now.GetDateNumber();
    order.updateTime = step.time;
    order.steps.push_back(std::move(step));
    order.allowedActions = AllowedActions(order);
    // The step must be in the list by now, as the text depends on the last one that succeeded.
    order.statusText = OrderStatusText(order);

    for (const CString& symbol : {order.symbol, order.symbol2}) {
        // Repeating the insertion changes nothing in a set, so each step may simply file the order
        // anew. A pre-order is kept out and cannot fill on a quote.
        if (order.OpenVolume() > 0 && !order.preOrder && !symbol.empty())
            m_resting[symbol].insert(order.orderId);
        else if (const auto found = m_resting.find(symbol); found != m_resting.end())
            found->second.erase(order.orderId);
    }
}

void COrderBook::Notify(TradeNotifyKind kind, const BookOrder& order) const
{
    if (!m_listener)
        return;
    TradeNotifyRecord record{
        .serviceId = Customer::kServiceId, .accountId = order.accountId, .marketKind = order.marketKind};
    // A match names its order directly, an order event in a list of one. Neither carries volumes
    // or prices.
    if (kind == TradeNotifyKind::Match)
        record.match = {.tradeDate = order.tradeDate, .orderNo = order.orderNo, .orderId = order.orderId};
    else
        record.orders = {{order.tradeDate, order.orderId}};
    m_listener(kind, record);
}

const char* OrderStatusText(const BookOrder& order)
{
    if (order.state != OrderState::Accepted)
        return "委託失敗";
    if (order.OpenVolume() > 0)
        return order.matchedVolume > 0 ? "部分成交" : order.preOrder ? "預約成功" : "委託成功";
    if (order.matchedVolume == 0)
        return "刪單成功";
    // Refused changes are passed over, so a late attempt to cancel does not alter the text of a
    // filled order. The search finds a step because a matched volume comes from a recorded fill.
    const auto last = std::find_if(order.steps.rbegin(), order.steps.rend(),
                                   [](const OrderStep& step) { return step.errorCode.empty(); });
    return last->kind == StepKind::Fill ? "完全成交" : "部分成交，餘量已刪";
}
