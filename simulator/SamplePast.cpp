/*
 * Turns a fixed table of past orders into full book entries for one account. SamplePastOrders
 * walks the table and hands each matching row to MakeOrder, which fills in the common part through
 * MakePastOrderEntry, adds the entry step, and then either marks the order refused or lets
 * AddOutcome replay its fills and cancellation. Dates are counted back from the clock's present
 * day, so the history moves along with it, while times, prices and ids come from the table alone.
 * A refusal also draws on the account's opening positions and on transfers under review to say how
 * much could have been sold.
 */
#include "simulator/SamplePast.h"

#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/quotes/QuoteProxy.h"
#include "simulator/Customer.h"
#include "simulator/MarketCalendar.h"
#include "simulator/OrderBook.h"
#include "simulator/ShareTransfers.h"

namespace {

using namespace Customer;
constexpr KXP_BSType Buy = KXP_BSType::Buy;
constexpr KXP_BSType Sell = KXP_BSType::Sell;
using enum KXP_TTType;

struct PastFill
{
    int time;
    std::int64_t volume;
    double price;
};

// One row of the table, with the defaults describing a cash order in round lots that was neither
// cancelled nor refused. A row that is not refused needs either fills for its whole volume or a
// cancelTime, because AddOutcome calls anything without a cancelTime completely filled.
struct PastOrder
{
    int daysBack;
    int time;
    const char* account;
    const char* symbol;
    KXP_BSType side;
    double price; // 0 for a market order
    std::int64_t volume;
    std::vector<PastFill> fills = {};
    KXP_TTType board = RoundLot;
    OrderType type = OrderType::Cash;
    // As HHMMSS, like the other times; 0 means that the order was not cancelled.
    int cancelTime = 0;
    bool refusedAsShortOfShares = false; // a sale of more than could be sold
};

// clang-format off
const PastOrder kOrders[] = {
    {24, 91204, kMainAccount, "2303.TW", Buy, 51.2, 10000, {{91207, 4000, 51.2}, {91531, 6000, 51.2}}, RoundLot, OrderType::OwnMargin},
    {17, 103822, kMainAccount, "6999.TE", Buy, 72.4, 1000, {{103904, 1000, 72.4}}, Emerging},
    {17, 104015, kMainAccount, "6999.TE", Buy, 72.4, 500, {{104102, 500, 72.4}}, Emerging},
    {9, 90316, kMainAccount, "2881A.TW", Buy, 61.8, 2000, {{101140, 2000, 61.8}}},
    {6, 94450, kMainAccount, "2882.TW", Sell, 67.5, 4000, {{94451, 4000, 67.5}}},
    {6, 91005, kSavingsAccount, "0056.TW", Buy, 36.2, 5000, {{91148, 5000, 36.2}}},
    {3, 110932, kMainAccount, "2382.TW", Buy, 262, 2000, {{112018, 2000, 262}}, RoundLot, OrderType::OwnMargin},
    {2, 90127, kMainAccount, "2603.TW", Sell, 214.5, 3000, {{90128, 3000, 214.5}}, RoundLot, OrderType::OwnShort},
    {2, 101544, kMainAccount, "00625K.TW", Buy, 7.42, 4000, {{103007, 4000, 7.42}}},
    {2, 131002, kMainAccount, "2891.TW", Sell, 38.4, 6000, {{131210, 6000, 38.4}}},
    {2, 93318, kBranchAccount, "2002.TW", Buy, 23.2, 2000, {{93420, 2000, 23.2}}},
    {1, 90012, kMainAccount, "2330.TW", Buy, 995, 1000, {{90013, 1000, 993}}},
    {1, 90841, kMainAccount, "2317.TW", Sell, 181, 5000, {{90902, 1000, 181.5}, {93517, 2000, 181}}, RoundLot, OrderType::Cash, 112406},
    {1, 92230, kMainAccount, "3008.TW", Buy, 2505, 10, {{92300, 10, 2505}}, IntradayOddLot},
    {.daysBack = 1, .time = 95106, .account = kMainAccount, .symbol = "2454.TW", .side = Sell, .price = 1290, .volume = 3000, .refusedAsShortOfShares = true},
    {1, 101719, kMainAccount, "030001.TW", Buy, 0, 5000, {{101719, 5000, 2.08}}},
    {1, 110254, kMainAccount, "2609.TW", Buy, 70.5, 2000, {}, RoundLot, OrderType::Cash, 125931},
    {1, 141003, kMainAccount, "0050.TW", Buy, 62.35, 1000, {{143000, 1000, 62.35}}, FixedPrice},
    {1, 134512, kSavingsAccount, "00878.TW", Buy, 22.3, 620, {{143000, 620, 22.3}}, OddLot},
    {1, 100536, kBranchAccount, "2308.TW", Sell, 396, 1000, {{101203, 1000, 396}}},
    {1, 94728, kFamilyAccount, "2884.TW", Buy, 27.45, 3000, {{95011, 3000, 27.45}}},
};
// clang-format on

// The cash shares of a stock that the account held as that trade day began: those of today's opening, less what the
// fills of the days since brought.
std::int64_t HeldAsTheDayBegan(const PastOrder& order)
{
    // Several cash positions in the same stock add up; margin and short positions are left out.
    std::int64_t shares = 0;
    for (const Position& position : OpeningPositions(order.account)) {
        if (position.symbol == order.symbol && position.orderType == OrderType::Cash)
            shares += position.shares;
    }
    for (const PastOrder& later : kOrders) {
        // Only rows with a smaller daysBack count, so fills of the order's own day are not undone.
        // The refused row of the table is one day back and no row is more recent, so for it the
        // loop changes nothing and today's opening is the answer.
        if (later.daysBack >= order.daysBack || later.account != order.account || later.symbol != order.symbol ||
            later.type != OrderType::Cash)
            continue;
        for (const PastFill& fill : later.fills)
            shares += later.side == Buy ? -fill.volume : fill.volume;
    }
    return shares;
}

// A sale beyond what could be sold is refused with the whole lots that could: those held, less those that a transfer
// under review holds back.
CString ShortOfSharesMessage(const PastOrder& sale)
{
    const int date = SampleTradeDay(sale.daysBack).GetDateNumber();
    // Shares under review can exceed those held, and the floor of 0 keeps the message from quoting
    // a negative number.
    const std::int64_t sellable =
        std::max<std::int64_t>(HeldAsTheDayBegan(sale) - SharesUnderReview(sale.account, sale.symbol, date), 0);
    // An unknown symbol, or one without a lot size, counts in lots of 1, which keeps the division
    // below from dividing by zero. The division drops odd shares: 2500 sellable shares in lots of
    // 1000 are reported as 2.
    const std::int64_t lotSize = std::max(LookUpSymbol(sale.symbol).value_or(SymbolInfo{}).lotSize, 1);
    return Format("庫存不足，可賣出數量為%lld張", static_cast<long long>(sellable / lotSize));
}

// Gives back the new step so that the caller can add to it. Use the reference before adding
// another step, since growing the list may move the ones already there.
OrderStep& AddStep(BookOrder& order, StepKind kind, int time, double price, std::int64_t volume)
{
    return order.steps.emplace_back(OrderStep{kind, time, SampleMilliseconds(time), price, volume});
}

void AddOutcome(BookOrder& order, const PastOrder& past)
{
    for (const PastFill& fill : past.fills) {
        // The id joins the order's id and the time of the fill: the fill at 90902 of order 9000013
        // becomes 9000013090902. Two fills of one order therefore need different times.
        AddStep(order, StepKind::Fill, fill.time, fill.price, fill.volume).fillId =
            Format("%s%06d", order.orderId, fill.time);
        order.matchedVolume += fill.volume;
        // The volume has already been raised by this fill, so the divisor is above 0 and the
        // average covers the fills so far. For 1000 at 181.5 and 2000 at 181 it ends at about
        // 181.17.
        order.matchPrice = order.MatchedAmount() / static_cast<double>(order.matchedVolume);
    }
    order.statusText = "完全成交";
    if (past.cancelTime != 0) {
        // What the fills left over: the order for 5000 with 3000 matched cancels 2000, and one
        // without fills cancels its whole volume. This has to follow the loop, which adds up
        // matchedVolume.
        order.cancelledVolume = order.volume - order.matchedVolume;
        AddStep(order, StepKind::Cancel, past.cancelTime, order.price, order.cancelledVolume);
        // Worded only now, once the matched and cancelled volumes are both final; it replaces the
        // text set above.
        order.statusText = OrderStatusText(order);
    }
}

BookOrder MakeOrder(const PastOrder& past, int serial)
{
    BookOrder order = MakePastOrderEntry(past.account, past.symbol, past.side, past.price, past.volume,
                                         SampleTradeDay(past.daysBack).GetDateNumber(), past.time);
    order.orderId = Format("9%06d", serial);
    order.tradeType = past.board;
    order.orderType = past.type;

    // The reference is used again only in the refused branch, which adds no further step;
    // AddOutcome may add some, so do not use it after that call.
    OrderStep& entry = AddStep(order, StepKind::New, past.time, past.price, past.volume);
    // A refused order gets no order number and no fills, and its error is written both on the
    // order and on its entry step.
    if (past.refusedAsShortOfShares) {
        order.state = OrderState::Failed;
        order.statusText = "委託失敗";
        order.errorCode = entry.errorCode = "E0312";
        order.errorMessage = entry.errorMessage = ShortOfSharesMessage(past);
    } else {
        order.orderNo = Format("X%04d", serial);
        AddOutcome(order, past);
    }
    return order;
}

} // namespace

int SampleMilliseconds(int time)
{
    constexpr int kModulus = 997;
    // The remainder lies between 0 and 996, so it always fits in three digits; 91204 gives 477.
    return time % kModulus;
}

CTime SampleTradeDay(int daysBack)
{
    return AddBusinessDays(Clock::Now(), -daysBack);
}

BookOrder MakePastOrderEntry(const CString& accountId, const CString& symbol, KXP_BSType side, double price,
                             std::int64_t volume, int tradeDate, int time)
{
    BookOrder order;
    order.accountId = accountId;
    order.tradeDate = order.orderDate = tradeDate;
    order.orderTime = time;
    order.orderMilliseconds = SampleMilliseconds(time);
    order.symbol = symbol;
    // A symbol that the lookup does not know still makes an order, with its name and currency left
    // at their defaults.
    if (const std::optional<SymbolInfo> info = LookUpSymbol(symbol)) {
        order.symbolName = info->name;
        order.currency = info->currency;
    }
    order.side = side;
    order.priceKind = price > 0 ? PriceKind::Limit : PriceKind::Market;
    order.condition = price > 0 ? OrderCondition::Rod : OrderCondition::Ioc;
    order.price = price;
    order.volume = volume;
    order.sourceCode = "5";
    order.sourceName = "網路";
    return order;
}

// Nothing is sorted here: the result is oldest first only because the rows of each account stand
// in that order in the table.
std::vector<BookOrder> SamplePastOrders(const CString& accountId)
{
    std::vector<BookOrder> orders;
    int serial = 0;
    for (const PastOrder& past : kOrders) {
        // Counted before the account is checked, so an order's ids are unique across accounts and
        // do not depend on which account asks. A row inserted into the table shifts the ids of
        // those after it.
        ++serial;
        if (past.account == accountId)
            orders.push_back(MakeOrder(past, serial));
    }
    return orders;
}
