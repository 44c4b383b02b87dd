// The open positions of a stock account with the profit that the server has worked out, the profit that closing
// them at a typed price would give, and the totals of each currency.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the server calls the kind of a position.
inline constexpr const char* kKindCash = "0";
inline constexpr const char* kKindMarginPurchase = "3";
inline constexpr const char* kKindShortSale = "4";
inline constexpr const char* kKindShort = "S"; // a short that a later buy closes

// One reply row. The figures are kept as the server sent them where a rule reads them as text.
struct UnrealizedPosition
{
    int number = 0; // 1, 2, 3 ... in reply order
    CString termSeqNo;
    CString stock;
    CString name;
    CString kind;         // OTYPE
    CString quantityText; // RQTY
    std::int64_t quantity = 0;
    double marketPrice = 0;      // SF_PRICE
    double cost = 0;             // COST
    double marketValue = 0;      // ASSET_REAL
    double profit = 0;           // SF_PNL
    bool profitFromCost = false; // SF_MARK "Y": the rate is the profit over the cost
    double replyRate = 0;        // PNL_RATE
    double referencePrice = 0;   // RLPRICE
    double feeRate = 0;
    double taxRate = 0;
    double loan = 0;           // CRDBAMT: the loan of a purchase, the collateral of a short
    double shortFunds = 0;     // CRSFAMT
    double interest = 0;       // CRDBINT
    double borrowingFee = 0;   // INSU_FEE
    CString setPrice;          // SW_SETPRICE, handed to the detail
    std::int64_t boardLot = 0; // QUNIT
    CString currencyName;
    CString currency;
    // From the quotes, not the reply: what the row is named by (the symbol's name, or for a warrant or another
    // derivative its underlying's) and the underlying's name; SNAME and nothing for a symbol that they do not know.
    CString displayName;
    CString underlyingName;
};

// Nothing for a malformed reply.
std::optional<std::vector<UnrealizedPosition>> ParseUnrealizedPositions(const CString& reply);

// In per cent: from the server's rate, or from the profit over the cost; 0 without a cost.
double PositionRate(const UnrealizedPosition& position);
double ProfitRate(double profit, double cost);

// What the price of a position's closing trade brings in, from the price in hundredths so that no binary fraction
// takes a dollar off: 1000 shares at 32.30 make 32300.
std::int64_t TradeValue(std::int64_t quantity, double price);

// The typed price that a row is recomputed at, and what the position would gain or lose if it were closed there.
struct ProfitInputs
{
    CString kind;
    std::int64_t quantity = 0;
    std::int64_t cost = 0;
    double feeRate = 0;
    double taxRate = 0;
    double loan = 0;
    double interest = 0;
    double shortFunds = 0;
    double borrowingFee = 0;
    bool emergingGold = false; // traded by the tenth of the quantity and free of tax
};

ProfitInputs ProfitInputsOf(const UnrealizedPosition& position, bool emergingGold);

// Nothing for a kind without a formula: such a row shows no result and adds to no total.
std::optional<std::int64_t> ProfitAt(const ProfitInputs& inputs, double price);

struct UnrealizedTotal
{
    double cost = 0;
    double marketValue = 0;
    double profit = 0;
    std::int64_t recomputed = 0;
    bool hasRows = false;
};

using UnrealizedTotals = CurrencyTotals<UnrealizedTotal>;

// The sums of each currency; a row of any other currency is in none.
UnrealizedTotals SumPositions(const std::vector<UnrealizedPosition>& positions);
