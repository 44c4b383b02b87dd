// The user's budget for the day, and the cash that the day's stock orders take from it.
#pragma once

#include "platform/proxy/OrderFigures.h"
#include "platform/trade/Order.h"

inline constexpr const char* kBudgetFileName = "QueryTrade.xml";

// What the estimate needs to know of an order's stock.
struct BudgetQuote
{
    double limitUp = 0;
    double limitDown = 0;
    double lastPrice = 0;
    double marginLoanPercent = 0;
    double shortDepositPercent = 0;
    bool gold = false;
};

// Whether the order ties up anything at all: it stands, and has not been cancelled whole.
bool TiesUpCash(const COrder& order);

// What a purchase or a short sale takes in cash, as its bill charges it: a purchase the part that is not lent and its
// fee, a short sale its deposit; 0 for any other order. Filled shares count as well as open ones, and both at the
// order's price. Nothing where the price to expect is not above zero (missing, or damaged), or where the server gives
// no value for a volume that tells what is open: no amount is made of it.
std::optional<double> EstimateOpenAmount(const COrder& order, const BudgetQuote& quote);
// With the stock's present quote; nothing for a stock that has none.
std::optional<double> EstimateOpenAmount(const COrder& order);

// What is left of the budget; nothing while no budget is set, whose rest would read as a budget overspent.
std::optional<double> BudgetLeft(double budget, double used);

std::string WriteBudgetXml(double budget);
// Nothing for a file that is not well-formed; 0 for one without an amount.
std::optional<double> ReadBudgetXml(std::string_view bytes);
