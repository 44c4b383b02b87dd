// How a test reads an order off a row as the user does, and writes one that left the screen in the same form, so
// that the two compare as texts; and the pushes that change the rows between a look and a send.
#pragma once

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>

namespace shown {

// The parts of an order that a user reads off a row, in one line: "9A01-1234567 S 2330 3@191.000 #A0012".
struct ShownOrder
{
    CString account;
    char side = '?';
    CString code;
    CString volume;
    CString price;
    CString orderNo;

    CString Line() const
    {
        return Format("%s %c %s %s@%s", account, side, code, volume, price) + (orderNo.empty() ? "" : " #" + orderNo);
    }
};

// What may be said after a send: only the server's answer, that it refused an order, as it may refuse what a test's
// edits ask for, or what it took, order by order or in counts. That the order left as shown is what these tests look
// at.
inline auto OnlyRefusals()
{
    return testing::Each(testing::AnyOf(testing::HasSubstr("委託失敗"), testing::HasSubstr("成功：書號"),
                                        testing::HasSubstr(" 筆：成功 ")));
}

// The first word that looks like an account number: "證 9A01-1234567 林曉雯" gives 9A01-1234567.
inline CString AccountIn(const CString& text)
{
    for (const CString& word : Split(text, ' ')) {
        if (word.find('-') != CString::npos && std::any_of(word.begin(), word.end(), ::isdigit))
            return word;
    }
    return text;
}

// "台積電(2330)" gives 2330, "2330.TW" gives 2330.
inline CString CodeIn(const CString& text)
{
    if (const size_t open = text.rfind('('); open != CString::npos && text.back() == ')')
        return text.substr(open + 1, text.size() - open - 2);
    return text.substr(0, text.find('.'));
}

inline char Reversed(char side)
{
    return side == 'B' ? 'S' : side == 'S' ? 'B' : side;
}

inline char SideIn(const CString& text)
{
    const bool buys = text.find("買") != CString::npos;
    const bool sells = text.find("賣") != CString::npos;
    return buys == sells ? '?' : buys ? 'B' : 'S';
}

inline CString Number(double value)
{
    return Format("%.3f", value);
}

// "1,200", "380股" and "3張" are numbers in the unit the row shows.
inline CString NumberIn(const CString& text)
{
    CString plain = ReplaceAll(Trim(text), ",", "");
    for (const char* unit : {"股", "張"}) {
        if (plain.ends_with(unit))
            plain.resize(plain.size() - CString(unit).size());
    }
    return plain.empty() || plain.find_first_not_of("0123456789.-") != CString::npos ? "'" + text + "'"
                                                                                     : Number(ToDouble(plain));
}

// What a push does to the rows between the tick and the send.
using Push = std::function<void(COrderBook& book)>;

// Places an order as another program of the customer would, which the broker then pushes.
inline Push Placing(const char* account, const char* symbol, KXP_BSType side, double price, std::int64_t volume)
{
    return [=](COrderBook& book) { book.Place(MakeTicket(account, symbol, side, price, volume)); };
}

// Fills a sample order whole, as the market would.
inline Push Filling(const char* orderNo)
{
    return [=](COrderBook& book) {
        const BookOrder* order = book.FindByOrderNo(orderNo);
        ASSERT_NE(order, nullptr) << orderNo;
        book.Fill(order->orderId);
    };
}

// Places and fills an order.
inline Push Trading(const char* account, const char* symbol, KXP_BSType side, double price, std::int64_t volume,
                    OrderType type = OrderType::Cash)
{
    return [=](COrderBook& book) {
        KXP_ORDER_TICKET ticket = MakeTicket(account, symbol, side, price, volume);
        ticket.orderType = type;
        const BookOrder* order = book.Place(ticket);
        ASSERT_NE(order, nullptr);
        book.Fill(order->orderId);
    };
}

} // namespace shown
