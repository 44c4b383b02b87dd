// A customer's statement: its rows, their groups and their totals.
#pragma once

#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

#include <optional>
#include <span>
#include <vector>

struct StatementCurrency
{
    const char* code;
    const char* name;

    CString Text() const;
};

// Only these are totalled. The first is the home currency.
inline constexpr StatementCurrency kStatementCurrencies[] = {{"TWD", "台幣"}, {"CNY", "人民幣"}, {"USD", "美元"}};

// A figure the reply leaves empty has no value, and no total counts it.
struct StatementRow
{
    int tradeDate = 0;
    CString orderNo;
    CString market;
    CString typeName;
    Side side = Side::None;
    CString stock;
    CString stockName;
    std::optional<std::int64_t> quantity;
    std::optional<double> price;
    CString currency;
    CString currencyName;
    std::optional<double> amount;
    std::optional<double> fee;
    std::optional<double> tax;
    std::optional<double> insuranceFee;
    std::optional<std::int64_t> ownFunds;         // of a margin purchase, or the deposit of a short sale
    std::optional<std::int64_t> loanOrCollateral; // likewise
    std::optional<double> interest;
    std::optional<std::int64_t> bondInterest;
    std::optional<double> shortFee;
    std::optional<std::int64_t> profit;
    std::optional<double> netAmount;
};

using StockBookGroup = std::span<const StatementRow>;

// A sum that none of its rows gives has no value.
struct StatementCurrencyTotal
{
    std::optional<double> amount;
    std::optional<double> netAmount;
    std::optional<double> fee;
    std::optional<double> tax;
    std::optional<double> insuranceFee;
    std::optional<double> shortFee;
    std::optional<double> interest;
    bool hasRows = false;
};

// By trade date, and within a day as they were sent. With a symbol, only its rows. Nothing for a malformed reply.
std::optional<std::vector<StatementRow>> ParseStatement(const CString& reply, const CString& symbol);

// One group for each trade date of rows that are in order.
std::vector<StockBookGroup> GroupRows(std::span<const StatementRow> rows);

StatementCurrencyTotal TotalOf(std::span<const StatementRow> rows, const StatementCurrency& currency);

// The totals as the summary shows them: each rounded once to the unit that its currency settles in, the dollar or
// the cent.
StatementCurrencyTotal ShownTotalOf(std::span<const StatementRow> rows, const StatementCurrency& currency);
