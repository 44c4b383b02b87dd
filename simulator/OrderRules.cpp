/*
 * Judges tickets against the simulated exchange's rules and works out the price at which an order
 * would trade now, keeping no state of its own. A new order is checked for its legs, credit,
 * volume and price in that order, and the first failure is the answer; an empty verdict means
 * acceptance. Changes reuse the volume and price checks with the board of the order in the book,
 * not that of the ticket. BestOffer and OfferedShares read the opposite side of the quotes for the
 * matching of accepted orders.
 */
#include "simulator/OrderRules.h"

#include "platform/quotes/PriceSteps.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Customer.h"
#include "simulator/SimulatedFeed.h"

#include <cmath>

namespace {

using Verdict = std::optional<OrderRefusal>;

constexpr OrderRefusal kWrongAccount{"E101", "此帳號無法交易這項商品"};
constexpr OrderRefusal kUnknownSymbol{"E102", "查無此商品代號"};
constexpr OrderRefusal kWrongBoard{"E103", "交易別與商品不符"};
constexpr OrderRefusal kNoSide{"E104", "買賣別錯誤"};
constexpr OrderRefusal kNoCredit{"E105", "此交易別不得信用交易"};
constexpr OrderRefusal kBadVolume{"E201", "委託數量錯誤"};
constexpr OrderRefusal kTooLarge{"E202", "委託數量超過單筆上限"};
constexpr OrderRefusal kBadPrice{"E301", "委託價格錯誤"};
constexpr OrderRefusal kOutsideLimits{"E302", "委託價格超過漲跌停範圍"};
constexpr OrderRefusal kOffTick{"E303", "委託價格不符合升降單位"};
constexpr OrderRefusal kNothingOpen{"E401", "委託已無剩餘數量，無法刪改"};
constexpr OrderRefusal kPriceIsFixed{"E402", "此委託不得改價"};
constexpr OrderRefusal kReducesTooMuch{"E403", "減量數量超過剩餘數量"};

// Counted in lots and multiplied by the symbol's lot size, whereas the next limit applies to
// contracts as they are.
constexpr std::int64_t kMostLots = 499;
constexpr std::int64_t kMostContracts = 200;
// Sums and prices are rounded to this before they are compared, so that binary remainders do not
// decide a limit.
constexpr int kFinestDecimals = 4;

bool IsOddLot(KXP_TTType type)
{
    return type == KXP_TTType::OddLot || type == KXP_TTType::IntradayOddLot;
}

// Emerging stocks trade on a stock account like listed ones.
MarketKind AccountKindFor(SymbolMarket market)
{
    if (market == SymbolMarket::FutOpt)
        return MarketKind::FutOpt;
    return market == SymbolMarket::HongKong ? MarketKind::HongKong : MarketKind::Stock;
}

bool TradesOnBoard(const SymbolInfo& symbol, KXP_TTType type)
{
    using enum KXP_TTType;
    if (symbol.kind == SymbolKind::Future)
        return type == Futures || type == FuturesSpread || type == AfterHoursFutures;
    if (symbol.kind == SymbolKind::Option)
        return type == Option || type == OptionCombo || type == AfterHoursOption;
    if (symbol.market == SymbolMarket::Emerging)
        return type == Emerging;
    return type == RoundLot || type == FixedPrice || IsOddLot(type);
}

Verdict RefuseLeg(const KXP_ORDER_TICKET& ticket, const std::optional<SymbolInfo>& symbol, KXP_BSType side)
{
    // This test comes first because the ones below read the symbol. RefuseNewOrder also relies on
    // it when it dereferences the first leg's symbol.
    if (!symbol)
        return kUnknownSymbol;
    const TradeAccountRec* account = Customer::FindAccount(ticket.account.accountId);
    if (!account || !account->TradesOn(AccountKindFor(symbol->market)))
        return kWrongAccount;
    if (!TradesOnBoard(*symbol, ticket.tradeType))
        return kWrongBoard;
    return side == KXP_BSType::Buy || side == KXP_BSType::Sell ? Verdict() : kNoSide;
}

Verdict RefuseVolume(const SymbolInfo& symbol, KXP_TTType type, std::int64_t volume)
{
    if (volume < 1)
        return kBadVolume;
    if (symbol.market == SymbolMarket::FutOpt)
        return volume > kMostContracts ? kTooLarge : Verdict();
    // With a lot of 1000 shares, 1 to 999 pass and 1000 is refused, as that belongs on the
    // round-lot board.
    if (IsOddLot(type))
        return volume >= symbol.lotSize ? kBadVolume : Verdict();
    // Emerging stocks need not trade in whole lots. The lower bound of 1 avoids a division by
    // zero.
    if (type != KXP_TTType::Emerging && volume % std::max(symbol.lotSize, 1) != 0)
        return kBadVolume;
    // With a lot of 1000 shares, the most is 499000.
    return volume > kMostLots * symbol.lotSize ? kTooLarge : Verdict();
}

Verdict RefusePrice(const SymbolInfo& symbol, KXP_TTType type, const KXP_ORDER_TICKET& ticket,
                    const CSimulatedFeed& feed)
{
    if (IsMarketPrice(ticket.priceKind) || type == KXP_TTType::FixedPrice)
        return {};
    // Checks the price that the kind stands for, so an order at a limit or at the reference is
    // judged by the feed's number and not by the ticket's.
    const double price = ResolvePrice(symbol.id, ticket.priceKind, ticket.price, feed);
    // A spread is the difference of two prices, which may well be zero or less.
    if (!std::isfinite(price) || (price <= 0 && type != KXP_TTType::FuturesSpread))
        return kBadPrice;
    // A combined price belongs to neither leg, so the first symbol's steps and limits say nothing
    // about it.
    if (IsTwoLeg(type))
        return {};
    if (!IsOnPriceStep(symbol, price))
        return kOffTick;
    const double onTick = CTradeUtility::Rounding(price, kFinestDecimals);
    const double limitUp = feed.GetNumber(symbol.id, QuoteField::LimitUp);
    // A limit-up that is not above 0 means no upper bound.
    if ((limitUp > 0 && onTick > limitUp) || onTick < feed.GetNumber(symbol.id, QuoteField::LimitDown))
        return kOutsideLimits;
    return {};
}

// What one unit costs: the ask to a buyer, and to a seller the bid as a negative.
std::optional<double> CostOf(const CString& symbol, KXP_BSType side, const CSimulatedFeed& feed)
{
    const bool buys = side == KXP_BSType::Buy;
    const double price = feed.GetNumber(symbol, buys ? QuoteField::AskPrice : QuoteField::BidPrice);
    // The sign lets legs simply be added: buying at 120 and selling at 50 costs 70.
    return price > 0 ? std::optional(buys ? price : -price) : std::nullopt;
}

} // namespace

Verdict RefuseNewOrder(const KXP_ORDER_TICKET& ticket, const CSimulatedFeed& feed)
{
    const std::optional<SymbolInfo> symbol = feed.FindSymbol(ticket.symbol);
    if (const Verdict refusal = RefuseLeg(ticket, symbol, ticket.side))
        return refusal;
    // The second leg is checked for symbol, account, board and side only; volume and price are
    // judged once, by the first symbol.
    if (IsTwoLeg(ticket.tradeType)) {
        if (const Verdict refusal = RefuseLeg(ticket, feed.FindSymbol(ticket.symbol2), ticket.side2))
            return refusal;
    }
    const bool onCredit = IsMarginOrder(ticket.orderType) || IsShortOrder(ticket.orderType);
    if (onCredit && (IsOddLot(ticket.tradeType) || ticket.tradeType == KXP_TTType::Emerging))
        return kNoCredit;
    if (const Verdict refusal = RefuseVolume(*symbol, ticket.tradeType, ticket.volume))
        return refusal;
    return RefusePrice(*symbol, ticket.tradeType, ticket, feed);
}

Verdict RefuseChange(const BookOrder& order, const KXP_ORDER_TICKET& ticket, const CSimulatedFeed& feed)
{
    if (order.OpenVolume() == 0)
        return kNothingOpen;
    // Answered before the symbol is looked up, so an order can be cancelled even when the feed no
    // longer knows its symbol.
    if (ticket.action == OrderAction::Cancel || ticket.action == OrderAction::CancelStanding)
        return {};
    const std::optional<SymbolInfo> symbol = feed.FindSymbol(order.symbol);
    if (!symbol)
        return kUnknownSymbol;
    // The reduction itself must be a valid volume for the board: a round-lot order with lots of
    // 1000 cannot be reduced by 500.
    if (ticket.action == OrderAction::Reduce)
        return ticket.volume > order.OpenVolume() ? kReducesTooMuch
                                                  : RefuseVolume(*symbol, order.tradeType, ticket.volume);
    // These are the bits that the book stored at the order's last step, so they are only as fresh
    // as that.
    if (!(order.allowedActions & OrderAllows::Change))
        return kPriceIsFixed;
    if (ticket.action == OrderAction::Amend) {
        // The ticket gives a new total. With 4 matched and 1 cancelled, 5 would leave nothing open
        // and is refused; 6 is the least.
        if (ticket.volume <= order.matchedVolume + order.cancelledVolume)
            return kReducesTooMuch;
        if (const Verdict refusal = RefuseVolume(*symbol, order.tradeType, ticket.volume))
            return refusal;
    }
    return RefusePrice(*symbol, order.tradeType, ticket, feed);
}

int AllowedActions(const BookOrder& order)
{
    using namespace OrderAllows;
    if (order.OpenVolume() == 0)
        return 0;
    // Futures and options orders offer no reduction, and even one at market may change its price.
    if (order.marketKind == MarketKind::FutOpt)
        return Cancel | Change;
    const bool fixedPrice =
        IsOddLot(order.tradeType) || order.tradeType == KXP_TTType::FixedPrice || IsMarketPrice(order.priceKind);
    return Cancel | Reduce | (fixedPrice ? 0 : Change);
}

double ResolvePrice(const CString& symbol, PriceKind kind, double price, const CSimulatedFeed& feed)
{
    switch (kind) {
    case PriceKind::LimitUp:
        return feed.GetNumber(symbol, QuoteField::LimitUp);
    case PriceKind::LimitDown:
        return feed.GetNumber(symbol, QuoteField::LimitDown);
    case PriceKind::Reference:
        return feed.GetNumber(symbol, QuoteField::ReferencePrice);
    default:
        // Only the plain limit kinds get here with a use for the caller's price; the cases above
        // ignore it.
        return IsMarketPrice(kind) ? 0 : price;
    }
}

std::optional<Offer> BestOffer(const BookOrder& order, const CSimulatedFeed& feed)
{
    if (order.tradeType == KXP_TTType::FixedPrice)
        return Offer{order.price, true};
    const std::optional<double> first = CostOf(order.symbol, order.side, feed);
    // A one-leg order gets 0 for the second leg, so that the sum below is simply its own cost.
    const std::optional<double> second = IsTwoLeg(order.tradeType) ? CostOf(order.symbol2, order.side2, feed) : 0;
    if (!first || !second)
        return std::nullopt;
    const double cost = CTradeUtility::Rounding(*first + *second, kFinestDecimals);
    // A futures spread is priced as its second, later month less its first.
    const bool pays = order.tradeType == KXP_TTType::FuturesSpread ? order.side2 == KXP_BSType::Buy : cost > 0;
    // Buying the later month at 18050 and selling the first at 18000 costs 50 and gives a price of
    // 50. The reverse, at 18040 and 18010, costs -30 and gives 30.
    const double price = pays ? cost : -cost;
    // A payer wants at most the limit, a receiver at least the limit.
    return Offer{price, IsMarketPrice(order.priceKind) || (pays ? price <= order.price : price >= order.price)};
}

std::optional<std::int64_t> OfferedShares(const BookOrder& order, const CSimulatedFeed& feed)
{
    if (IsTwoLeg(order.tradeType) || order.tradeType == KXP_TTType::FixedPrice)
        return std::nullopt;
    const bool buys = order.side == KXP_BSType::Buy;
    const double lots = feed.GetNumber(order.symbol, buys ? QuoteField::AskVolume : QuoteField::BidVolume);
    const std::optional<SymbolInfo> symbol = feed.FindSymbol(order.symbol);
    // Written as a negation so that a volume that is not a number fails too.
    if (!(lots > 0) || !symbol)
        return std::nullopt;
    // Round-lot quotes count lots, so 3 at a lot of 1000 are 3000 shares; odd lots and contracts
    // are taken one for one.
    const int lotSize = IsOddLot(order.tradeType) || order.marketKind == MarketKind::FutOpt ? 1 : symbol->lotSize;
    return static_cast<std::int64_t>(lots) * lotSize;
}
