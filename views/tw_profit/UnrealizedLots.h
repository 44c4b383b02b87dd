// The lots behind one row of the unrealised profit, their totals, and the request that sets or clears the match
// prices that the customer gives them.
#pragma once

#include "platform/base/FigureValue.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

// One lot behind a row of the unrealised profit. A figure that the server does not give has no value: it shows empty
// and counts in no total or rate.
struct UnrealizedLot
{
    int number = 0; // SEQ
    CString name;
    CString stock;
    CString tradeDate;    // TDATE as sent, yyyymmdd
    int originalDate = 0; // OTDATE; 0 when there is none
    CString termSeqNo;
    CString kind;
    std::optional<std::int64_t> quantity;
    std::optional<double> matchPrice; // ORI_PRICE
    std::optional<double> price;      // SF_PRICE
    std::optional<double> cost;
    std::optional<double> marketValue;
    std::optional<double> profit;
    std::optional<double> replyRate; // PNL_RATE
    std::optional<double> breakEven; // RLPRICE
    bool takesCustomPrice = false;   // SW_SETPRICE "Y"
    bool customised = false;         // SF_MARK "Y"
    CString currencyName;
    CString currency;
};

std::optional<std::vector<UnrealizedLot>> ParseUnrealizedLots(const CString& reply);

// Profit over cost in per cent, 0 while the cost is less than a whole unit; nothing without both.
std::optional<double> LotProfitRate(std::optional<double> profit, std::optional<double> cost);

// The sums of the figures given; a sum that no lot gives a figure has no value.
struct UnrealizedLotTotals
{
    FigureSum quantity;
    FigureSum cost;
    FigureSum marketValue;
    FigureSum profit;
    FigureSum replyRates; // the sum of the lots' own rates, which colours the total's rate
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
