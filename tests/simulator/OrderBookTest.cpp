/*
 * Drives the simulated order book from placing a ticket to reading it back through the platform's
 * queries. A ticket either opens an order or acts on an existing one; the book records a refusal
 * as an error code on the order or on its latest step, so refused orders can be inspected like
 * accepted ones. Fills come from direct calls to Fill, or from the feed's quotes once a test has
 * started the broker with automatic fills. Tests keep references to orders and watch them change,
 * so an order must stay at its address while others are added.
 */
#include "platform/proxy/OrderLookUps.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/quotes/PriceSteps.h"
#include "tests/simulator/BrokerTesting.h"

namespace {

using namespace Customer;
using enum KXP_BSType;
using testing::ElementsAre;

struct OrderBookTest : BrokerTest
{
    COrderBook& Book() { return broker->Book(); }

    // The result is dereferenced unchecked, which suits new orders: a refused one is still
    // returned, with its error code. Place gives nothing for an action sent from another account,
    // so such a ticket must go to the book directly.
    const BookOrder& Place(const CString& symbol, KXP_BSType side, double price, std::int64_t volume)
    {
        return *Book().Place(MakeTicket(kMainAccount, symbol, side, price, volume));
    }

    // The code of the refusal, if any.
    CString Change(const BookOrder& order, OrderAction action, double price = 0, std::int64_t volume = 0)
    {
        // An action adds a step to the order, and the last step holds the outcome of this one. The
        // order's earlier steps stay as they were.
        return Book().Place(MakeTicket(order, action, price, volume))->steps.back().errorCode;
    }
};

TEST_F(OrderBookTest, RejectsWhatBreaksARule)
{
    using enum KXP_TTType;
    // Accepted rows sit at the edges of the rules and refused ones just past them: 499,000 shares
    // pass and 500,000 do not, 1100 is within the limits and 1105 above them. 1002 lies inside the
    // limits but off the step of 5 that applies from 1000 up, so it gets E303 and not E302.
    const struct
    {
        const char* account;
        const char* symbol;
        KXP_TTType board;
        double price;
        std::int64_t volume;
        const char* error;
    } cases[] = {
        {kMainAccount, "2330.TW", RoundLot, 1100, 499'000, ""},
        {kMainAccount, "2303.TW", RoundLot, 43.65, 1000, ""},
        {kMainAccount, "2330.TW", IntradayOddLot, 999, 999, ""},
        {kMainAccount, "6999.TE", Emerging, 150, 1234, ""},
        {kHongKongAccount, "0005.HK", RoundLot, 72.55, 800, ""},
        {kFuturesAccount, "2330.TW", RoundLot, 1000, 1000, "E101"},
        {kMainAccount, "0000.TW", RoundLot, 10, 1000, "E102"},
        {kFuturesAccount, "TXO23000C.TF", OptionCombo, 100, 1, "E102"},
        {kFuturesAccount, "TXF1.TF", Option, 23000, 1, "E103"},
        {kMainAccount, "2330.TW", RoundLot, 1000, 0, "E201"},
        {kMainAccount, "2330.TW", RoundLot, 1000, 1500, "E201"},
        {kMainAccount, "2330.TW", OddLot, 1000, 1000, "E201"},
        {kMainAccount, "2330.TW", RoundLot, 1000, 500'000, "E202"},
        {kMainAccount, "2330.TW", RoundLot, NAN, 1000, "E301"},
        {kMainAccount, "2330.TW", RoundLot, 1105, 1000, "E302"},
        {kMainAccount, "2330.TW", RoundLot, 899, 1000, "E302"},
        {kMainAccount, "2330.TW", RoundLot, 1002, 1000, "E303"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.symbol << " " << test.price << " x " << test.volume);
        KXP_ORDER_TICKET ticket = MakeTicket(test.account, test.symbol, Buy, test.price, test.volume);
        ticket.tradeType = test.board;
        const BookOrder& order = *Book().Place(ticket);
        EXPECT_EQ(order.errorCode, test.error);
        // An empty error string starts with its terminator, so the test reads as false and the
        // whole volume must be open. A refused order leaves nothing open.
        EXPECT_EQ(order.OpenVolume(), *test.error ? 0 : test.volume);
    }
}

// A Hong Kong order kept for a number of days is good till that day, or till the Hong Kong trading day before it when
// the day is one off: from Monday 5 January 2026, 5 days is a Saturday, 41 a Sunday after a Friday that trades, and 43
// the first day of the Lunar New Year, after a Monday that trades in Hong Kong (and not in Taiwan).
TEST_F(OrderBookTest, AGoodTillDateFallsOnATradingDayOfHongKong)
{
    // The first pair is the plain case: 30 days on is Wednesday 4 February, a trading day, so the
    // date stays.
    const std::pair<int, int> kKept[] = {{30, 20260204}, {5, 20260109}, {41, 20260213}, {43, 20260216}};
    for (const auto& [days, expiry] : kKept) {
        const BookOrder& order = *Book().Place(MakeTicket(kHongKongAccount, "9988.HK", Buy, 84.5, 500));
        ASSERT_EQ(order.orderDate, kToday);
        ASSERT_TRUE(Book().KeepForDays(order.orderId, days));
        EXPECT_EQ(Book().Find(order.orderId)->expiryDate, expiry) << days;
    }
}

TEST_F(OrderBookTest, FollowsAnOrderThroughItsLife)
{
    using enum TradeNotifyKind;
    std::vector<TradeNotifyKind> events;
    Book().SetListener([&](TradeNotifyKind kind, const TradeNotifyRecord&) { events.push_back(kind); });

    // The volumes run as follows: 10,000 placed, 1000 and then 3000 filled leave 6000 open, and a
    // reduction by 2000 leaves 4000.
    const BookOrder& order = Place("2317.TW", Buy, 180, 10'000);
    EXPECT_TRUE(Book().Fill(order.orderId, 1000));
    // A refused change leaves the price alone but marks the order as having a message; the next
    // accepted change clears the mark.
    EXPECT_EQ(Change(order, OrderAction::ChangePrice, 250), "E302");
    EXPECT_EQ(order.price, 180);
    EXPECT_EQ(order.stateCode, kStateCodeHasMessage);
    EXPECT_EQ(Change(order, OrderAction::ChangePrice, 182), "");
    EXPECT_EQ(order.stateCode, 0);
    EXPECT_TRUE(Book().Fill(order.orderId, 3000));
    // The limit for a reduction is the open volume, 6000 here, not the volume first ordered.
    EXPECT_EQ(Change(order, OrderAction::Reduce, 0, 7000), "E403");
    EXPECT_EQ(Change(order, OrderAction::Reduce, 0, 2000), "");
    EXPECT_FALSE(Book().Fill(order.orderId, 5000));

    // The ticket names a real order but the wrong account, so the book returns no order at all and
    // the open volume stays untouched.
    KXP_ORDER_TICKET foreign = MakeTicket(order, OrderAction::Cancel);
    foreign.account.accountId = kSavingsAccount;
    EXPECT_FALSE(Book().Place(foreign));
    EXPECT_EQ(order.OpenVolume(), 4000);

    EXPECT_EQ(Change(order, OrderAction::Cancel), "");
    EXPECT_EQ(Change(order, OrderAction::Cancel), "E401");
    // Cancelled volume adds up the reduction of 2000 and the 4000 still open at the cancel. The
    // match price is the average by volume: (1000 * 180 + 3000 * 182) / 4000 = 181.5.
    EXPECT_EQ(order.cancelledVolume, 6000);
    EXPECT_EQ(order.matchPrice, 181.5);
    EXPECT_EQ(order.allowedActions, 0);
    EXPECT_EQ(order.statusText, "部分成交，餘量已刪");
    // Refused actions on the order are announced as well, which accounts for three of the Order
    // events. The fill of 5000 that was too large and the ticket from the other account announce
    // nothing.
    EXPECT_THAT(events, ElementsAre(Order, Match, Order, Order, Match, Order, Order, Order, Order));
}

TEST_F(OrderBookTest, FillsByItselfWhenTheQuoteReachesTheOrder)
{
    // Without automatic fills even a price above the market waits. With them, an incoming order
    // trades at the quote's price and not at its own limit: the buy at 185 pays 183, the sale at
    // 170 gets 182.5.
    EXPECT_EQ(Place("2317.TW", Buy, 185, 1000).matchedVolume, 0);
    Start({.automaticFills = true});
    EXPECT_EQ(Place("2317.TW", Buy, 185, 1000).matchPrice, 183);
    EXPECT_EQ(Place("2317.TW", Sell, 170, 1000).matchPrice, 182.5);

    // A buy at 181 does not reach the offer at 183, and an immediate order may not wait, so its
    // whole volume is cancelled.
    KXP_ORDER_TICKET immediate = MakeTicket(kMainAccount, "2317.TW", Buy, 181, 1000);
    immediate.condition = OrderCondition::Ioc;
    EXPECT_EQ(Book().Place(immediate)->cancelledVolume, 1000);

    // A last price equal to the limit is not enough; it has to go below. A resting order then
    // trades at its own limit, 2000 * 181 = 362,000, and not at the new quote.
    const BookOrder& resting = Place("2317.TW", Buy, 181, 2000);
    broker->Feed().SetLastPrice("2317.TW", 181);
    EXPECT_EQ(resting.matchedVolume, 0);
    broker->Feed().SetLastPrice("2317.TW", 180);
    EXPECT_EQ(resting.MatchedAmount(), 362'000);

    // The sample spread sells the later month for 55 points more than it pays for the near one.
    const BookOrder& spread = *Book().GetOrders(kFuturesAccount).back();
    broker->Feed().SetLastPrice("TXF2.TF", 23140);
    EXPECT_EQ(spread.matchedVolume, 0);
    broker->Feed().SetLastPrice("TXF2.TF", 23141);
    EXPECT_EQ(spread.matchedVolume, 1);
}

// An immediate order takes what the best level offers and the rest is cancelled; fill-or-kill takes all or none.
TEST_F(OrderBookTest, AnImmediateOrderTakesTheBestLevelAndLosesItsRest)
{
    Start({.automaticFills = true});
    // The quote gives the volume in lots of 1000 shares, orders in shares.
    const std::int64_t offered =
        static_cast<std::int64_t>(broker->Feed().GetNumber("2317.TW", QuoteField::AskVolume)) * 1000;
    ASSERT_GT(offered, 0);
    const double ask = broker->Feed().GetNumber("2317.TW", QuoteField::AskPrice);
    // The volumes are built from the offer, so the table holds whatever the sample quote is. A
    // fill does not use up the quoted volume: later rows meet the same offer as the first. The
    // last row shows that an order good for the day is not held to the size of the best level.
    const struct
    {
        OrderCondition condition;
        std::int64_t volume;
        std::int64_t matched;
    } cases[] = {
        {OrderCondition::Ioc, offered + 3000, offered},
        {OrderCondition::StockIoc, offered + 1000, offered},
        {OrderCondition::Ioc, 1000, 1000},
        {OrderCondition::Fok, offered + 1000, 0},
        {OrderCondition::StockFok, offered, offered},
        {OrderCondition::Rod, offered + 2000, offered + 2000},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(test.condition) << " x " << test.volume);
        KXP_ORDER_TICKET ticket = MakeTicket(kMainAccount, "2317.TW", Buy, ask, test.volume);
        ticket.condition = test.condition;
        const BookOrder& order = *Book().Place(ticket);
        EXPECT_EQ(order.matchedVolume, test.matched);
        EXPECT_EQ(order.cancelledVolume, test.condition == OrderCondition::Rod ? 0 : test.volume - test.matched);
        EXPECT_EQ(order.OpenVolume(), 0);
    }
}

TEST_F(OrderBookTest, QueriesAndLookUpsReadTheBook)
{
    // The sample day's orders would upset the exact counts below, and front() would not be the
    // order placed here.
    Book().Clear();
    const auto object = DealMgr()->GetTSObject();
    const KXP_ORDER_TICKET ticket = MakeTicket(kMainAccount, "2330.TW", Buy, 1010, 3000);
    ASSERT_TRUE(object->PlaceOrder(ticket));
    EXPECT_FALSE(broker->IsIdle()); // the event is still on its way
    const BookOrder& order = Book().GetOrders().front();
    // A fill without a price takes the order's own, so the two amount to 1000 * 1005 + 1000 * 1010
    // = 2,015,000, the sum expected below.
    Book().Fill(order.orderId, 1000, 1005);
    Book().Fill(order.orderId, 1000);
    Place("6999.TE", Buy, 78, 1000);
    Book().Place(MakeTicket(kSavingsAccount, "0056.TW", Buy, 36, 1000));
    const BookOrder& future = *Book().Place(MakeTicket(kFuturesAccount, "TXF1.TF", Sell, 23200, 1));

    const auto count = [&](const KXP_QUERY_INFO& info, const Accounts& accounts) {
        return KXPResult_QueryAll(Ask(KXPRequest_QueryAll(object, info), accounts)).value().size();
    };
    // The futures account is asked for too, yet its order is not counted: futures orders come from
    // the TFX queries.
    EXPECT_EQ(count({kToday}, {kMainAccount, kSavingsAccount, kFuturesAccount}), 3u);
    EXPECT_EQ(count({kToday, KXP_TTType::Emerging}, {kMainAccount}), 1u);
    EXPECT_EQ(count({.orderNo = order.orderNo}, {kMainAccount}), 1u);
    EXPECT_EQ(count({20260102}, {kMainAccount}), 0u);
    EXPECT_EQ(KXPResult_QueryMatch(Ask(KXPRequest_QueryMatch(object, {kToday}))).value().size(), 2u);
    EXPECT_THAT(KXPResult_QueryMatchSum(Ask(KXPRequest_QueryMatchSum(object, {}))).value(),
                ElementsAre(testing::Field(&KXP_QUERYMATCHSUM_RECORD::amount, 2'015'000)));
    EXPECT_EQ(KXPResult_TFXQueryAll(Ask(KXPRequest_TFXQueryAll(object, {}), {kFuturesAccount})).value().size(), 1u);

    // This query is given the order number, the two after it the order id. Another account asking
    // for the same order gets nothing.
    EXPECT_EQ(KXPGet_QueryOrderMatch2(object, ticket.account, {kToday, order.orderNo}).value().fills.size(), 2u);
    EXPECT_FALSE(KXPGet_QueryOrderMatch(object, {kSavingsAccount}, {kToday, order.orderId}));
    EXPECT_EQ(KXPGet_TFXQueryOrderMatch(object, {kFuturesAccount}, {kToday, future.orderId}).value().order.price,
              23200);
}

TEST_F(OrderBookTest, TheSampleDayFailsOnlyWhereItMeansTo)
{
    std::vector<CString> refused;
    for (const BookOrder& order : Book().GetOrders()) {
        if (!order.errorCode.empty())
            refused.push_back(order.symbol);
    }
    EXPECT_THAT(refused, ElementsAre("2382.TW", "2308.TW"));
    EXPECT_TRUE(broker->IsIdle());
    // An opening position whose symbol the feed does not know would have no quote to be valued by.
    for (const TradeAccountRec& account : Customer::Accounts()) {
        for (const Position& position : OpeningPositions(account.accountId))
            EXPECT_TRUE(broker->Feed().FindSymbol(position.symbol)) << position.symbol;
    }
}

TEST_F(OrderBookTest, MovingQuotesStayOnTheTickAndInsideTheLimits)
{
    Start({.movingQuotes = true, .automaticFills = true});
    const CSimulatedFeed& feed = broker->Feed();
    const double volume = feed.GetNumber("2330.TW", QuoteField::TotalVolume);
    // Quotes move with the simulated clock, so no real time passes. The grown volume proves that
    // they did move; otherwise the checks below would merely pass on the opening quotes.
    Clock::Advance(300'000);
    EXPECT_GT(feed.GetNumber("2330.TW", QuoteField::TotalVolume), volume);
    for (const SymbolInfo& symbol : feed.GetSymbols()) {
        const auto number = [&](QuoteField field) { return feed.GetNumber(symbol.id, field); };
        EXPECT_TRUE(IsOnPriceStep(symbol, number(QuoteField::LastPrice))) << symbol.id;
        EXPECT_GE(number(QuoteField::DayLow), number(QuoteField::LimitDown)) << symbol.id;
        // A limit of 0 means that the symbol has none. The day's high and low are compared, not
        // the last price, so that a breach on the way shows even after the price has come back.
        EXPECT_TRUE(number(QuoteField::LimitUp) == 0 || number(QuoteField::DayHigh) <= number(QuoteField::LimitUp))
            << symbol.id;
    }
}

} // namespace
