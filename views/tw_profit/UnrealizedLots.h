// The lots behind one row of the unrealised profit, their totals, and the request that sets or clears the match
// prices that the customer gives them.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

struct UnrealizedLot
{
    int number = 0; // SEQ
    CString name;
    CString stock;
    CString tradeDate;    // TDATE as sent, yyyymmdd
    int originalDate = 0; // OTDATE; 0 when there is none
    CString termSeqNo;
    CString kind;
    std::int64_t quantity = 0;
    double matchPrice = 0; // ORI_PRICE
    double price = 0;      // SF_PRICE
    double cost = 0;
    double marketValue = 0;
    double profit = 0;
    double replyRate = 0;          // PNL_RATE
    double breakEven = 0;          // RLPRICE
    bool takesCustomPrice = false; // SW_SETPRICE "Y"
    bool customised = false;       // SF_MARK "Y"
    CString currencyName;
    CString currency;
};

std::optional<std::vector<UnrealizedLot>> ParseUnrealizedLots(const CString& reply);

// Profit over cost in per cent, 0 while the cost is less than a whole unit.
double LotProfitRate(double profit, double cost);

struct UnrealizedLotTotals
{
    std::int64_t quantity = 0;
    double cost = 0;
    double marketValue = 0;
    double profit = 0;
    double replyRates = 0; // the sum of the lots' own rates, which colours the total's rate
};

UnrealizedLotTotals SumLots(const std::vector<UnrealizedLot>& lots);

// A lot as the request names it, with the price typed for it: empty for none.
struct TypedLotPrice
{
    const UnrealizedLot* lot = nullptr;
    CString typed;
};

enum class PriceAction
{
    Clear, // every lot goes back to its traded price
    Set    // the lots with a typed price take it
};

// The six parameters: actions, dates, trade numbers, stocks, prices and the count. Nothing when no lot is selected.
std::optional<std::vector<CString>> BuildPriceParams(PriceAction action, const std::vector<TypedLotPrice>& lots);

// One adjustment that makes up the cost of a lot. A figure that the server does not give has no value and shows empty.
struct CostAdjustment
{
    int number = 0; // its place in the reply, counting the summary line too
    CString stock;
    CString name;
    CString type; // TRTYPE
    CString tradeDate;
    CString originalDate; // "-" for none
    CString termSeqNo;    // MTHSEQ2
    std::optional<double> price;
    std::optional<std::int64_t> quantity;
    std::optional<double> amount;
    std::optional<double> fee;
    std::optional<std::int64_t> interest;
    std::optional<double> soldAmount;
    std::optional<double> soldFee;
    std::optional<double> tax;
    std::optional<std::int64_t> bondInterest;
};

// The line of the lot's adjusted figures, which closes the reply.
struct CostAdjustmentTotal
{
    std::optional<double> price;
    std::optional<std::int64_t> quantity;
    std::optional<std::int64_t> amount; // whole dollars
};

struct CostAdjustments
{
    std::vector<CostAdjustment> lines;
    std::optional<CostAdjustmentTotal> total; // nothing when the reply has no such line
};

std::optional<CostAdjustments> ParseCostAdjustments(const CString& reply);
