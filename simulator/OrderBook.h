// The day's orders at the simulated broker.
#pragma once

#include "platform/proxy/OrderTicket.h"
#include "platform/trade/TradeNotify.h"
#include "simulator/BookOrder.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

class CSimulatedFeed;
struct OrderRefusal;

// A new limit order for the ordinary board of the symbol's market; the volume is in shares or contracts.
KXP_ORDER_TICKET MakeTicket(const CString& accountId, const CString& symbol, KXP_BSType side, double price,
                            std::int64_t volume);
// An instruction about an order in the book; `price` is for ChangePrice and `volume` for Reduce.
KXP_ORDER_TICKET MakeTicket(const BookOrder& order, OrderAction action, double price = 0, std::int64_t volume = 0);

// Where an order stands, in the words of the server: filled whole when its last step was a fill and nothing is open,
// whatever was cancelled before it; filled in part with the rest cancelled when a cancellation came last.
const char* OrderStatusText(const BookOrder& order);

// References to orders stay good until Clear.
class COrderBook
{
public:
    using Listener = std::function<void(TradeNotifyKind, const TradeNotifyRecord&)>;

    explicit COrderBook(const CSimulatedFeed& feed);

    // Told of every order and match event, once the book is up to date.
    void SetListener(Listener listener) { m_listener = std::move(listener); }
    // Whether orders fill by themselves when the quote reaches them.
    void SetAutomaticFills(bool automatic) { m_automaticFills = automatic; }
    // Stamps what follows with that time of day (hhmmss) and milliseconds; nothing goes back to the clock.
    void SetTimeOfDay(std::optional<int> time, int milliseconds = 0)
    {
        m_timeOfDay = time;
        m_millisecondsOfDay = milliseconds;
    }
    // From now on the book's clock shows a time of today after `timeOfDay` (hhmmss): a server started before the
    // scripted day's last entry runs ahead of the wall clock by the difference, so that every step that the book
    // already holds lies in the past of whatever it stamps or answers next.
    void RunClockAfter(int timeOfDay);
    // The server's time: the wall clock with that lead, which never takes it into tomorrow before the wall clock.
    CTime Now() const;

    // Carries out a ticket, with its events. A new order that breaks a rule enters the book as failed, and a refused
    // change leaves its message on the order. Null only when the ticket names an order that its account lacks.
    const BookOrder* Place(const KXP_ORDER_TICKET& ticket);

    // Fills part of an order, with its event: by default all that is open, at the order's own price. False when
    // the order does not have that much open.
    bool Fill(const CString& orderId, std::optional<std::int64_t> volume = {}, std::optional<double> price = {});

    // With automatic fills, fills the resting orders that the symbol's quote has reached.
    void MatchResting(const CString& symbol);

    // Enters a new order as accepted, unchecked and without an event.
    const BookOrder& Add(const KXP_ORDER_TICKET& ticket);
    // Makes an order good till that many days after its own, or till the trading day of its market before that day
    // when it is a day off; false for an order that the book lacks.
    bool KeepForDays(const CString& orderId, int days);
    // Without an event; the book no longer holds the sample day.
    void Clear();
    // Whether the day is the sample's, whose futures orders follow those of the session after yesterday's close.
    bool HoldsSampleDay() const { return m_holdsSampleDay; }
    void MarkSampleDay() { m_holdsSampleDay = true; }

    const BookOrder* Find(const CString& orderId) const;
    const BookOrder* FindByOrderNo(const CString& orderNo) const;
    // Oldest first.
    const std::deque<BookOrder>& GetOrders() const { return m_orders; }
    std::vector<const BookOrder*> GetOrders(const CString& accountId) const;

private:
    BookOrder& Enter(const KXP_ORDER_TICKET& ticket, const std::optional<OrderRefusal>& refusal);
    void Change(BookOrder& order, const KXP_ORDER_TICKET& ticket);
    void Reprice(BookOrder& order, const KXP_ORDER_TICKET& ticket);
    void TakeOff(BookOrder& order, StepKind kind, std::int64_t volume);
    void Execute(BookOrder& order);
    void Record(BookOrder& order, OrderStep step);
    void Notify(TradeNotifyKind kind, const BookOrder& order) const;

    const CSimulatedFeed& m_feed;
    Listener m_listener;
    bool m_automaticFills = false;
    std::optional<int> m_timeOfDay;
    int m_millisecondsOfDay = 0;
    std::int64_t m_leadSeconds = 0;
    bool m_holdsSampleDay = false;
    int m_lastOrder = 0;
    int m_lastFill = 0;
    std::deque<BookOrder> m_orders;
    std::unordered_map<CString, BookOrder*> m_byId;
    std::unordered_map<CString, BookOrder*> m_byOrderNo;
    std::unordered_map<CString, std::set<CString>> m_resting; // order ids by symbol, each leg's
};
