// A trading day that starts empty, for the tests of the order and fill screens.
#pragma once

#include "framework/query/QueryMessages.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/proxy/RecordXml.h"
#include "resources/tw_orders/Forms.h"
#include "tests/support/ScreenTest.h"

using namespace Customer;
using enum KXP_BSType;

// Plays a trading day at the test broker, so that a screen can be opened before, between or after
// its orders and fills. Placing and filling each stamp the book with the next second and then let
// the screens settle, so the order of calls is the order of times. Ids returned by Place lead back
// to the orders; looking one up needs an id the book knows.
class DayTest : public ScreenTest
{
protected:
    DayTest() { Broker().Book().Clear(); }

    // Each a second later than the one before. Returns the order's id.
    CString Place(const KXP_ORDER_TICKET& ticket)
    {
        Broker().Book().SetTimeOfDay(m_time++);
        const CString orderId = Broker().Book().Place(ticket)->orderId;
        Settle();
        return orderId;
    }

    CString Place(const CString& symbol, KXP_BSType side, double price, std::int64_t volume,
                  const CString& account = kMainAccount)
    {
        return Place(MakeTicket(account, symbol, side, price, volume));
    }

    CString PlaceOddLot(const CString& symbol, KXP_BSType side, double price, std::int64_t volume)
    {
        KXP_ORDER_TICKET ticket = MakeTicket(kMainAccount, symbol, side, price, volume);
        ticket.tradeType = KXP_TTType::IntradayOddLot;
        return Place(ticket);
    }

    void Fill(const CString& orderId, std::optional<std::int64_t> volume = {}, std::optional<double> price = {})
    {
        Broker().Book().SetTimeOfDay(m_time++);
        EXPECT_TRUE(Broker().Book().Fill(orderId, volume, price));
        Settle();
    }

    const BookOrder& Order(const CString& orderId) { return *Broker().Book().Find(orderId); }
    void Tick() { Advance(kHousekeepingMilliseconds); }

    CViewBase& OpenOn(const CString& className, const CString& account = kMainAccount)
    {
        CViewBase& view = Open(className);
        SelectAccount(account);
        // Forgets the requests made by opening, so a test sees only those that follow.
        Broker().ClearReceived();
        return view;
    }

private:
    // Read as 10:00:00; the plain increment stays a clock time for sixty steps.
    int m_time = 100000;
};
