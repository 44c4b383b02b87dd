// An account's day trades, stock by stock, and the orders that would close them.
#pragma once

#include "platform/trade/Order.h"

#include <optional>
#include <vector>

enum class DayTradeKind
{
    Cash,  // shares bought and sold outright
    Credit // margin purchases set off against short sales
};

// What was done on one side of a stock. Volumes are shares. A figure the reply leaves empty has no value.
struct DayTradeSide
{
    std::optional<double> ordered;
    std::optional<double> matched;
    std::optional<double> matchPrice;
    std::int64_t closingVolume = 0; // what an order of this side would close
    CString closingText;            // the same, as its button shows it
};

struct DayTrade
{
    CString code; // the exchange's
    CString name;
    DayTradeSide buy;
    DayTradeSide sell;
    std::optional<double> referencePrice;
    std::optional<double> closedProfit; // both profits are the server's; no quote changes them
    std::optional<double> openProfit;

    // The symbol id of a listed stock, whose price its row shows.
    CString GetListedSymbol() const;
    // The id on whichever market has the code; the code itself when none has.
    CString FindSymbol() const;
};

struct DayTradeFigure
{
    UINT name = 0;                      // a string id
    std::optional<std::int64_t> amount; // none when no row or limit gives it
};

struct DayTradeReport
{
    std::vector<DayTrade> trades;
    std::vector<DayTradeFigure> summary;
};

// Nothing for a malformed reply.
std::optional<DayTradeReport> ParseDayTrades(const CString& reply, DayTradeKind kind);

// Without an account and a price.
COrder MakeClosingOrder(const DayTrade& trade, DayTradeKind kind, Side side);
