// The closed trades of a stock account with their realised profit, the subtotals of each currency, the trades
// behind one of them, and the costs that the customer sets for them.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

// One reply row of the date-range query, or the subtotal of a currency.
struct RealizedLine
{
    bool subtotal = false;
    CString stock;
    CString name;
    CString tradeDate; // TDATE as sent, yyyymmdd
    CString termSeqNo;
    CString kind; // OTYPE
    CString typeName;
    // The figures have no value where the server gives none: such a figure shows empty and counts in no subtotal.
    std::optional<std::int64_t> quantity;
    std::optional<double> price;     // ORI_PRICE
    std::optional<double> netAmount; // NETAMT
    std::optional<double> cost;      // SF_COST: the cost that the profit is reckoned from
    std::optional<double> profit;    // SF_PNL
    std::optional<double> replyRate; // SF_PNL_RATE
    std::optional<double> replyCost; // COST: the cost that the server worked out itself
    bool customCost = false;         // SF_MARK "Y": the customer has set the cost
    CString currencyName;
    CString currency;
};

// Nothing for a malformed reply.
std::optional<std::vector<RealizedLine>> ParseRealizedLines(const CString& reply);

// The rows that are shown, in reply order, then a subtotal for each currency that has any: TWD, CNY, USD. A symbol
// keeps only its own rows (its part before a "."), whatever its case; a row of another currency is neither shown
// nor summed.
std::vector<RealizedLine> BuildRealizedReport(const std::vector<RealizedLine>& lines, const CString& symbol);

// The rate in per cent, nothing without one: a cost of 0 or without a value gives no rate.
std::optional<double> LineRate(const RealizedLine& line);

// The cost that the customer has set, where it differs from the server's; nothing where either has no value.
std::optional<double> CustomCostOf(const RealizedLine& line);

// A row whose cost is to be sent, and that cost.
struct CostToSend
{
    const RealizedLine* line = nullptr;
    double cost = 0;
};

// The six parameters that set the costs: actions, dates, trade numbers, stocks, costs and the count. Nothing when
// no row is given.
std::optional<std::vector<CString>> BuildCostParams(const std::vector<CostToSend>& rows);

// One trade behind a realised row. A figure that the server does not give has no value and shows empty; one kept as
// sent is then empty.
struct RealizedTrade
{
    CString stock;
    CString name;
    CString tradeDate;    // TDATE as sent
    CString originalDate; // OTDATE as sent; "--" or empty for none
    CString termSeqNo;
    CString typeName;
    CString quantity; // as sent
    CString price;    // ORI_PRICE as sent
    std::optional<double> amount;
    std::optional<double> fee;
    std::optional<double> tax;
    CString borrowingFee;                 // INSU_FEE as sent
    std::optional<std::int64_t> ownFunds; // CRSFAMT + DNAMT, of those given; 0 for a margin purchase's sale
    std::optional<std::int64_t> loan;     // CRDBAMT + GTAMT, of those given
    CString interest;                     // CRDBINT as sent
    CString bondInterest;                 // BONDINT as sent
    CString lendingFee;                   // DBDLFEE as sent
    std::optional<double> netAmount;
};

std::optional<std::vector<RealizedTrade>> ParseRealizedTrades(const CString& reply);
