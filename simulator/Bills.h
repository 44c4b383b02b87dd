// What the fills of the customer's stock orders come to: amounts, fees, taxes, loans and what is paid or received.
#pragma once

#include "platform/trade/DayTrade.h"
#include "simulator/BookOrder.h"
#include "simulator/Service.h"

// The fills of one order. The simulated broker lends only on purchases and short sales.
struct Bill
{
    BookOrder order;
    double amount = 0;
    double fee = 0;
    double tax = 0;
    double loan = 0;
    double ownFunds = 0;
    double deposit = 0;
    double collateral = 0;
    double shortFee = 0;
    double net = 0; // what the customer receives
};

// The broker's fee and a sale's tax on a traded amount, by the library's fee rule as the server charges them: cut to
// the dollar, the fee raised to the minimum. An amount in another currency is charged to the cent, without minimum.
// The tax is the one of the symbol on that trade date (yyyymmdd).
double BrokerageFeeOn(double amount, const CString& currency = "TWD");
double SaleTaxOn(double amount, const SymbolInfo& symbol, int tradeDate);
// The tax on the sale that closes a day trade of that symbol: half the rate of a sale for shares in cash, a fund's or
// warrant's own rate, the full rate on credit.
double DayTradeTaxOn(double amount, SymbolKind kind, DayTradeCategory category);
// What lending the shares of a short sale of that amount costs, cut to the dollar.
double ShortSaleFeeOn(double amount);

Bill MakeBill(const BookOrder& order);

// The bill of one fill at that price: what a lot that is still open came to when it was traded.
Bill MakeLotBill(const CString& symbol, OrderType type, KXP_BSType side, double price, std::int64_t shares);

// The filled orders of the request's first account traded between the two dates, the sample past's and today's.
std::vector<Bill> BillsBetween(const ServiceCall& call, int from, int to);
// The same of one account.
std::vector<Bill> BillsOf(const ServiceCall& call, const CString& accountId, int from, int to);

// The fields that every reply about a bill has: kind, side, stock, trade number, quantity, price and the amounts.
ReplyFields BillFields(const Bill& bill);
