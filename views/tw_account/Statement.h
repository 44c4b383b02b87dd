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

struct StatementRow
{
    int tradeDate = 0;
    CString orderNo;
    CString market;
    CString typeName;
    Side side = Side::None;
    CString stock;
    CString stockName;
    std::int64_t quantity = 0;
    double price = 0;
    CString currency;
    CString currencyName;
    double amount = 0;
    double fee = 0;
    double tax = 0;
    double insuranceFee = 0;
    std::int64_t ownFunds = 0;         // of a margin purchase, or the deposit of a short sale
    std::int64_t loanOrCollateral = 0; // likewise
    double interest = 0;
    std::int64_t bondInterest = 0;
    double shortFee = 0;
    std::int64_t profit = 0;
    double netAmount = 0;
};

using StockBookGroup = std::span<const StatementRow>;

struct StatementCurrencyTotal
{
    double amount = 0;
    double netAmount = 0;
    double fee = 0;
    double tax = 0;
    double insuranceFee = 0;
    double shortFee = 0;
    double interest = 0;
    bool hasRows = false;
};

// By trade date, and within a day as they were sent. With a symbol, only its rows. Nothing for a malformed reply.
std::optional<std::vector<StatementRow>> ParseStatement(const CString& reply, const CString& symbol);

// One group for each trade date of rows that are in order.
std::vector<StockBookGroup> GroupRows(std::span<const StatementRow> rows);

StatementCurrencyTotal TotalOf(std::span<const StatementRow> rows, const StatementCurrency& currency);

// The totals in whole units, as the summary shows them.
StatementCurrencyTotal WholeTotalOf(std::span<const StatementRow> rows, const StatementCurrency& currency);
