// Today's trades of stock accounts as the server books them, a group of rows for each account with the subtotals of
// each currency, and the net amounts of all accounts together.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

// One reply row of the summary of an account's trades. A figure that the server gives no value has none: it shows
// empty and counts in no subtotal.
struct RealTimeTrade
{
    CString stock;
    CString name;
    CString typeName;
    std::optional<std::int64_t> quantity;
    std::optional<double> amount;    // AMT
    std::optional<double> netAmount; // NETAMT: what the customer receives, negative for what they pay
    CString currencyName;
    CString currency;
};

std::optional<std::vector<RealTimeTrade>> ParseRealTimeTrades(const CString& reply);

// Each sum has no value where no row gives one.
struct TradeSums
{
    FigureSum quantity;
    FigureSum amount;
    FigureSum netAmount;
    bool hasData = false;
};

using TradeTotals = CurrencyTotals<TradeSums>;

// A subtotal row of one currency.
struct TradeSubtotal
{
    CString currency;
    CString currencyName;
    TradeSums sums;
};

// Of one account: the trades in reply order, then a subtotal for each currency that has any, TWD, CNY, USD. A trade
// of another currency is shown but counted nowhere.
struct AccountTrades
{
    CString accountText;
    std::vector<RealTimeTrade> trades;
    std::vector<TradeSubtotal> subtotals;
};

AccountTrades GroupAccountTrades(CString accountText, std::vector<RealTimeTrade> trades);

// The Taiwan dollar is shown in whole dollars cut toward zero, the others rounded to the cent that they settle in, as
// every screen writes them; nothing for an amount without a value. The number, for what goes by the figure as shown,
// and its text.
std::optional<double> ShownAmount(const CString& currency, std::optional<double> amount);
CString AmountText(const CString& currency, std::optional<double> amount);

// Adds an account's subtotals to the totals of every account queried.
void AddSubtotals(TradeTotals& totals, const AccountTrades& account);
