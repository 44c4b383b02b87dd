/*
 * Rebuilds an account's stock lots on each call: every opening holding is split into an old lot
 * and the sample past's purchases, then the book's fills run over them. WalkPositions does this
 * both for OpenPositionsOf, which values the lots left open, and for ClosedSharesOf, which keeps
 * what each closing fill took. The order of the vector stands for age, so lots are appended at the
 * back and taken from the front. A lot's originalShares less its shares tells how much of its fee
 * is used up.
 */
#include "simulator/OpenPositions.h"

#include "platform/base/Clock.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Bills.h"
#include "simulator/Ledger.h"
#include "simulator/SamplePast.h"

#include <cmath>

namespace {

constexpr int kCentDecimals = 2;
constexpr int kLongAgo = 70; // trade days
// Simple interest at 6.5 per cent a year: a loan of 100,000 costs about 17.8 a day.
constexpr double kDailyInterest = 0.065 / 365;

// A purchase opens a cash or margin position and a sale opens a short one; the opposite side
// closes.
bool Opens(const BookOrder& order)
{
    return (order.side == KXP_BSType::Sell) == IsShortOrder(order.orderType);
}

// Of the account's sample past orders, those that took from an opening holding.
std::vector<BookOrder> PastClosesAmong(std::vector<BookOrder> past, const Customer::Position& opening)
{
    std::erase_if(past, [&](const BookOrder& order) {
        return order.symbol != opening.symbol || PositionKindOf(order.orderType) != opening.orderType || Opens(order) ||
               order.matchedVolume == 0;
    });
    return past;
}

// The sample past (the account's, made once for all of its holdings) tells of the latest trades; the rest is one old
// trade at the opening's own price, so that every lot was bought at a price on the exchange's steps and the average is
// what the lots make.
void AddOpening(std::vector<OpenPosition>& positions, const SymbolInfo& symbol, const Customer::Position& opening,
                const std::vector<BookOrder>& past)
{
    std::vector<OpenPosition> known;
    std::int64_t shares = opening.shares;
    for (const BookOrder& order : past) {
        // A purchase larger than the shares still unaccounted for is passed over whole, not split:
        // of 3,000 held, with past purchases of 2,000 and 2,000, the first becomes a lot and the
        // other 1,000 shares go to the old one.
        if (order.symbol != opening.symbol || PositionKindOf(order.orderType) != opening.orderType || !Opens(order) ||
            order.matchedVolume == 0 || order.matchedVolume > shares)
            continue;
        known.push_back({symbol, opening.orderType, order.tradeDate, order.orderNo, order.matchPrice,
                         order.matchedVolume, order.matchedVolume});
        shares -= order.matchedVolume;
    }
    const std::size_t oldest = positions.size();
    if (shares > 0) {
        positions.push_back({symbol, opening.orderType, SampleTradeDay(kLongAgo).GetDateNumber(),
                             Format("W%04d", positions.size() + 1), opening.price, shares, shares});
    }
    // The old lot goes in ahead of these because Close takes from the front.
    positions.insert(positions.end(), known.begin(), known.end());
    if (positions.size() == oldest)
        return;
    OpenPosition& lot = positions[oldest];
    for (const BookOrder& sale : PastClosesAmong(past, opening))
        lot.soldBefore += sale.matchedVolume;
    // The opening count is already net of past sales, so only the original size grows: 3,000 held
    // after a sale of 1,000 makes 4,000 original shares, and those held bear the fee from 1,000 to
    // 4,000.
    lot.originalShares += lot.soldBefore;
}

// Takes the shares from the oldest positions first, adding what they had cost to `closed`. Returns the shares for
// which there was no position.
std::int64_t Close(std::vector<OpenPosition>& positions, const CString& symbol, OrderType kind, std::int64_t shares,
                   ClosedShares& closed)
{
    for (OpenPosition& position : positions) {
        if (position.symbol.id == symbol && position.kind == kind) {
            const std::int64_t taken = std::min(shares, position.shares);
            // Nothing has been counted yet only at the first lot taken from, so the date and
            // number are the oldest one's.
            if (taken > 0 && closed.shares == 0) {
                closed.tradeDate = position.tradeDate;
                closed.orderNo = position.orderNo;
            }
            // Measured before the shares come off. A sale of 1,500 from untouched lots of 1,000
            // and 2,000 bears the first lot's whole fee and the second's from 0 to 500.
            const std::int64_t soldBefore = position.originalShares - position.shares;
            if (taken > 0)
                closed.boughtFee += LotFeePart(position, soldBefore, soldBefore + taken);
            position.shares -= taken;
            shares -= taken;
            closed.shares += taken;
            closed.boughtAmount += position.price * static_cast<double>(taken);
        }
    }
    return shares;
}

void ApplyFills(std::vector<OpenPosition>& positions, const SymbolInfo& symbol, const BookOrder& order,
                ClosedShares& closed)
{
    OrderType kind = PositionKindOf(order.orderType);
    std::int64_t shares = order.matchedVolume;
    if (!Opens(order)) {
        shares = Close(positions, symbol.id, kind, shares, closed);
        // For margin and short positions, shares beyond the open lots are dropped.
        if (kind != OrderType::Cash)
            return;
        // What a cash sale could not take from holdings is owed: selling 3,000 with 2,000 held
        // leaves a short of 1,000. If all were held, a lot of zero shares is pushed, which
        // OpenPositionsOf removes.
        kind = OrderType::DayTradeShort;
    } else if (kind == OrderType::Cash) {
        // A cash purchase covers owed shares first. The result stays local, so the purchase's own
        // entry in `closed` remains empty.
        ClosedShares covered;
        shares = Close(positions, symbol.id, OrderType::DayTradeShort, shares, covered);
    }
    // The original size is the whole fill, so that its one fee spreads over all of it: a purchase
    // of 3,000 that covers 1,000 keeps 2,000, bearing the part from 1,000 to 3,000.
    positions.push_back({symbol, kind, order.tradeDate, order.orderNo, order.matchPrice, order.matchedVolume, shares});
}

// The positions that the day began with, moved by the day's fills; with what each closing fill took.
std::vector<OpenPosition> WalkPositions(const ServiceCall& call, const CString& accountId,
                                        std::map<CString, ClosedShares>& closed)
{
    std::vector<OpenPosition> positions;
    const std::vector<BookOrder> past = SamplePastOrders(accountId);
    for (const Customer::Position& opening : Customer::OpeningPositions(accountId)) {
        if (const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(opening.symbol))
            AddOpening(positions, *symbol, opening, past);
    }
    for (const BookOrder* order : call.book.GetOrders(accountId)) {
        const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(order->symbol);
        // The subscript makes an entry even for a fill that only opens; ClosedSharesOf drops
        // those.
        if (symbol && order->marketKind == MarketKind::Stock && order->matchedVolume > 0)
            ApplyFills(positions, *symbol, *order, closed[order->orderId]);
    }
    return positions;
}

// A loan runs from the day that the purchase settled to the day that a sale of today would settle.
int DaysOfLoan(const OpenPosition& position)
{
    const CTime now = Clock::Now();
    const auto settled = [&](int tradeDate) {
        return CTime::FromNumbers(SettlementDateOf(tradeDate, MarketKind::Stock)).value_or(now).GetTime();
    };
    // Calendar days, not trade days: without holidays, a purchase on Monday valued on Thursday
    // runs from Wednesday to the next Monday, five days.
    return static_cast<int>((settled(now.GetDateNumber()) - settled(position.tradeDate)) / CTime::kSecondsPerDay);
}

void Value(OpenPosition& position, double lastPrice)
{
    const CString& currency = position.symbol.currency;
    const bool twd = currency == "TWD";
    const auto cut = [&](double amount) { return CTradeUtility::Truncing(amount, twd ? 0 : kCentDecimals); };
    const auto fee = [&](double amount) { return BrokerageFeeOn(amount, currency); };
    const auto proceeds = [&](double amount) {
        return amount - fee(amount) - SaleTaxOn(amount, position.symbol, SampleTradeDay(0).GetDateNumber());
    };

    const double traded = cut(position.price * static_cast<double>(position.shares));
    const double value = cut(lastPrice * static_cast<double>(position.shares));
    const double heldFee = HeldBuyingFee(position);
    position.lastPrice = lastPrice;
    position.marketValue = value;
    position.outlay = traded + heldFee;
    if (position.kind == OrderType::Margin || position.kind == OrderType::Short) {
        const bool margin = position.kind == OrderType::Margin;
        const Bill bill = MakeLotBill(position.symbol.id, position.kind, margin ? KXP_BSType::Buy : KXP_BSType::Sell,
                                      position.price, position.shares);
        if (margin) {
            position.loanOrCollateral = bill.loan;
            position.interest = cut(position.loanOrCollateral * kDailyInterest * DaysOfLoan(position));
            position.ownFunds = bill.ownFunds;
            position.outlay -= position.loanOrCollateral;
        } else {
            position.loanOrCollateral = bill.collateral;
            position.shortFee = bill.shortFee;
            // A short seller puts in only the deposit, which replaces the traded amount and fee
            // set above.
            position.outlay = position.ownFunds = bill.deposit;
        }
    }

    // For owed shares the sale is past and the purchase still to come, so today's value is the
    // cost and its fee is worked out afresh. Held shares are the reverse, with what is left of the
    // fee already charged.
    const bool owed = position.kind == OrderType::Short || position.kind == OrderType::DayTradeShort;
    const double sold = owed ? traded : value;
    const double bought = owed ? value : traded;
    const double buyingFee = owed ? fee(bought) : heldFee;
    // Interest and shortFee stay zero unless the branch above filled them, so it has to run first.
    position.profit = cut(proceeds(sold) - bought - buyingFee - position.interest - position.shortFee);
}

} // namespace

// The range counts from the first of the original shares, not of those still held. The fee is
// worked out on the whole purchase before it is divided.
double LotFeePart(const OpenPosition& lot, std::int64_t from, std::int64_t to)
{
    const CString& currency = lot.symbol.currency;
    const MoneyUnit unit = MoneyUnitOf(currency);
    const double bought = ToMoney(lot.price * static_cast<double>(lot.originalShares), MoneyRounding::TowardZero, unit);
    return FeePart(BrokerageFeeOn(bought, currency), from, to, lot.originalShares, unit);
}

double HeldBuyingFee(const OpenPosition& position)
{
    return LotFeePart(position, position.originalShares - position.shares, position.originalShares);
}

// Lots and orders are matched by this kind. It never gives DayTradeShort, which ApplyFills sets
// itself.
OrderType PositionKindOf(OrderType type)
{
    if (IsMarginOrder(type))
        return OrderType::Margin;
    return IsShortOrder(type) ? OrderType::Short : OrderType::Cash;
}

std::vector<OpenPosition> OpenPositionsOf(const ServiceCall& call, const CString& accountId)
{
    std::map<CString, ClosedShares> closed;
    std::vector<OpenPosition> positions = WalkPositions(call, accountId, closed);
    std::erase_if(positions, [](const OpenPosition& position) { return position.shares == 0; });
    for (OpenPosition& position : positions)
        Value(position, call.feed.GetPriceNow(position.symbol.id));
    return positions;
}

std::map<CString, ClosedShares> ClosedSharesOf(const ServiceCall& call, const CString& accountId)
{
    std::map<CString, ClosedShares> closed;
    WalkPositions(call, accountId, closed);
    // A sale only partly met from holdings stays, with fewer shares than it sold; LedgerTradesOf
    // compares the two before it gives a purchase.
    std::erase_if(closed, [](const auto& entry) { return entry.second.shares == 0; });
    return closed;
}

std::vector<BookOrder> PastClosesOf(const Customer::Position& opening)
{
    return PastClosesAmong(SamplePastOrders(opening.accountId), opening);
}

// The day's fills are not applied, so `shares` is the count when the day began.
std::optional<OpenPosition> OldestLot(const ServiceCall& call, const Customer::Position& opening)
{
    // Numbered as among all the account's positions.
    std::vector<OpenPosition> lots;
    const std::vector<BookOrder> past = SamplePastOrders(opening.accountId);
    // Holdings ahead of the wanted one are added too, since an old lot's number depends on how
    // many lots precede it: after three, it is W0004.
    for (const Customer::Position& held : Customer::OpeningPositions(opening.accountId)) {
        const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(held.symbol);
        if (!symbol)
            continue;
        const std::size_t first = lots.size();
        AddOpening(lots, *symbol, held, past);
        if (held.symbol == opening.symbol && held.orderType == opening.orderType)
            return lots.size() > first ? std::optional(lots[first]) : std::nullopt;
    }
    return std::nullopt;
}
