// What the simulated exchange accepts, and at what price it trades.
#pragma once

#include "platform/proxy/OrderTicket.h"
#include "simulator/BookOrder.h"

#include <optional>

class CSimulatedFeed;

struct OrderRefusal
{
    const char* code;
    const char* message;
};

std::optional<OrderRefusal> RefuseNewOrder(const KXP_ORDER_TICKET& ticket, const CSimulatedFeed& feed);
std::optional<OrderRefusal> RefuseChange(const BookOrder& order, const KXP_ORDER_TICKET& ticket,
                                         const CSimulatedFeed& feed);

// OrderAllows bits.
int AllowedActions(const BookOrder& order);

constexpr bool IsMarketPrice(PriceKind kind)
{
    return kind == PriceKind::Market || kind == PriceKind::MarketRange;
}

// The limit that a price kind stands for; 0 at market.
double ResolvePrice(const CString& symbol, PriceKind kind, double price, const CSimulatedFeed& feed);

struct Offer
{
    double price;
    bool withinLimit;
};

// What the order would trade at now; nothing while a leg has no quote.
std::optional<Offer> BestOffer(const BookOrder& order, const CSimulatedFeed& feed);

// The shares that the best level on the other side of a one-leg order shows; nothing when the book has no volume
// there, or for a two-leg order, whose legs trade together.
std::optional<std::int64_t> OfferedShares(const BookOrder& order, const CSimulatedFeed& feed);
