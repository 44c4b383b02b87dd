// The open positions of a stock account with the profit that the server has worked out, the profit that closing
// them at a typed price would give, and the totals of each currency.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Types.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/Fees.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the server calls the kind of a position.
inline constexpr const char* kKindCash = "0";
inline constexpr const char* kKindMarginPurchase = "3";
inline constexpr const char* kKindShortSale = "4";
inline constexpr const char* kKindShort = "S"; // a short that a later buy closes

// One reply row. The figures are kept as the server sent them where a rule reads them as text; a figure that the
// server gives no value has none, shows empty and makes nothing that needs it.
struct UnrealizedPosition
{
    int number = 0; // 1, 2, 3 ... in reply order
    CString termSeqNo;
    CString stock;
    CString name;
    CString kind;         // OTYPE
    CString quantityText; // RQTY
    std::optional<std::int64_t> quantity;
    std::optional<double> marketPrice;    // SF_PRICE
    std::optional<double> cost;           // COST
    std::optional<double> marketValue;    // ASSET_REAL
    std::optional<double> profit;         // SF_PNL
    bool profitFromCost = false;          // SF_MARK "Y": the rate is the profit over the cost
    std::optional<double> replyRate;      // PNL_RATE
    std::optional<double> referencePrice; // RLPRICE
    std::optional<double> feeRate;
    std::optional<double> taxRate;
    std::optional<double> loan;         // CRDBAMT: the loan of a purchase, the collateral of a short
    std::optional<double> shortFunds;   // CRSFAMT
    std::optional<double> interest;     // CRDBINT
    std::optional<double> borrowingFee; // INSU_FEE
    CString setPrice;                   // SW_SETPRICE, handed to the detail
    std::int64_t boardLot = 0;          // QUNIT
    CString currencyName;
    CString currency;
    // From the quotes, not the reply: what the row is named by (the symbol's name, or for a warrant or another
    // derivative its underlying's) and the underlying's name; SNAME and nothing for a symbol that they do not know.
    CString displayName;
    CString underlyingName;
    // What the quotes know of the symbol, which a relief of its sale tax goes by; a symbol that they do not know is
    // given none.
    SymbolInfo symbol;
};

// Nothing for a malformed reply.
std::optional<std::vector<UnrealizedPosition>> ParseUnrealizedPositions(const CString& reply);

// In per cent: from the server's rate, or from the profit over the cost; 0 with a cost of 0, nothing where a figure
// that it needs has no value.
std::optional<double> PositionRate(const UnrealizedPosition& position);
std::optional<double> ProfitRate(std::optional<double> profit, std::optional<double> cost);

// What the price of a position's closing trade brings in, cut to the whole dollar or to the cent of a foreign
// currency, from the price in hundredths so that no binary fraction takes a dollar off: 1000 shares at 32.30 make
// 32300.
double TradeValue(std::int64_t quantity, double price, MoneyUnit unit = MoneyUnit::Dollar);

// The typed price that a row is recomputed at, and what the position would gain or lose if it were closed there.
// A position in a foreign currency is charged in it, to the cent and without the least fee in Taiwan dollars.
struct ProfitInputs
{
    CString kind;
    CString currency = CString(kHomeCurrency);
    std::int64_t quantity = 0;
    double cost = 0; // brought to the unit of the currency
    double feeRate = 0;
    double taxRate = 0; // of a sale on the day that the profit is worked out for
    double loan = 0;
    double interest = 0;
    double shortFunds = 0;
    double borrowingFee = 0;
    bool emergingGold = false; // traded by the tenth of the quantity and free of tax
};

// Of a position closed on a trade date (yyyymmdd): the server's tax rate, unless a relief of the symbol's sale tax is
// in force that day. Nothing where a figure that the kind's formula needs has no value, or where the formula takes
// off a cost of 0 or less: no profit is made from a cost that was never paid.
std::optional<ProfitInputs> ProfitInputsOf(const UnrealizedPosition& position, bool emergingGold, int saleDate);

// In the unit of the position's currency. Nothing for a kind without a formula: such a row shows no result and adds
// to no total.
std::optional<double> ProfitAt(const ProfitInputs& inputs, double price);

// A recomputed profit as its cell shows it: whole dollars, or a foreign currency's cents.
CString ProfitAtText(double profit, const CString& currency);

// The sums leave out the figures without a value, and have none where no row gives one.
struct UnrealizedTotal
{
    FigureSum cost;
    FigureSum marketValue;
    FigureSum profit;
    double recomputed = 0;
    bool hasRows = false;
};

using UnrealizedTotals = CurrencyTotals<UnrealizedTotal>;

// The sums of each currency; a row of any other currency is in none.
UnrealizedTotals SumPositions(const std::vector<UnrealizedPosition>& positions);
