/*
 * Plays a fixed list of orders, changes and fills into the order book at set times of day. A chain
 * on CDayScript starts with Order, and the calls after it act on the order that the book last
 * returned. The Enter functions go by market, not by time, so the book's clock jumps back between
 * them: the stocks end at 95846 and the futures start at 84512. End has to come last, as it lifts
 * the fixed time and lets the clock run on from the latest entry.
 */
#include "simulator/SampleDay.h"

#include "simulator/Customer.h"
#include "simulator/OrderBook.h"
#include "simulator/SamplePast.h"

namespace {

using namespace Customer;
using enum KXP_BSType;

// Enters orders, and what became of the latest one, at given times of day.
class CDayScript
{
public:
    explicit CDayScript(COrderBook& book) : m_book(book) {}

    // Times are whole numbers read as hhmmss: 90005 is 09:00:05. They are written without a
    // leading zero, which would make the literal octal.
    CDayScript& Order(int time, const KXP_ORDER_TICKET& ticket)
    {
        At(time);
        m_order = m_book.Place(ticket);
        return *this;
    }

    // Needs an earlier Order, since m_order starts out null. A volume or price that is left out
    // reaches the book as nullopt, which leaves the choice to the book.
    CDayScript& Fill(int time, std::optional<std::int64_t> volume = {}, std::optional<double> price = {})
    {
        At(time);
        m_book.Fill(m_order->orderId, volume, price);
        return *this;
    }

    CDayScript& KeepForDays(int days)
    {
        m_book.KeepForDays(m_order->orderId, days);
        return *this;
    }

    // A cancel, like the changes below, is itself placed as a ticket made from the current order.
    // The ticket is built before m_order is replaced, and later calls in the chain act on what
    // Place returned for it.
    CDayScript& Cancel(int time) { return Order(time, MakeTicket(*m_order, OrderAction::Cancel)); }
    CDayScript& Reprice(int time, double price)
    {
        return Order(time, MakeTicket(*m_order, OrderAction::ChangePrice, price));
    }
    CDayScript& Reduce(int time, std::int64_t volume)
    {
        return Order(time, MakeTicket(*m_order, OrderAction::Reduce, 0, volume));
    }

    // The server answers as of a time after the script's last entry, whenever it starts.
    void End()
    {
        m_book.MarkSampleDay();
        // At leaves the book at a fixed time, which has to be lifted before the clock can run.
        m_book.SetTimeOfDay(std::nullopt);
        m_book.RunClockAfter(m_lastTime);
    }

private:
    void At(int time)
    {
        m_book.SetTimeOfDay(time, SampleMilliseconds(time));
        // The maximum is needed because entries are not in time order: the Hong Kong orders come
        // last but end at 95640, before the stocks' 95846.
        m_lastTime = std::max(m_lastTime, time);
    }

    COrderBook& m_book;
    // Borrowed from the book, so it must stay valid there until the chain's next call has used it.
    const BookOrder* m_order = nullptr;
    int m_lastTime = 0;
};

// This and the helpers below take a ticket by value and hand it back changed, so they can be
// nested around MakeTicket.
KXP_ORDER_TICKET With(OrderType type, KXP_ORDER_TICKET ticket)
{
    ticket.orderType = type;
    return ticket;
}

KXP_ORDER_TICKET With(OrderOffset offset, KXP_ORDER_TICKET ticket)
{
    ticket.offset = offset;
    return ticket;
}

KXP_ORDER_TICKET OddLot(KXP_ORDER_TICKET ticket)
{
    ticket.tradeType = KXP_TTType::IntradayOddLot;
    return ticket;
}

// The ticket passed in is the first leg; symbol2 and side2 describe the second.
KXP_ORDER_TICKET SellingAgainst(const char* symbol, KXP_TTType type, KXP_ORDER_TICKET ticket)
{
    ticket.tradeType = type;
    ticket.symbol2 = symbol;
    ticket.side2 = Sell;
    return ticket;
}

KXP_ORDER_TICKET BuyingAgainst(const char* symbol, KXP_TTType type, KXP_ORDER_TICKET ticket)
{
    ticket = SellingAgainst(symbol, type, std::move(ticket));
    ticket.side2 = Buy;
    return ticket;
}

void EnterStocks(CDayScript& day)
{
    // A buy at up to 1010, of which the first 1000 shares are filled at 1005, below the limit
    // price.
    day.Order(90005, MakeTicket(kMainAccount, "2330.TW", Buy, 1010, 2000)).Fill(90006, 1000, 1005).Fill(90041);
    day.Order(90312, MakeTicket(kMainAccount, "2317.TW", Sell, 182.5, 3000)).Fill(91530, 1000);
    day.Order(90748, With(OrderType::Margin, MakeTicket(kMainAccount, "2303.TW", Buy, 48.3, 5000)))
        .Fill(90802, 2000)
        .Fill(90955);
    day.Order(91120, MakeTicket(kMainAccount, "0050.TW", Buy, 62.2, 3000)).Reprice(92210, 62.6).Reduce(92405, 1000);
    day.Order(91433, MakeTicket(kMainAccount, "2454.TW", Buy, 1250, 1000)).Cancel(93018);
    day.Order(91902, OddLot(MakeTicket(kMainAccount, "3008.TW", Buy, 2520, 15))).Fill(92000);
    // Half of the 2000 is filled first, so the cancel concerns the other 1000.
    day.Order(92547, With(OrderType::Short, MakeTicket(kMainAccount, "2603.TW", Sell, 207, 2000)))
        .Fill(92611, 1000)
        .Cancel(94002);
    // The sample's reference price is 285, and with a daily limit of 10 percent nothing above
    // 313.5 is accepted. The same sum refuses the change to 440 for 2308 further down: 395 * 1.1 =
    // 434.5.
    day.Order(93105, MakeTicket(kMainAccount, "2382.TW", Buy, 320, 1000)); // above the limit, so it fails
    day.Order(93340, MakeTicket(kMainAccount, "030001.TW", Sell, 2.25, 10000)).Fill(93341);
    day.Order(93622, MakeTicket(kMainAccount, "030004.TW", Buy, 1.65, 15000));
    day.Order(93815, MakeTicket(kMainAccount, "00625K.TW", Buy, 7.82, 2000)).Fill(93950);
    KXP_ORDER_TICKET emerging = MakeTicket(kMainAccount, "6999.TE", Buy, 78, 1000);
    // SampleSymbols marks 6999 as an emerging stock, and this order names one of the SampleBrokers
    // to deal with.
    emerging.brokerCode = "9A0T";
    day.Order(94127, emerging);

    day.Order(94310, MakeTicket(kSavingsAccount, "0056.TW", Buy, 36.85, 5000)).Fill(94422);
    day.Order(94536, OddLot(MakeTicket(kSavingsAccount, "00878.TW", Buy, 22.2, 380)));
    // The refused change leaves a message on the order.
    day.Order(94809, MakeTicket(kBranchAccount, "2308.TW", Sell, 402, 1000)).Reprice(95130, 440);
    day.Order(95244, MakeTicket(kBranchAccount, "2002.TW", Sell, 23, 4000)).Fill(95301, 3000, 23.05).Fill(95318);
    day.Order(95519, MakeTicket(kFamilyAccount, "2884.TW", Buy, 27.55, 6000)).Fill(95846, 2000);
}

void EnterFuturesAndOptions(CDayScript& day)
{
    using enum OrderOffset;
    day.Order(84512, With(Open, MakeTicket(kFuturesAccount, "TXF1.TF", Buy, 23020, 2)))
        .Fill(84513, 1, 23018)
        .Fill(84520);
    day.Order(90230, With(Close, MakeTicket(kFuturesAccount, "TXF1.TF", Sell, 23150, 1)));
    day.Order(91045, With(DayTrade, MakeTicket(kFuturesAccount, "MXF1.TF", Buy, 23050, 4))).Fill(91210, 1);
    day.Order(91822, MakeTicket(kFuturesAccount, "CDF1.TF", Buy, 1005, 2)).Cancel(92950);
    day.Order(93308, With(Open, MakeTicket(kFuturesAccount, "TXO22800P.TF", Buy, 195, 3))).Fill(93415);
    // A bought call spread: the combination is priced as its second leg less its first, and takes the second
    // leg's side.
    day.Order(94417, BuyingAgainst("TXO23000C.TF", KXP_TTType::OptionCombo,
                                   With(Open, MakeTicket(kFuturesAccount, "TXO23200C.TF", Sell, 104, 2))))
        .Fill(94418);
    // Sells TXF2 against a bought TXF1 for 55, while the sample's last prices are 37 apart (23122
    // - 23085); the script enters no fill for it.
    day.Order(95003,
              SellingAgainst("TXF2.TF", KXP_TTType::FuturesSpread, MakeTicket(kFuturesAccount, "TXF1.TF", Buy, 55, 1)));
}

void EnterHongKong(CDayScript& day)
{
    // Volumes here are whole lots, whose size differs by symbol: 200 of 0700 are two lots of 100,
    // and 1200 of 0005 are three of 400.
    day.Order(93210, MakeTicket(kHongKongAccount, "0700.HK", Buy, 412, 200)).Fill(93305, 100, 411.8).Fill(93342);
    day.Order(94055, MakeTicket(kHongKongAccount, "0005.HK", Sell, 72.9, 1200)).Fill(94730, 400);
    day.Order(94920, MakeTicket(kHongKongAccount, "9988.HK", Buy, 84.5, 500)).KeepForDays(30);
    day.Order(95115, MakeTicket(kHongKongAccount, "1299.HK", Buy, 57, 400)).Cancel(95640);
}

} // namespace

void EnterSampleDay(COrderBook& book)
{
    CDayScript day(book);
    EnterStocks(day);
    EnterFuturesAndOptions(day);
    EnterHongKong(day);
    day.End();
}
