// A screen test on a day's order book: orders placed and filled in turn, a second of the day apart.
#pragma once

#include "simulator/OrderBook.h"
#include "tests/support/ScreenTest.h"

// Place, PlaceAs and Fill share one clock, so the book sees the events in the order the test makes
// them, the first at 100000 and the next at 100001.
class DayBookTest : public ScreenTest
{
protected:
    // A test starts from an empty book, so it sees only the orders it places itself.
    DayBookTest() { Broker().Book().Clear(); }

    CString Place(const CString& symbol, KXP_BSType side, double price, std::int64_t volume,
                  const CString& account = Customer::kMainAccount)
    {
        return PlaceAs(OrderType::Cash, symbol, side, price, volume, account);
    }

    CString PlaceAs(OrderType type, const CString& symbol, KXP_BSType side, double price, std::int64_t volume,
                    const CString& account = Customer::kMainAccount)
    {
        Broker().Book().SetTimeOfDay(m_time++);
        KXP_ORDER_TICKET ticket = MakeTicket(account, symbol, side, price, volume);
        ticket.orderType = type;
        const CString orderId = Broker().Book().Place(ticket)->orderId;
        Settle();
        return orderId;
    }

    // A fill that the book refuses fails the test but does not stop it. An omitted volume or price
    // is left for the book to settle.
    void Fill(const CString& orderId, std::optional<std::int64_t> volume = {}, std::optional<double> price = {})
    {
        Broker().Book().SetTimeOfDay(m_time++);
        EXPECT_TRUE(Broker().Book().Fill(orderId, volume, price));
        Settle();
    }

private:
    int m_time = 100000;
};
