// The closed positions of a futures account: each opening trade with the trade that closed it, the filter by product
// group, and the totals of each currency.
#pragma once

#include "platform/base/FigureValue.h"
#include "platform/base/Types.h"

#include <optional>
#include <span>
#include <vector>

// As the server sends them; numbers are read where they are shown or added.
struct ClosedPosition
{
    CString productType;
    CString tradeDate; // yyyymmdd, of the closing trade
    CString name;
    CString settleMonth; // yyyymm
    CString strike;
    CString callPut;
    CString commodityType; // "3" names the contract by the opening trade
    CString side;          // "B" or "S"
    CString quantity;
    CString averagePrice;
    CString currency;
    CString referencePrice;
    CString fee;
    CString tax;
    CString gain; // after fees and taxes
    CString billPrice;
    CString offsetGain;
    CString orgTradeDate;
    CString orgQuantity;
    CString orgPrice;
    CString orgSide;
    CString orgCurrency; // the key of the currency totals
    CString orgReferencePrice;
    CString orgFee;
    CString orgTax;
    CString orgBillPrice;
    CString orgName;
    CString orgSettleMonth;
    CString orgCallPut;
    CString orgStrike;
};

// Nothing for a reply that is not one.
std::optional<std::vector<ClosedPosition>> ParseClosedPositions(const CString& reply);

enum class ProductGroup
{
    All = 0,
    Futures = 1,
    Options = 2
};

// Options are product types 1, 2 and 5; everything else is shown as a future.
bool IsOptionsGroup(const ClosedPosition& position);
// The futures filter takes only types 0, 3 and 4: a type that is neither shows only under all.
bool IsInGroup(const ClosedPosition& position, ProductGroup group);

// The contract as the position's first row names it: by the opening trade for a commodity type of "3".
struct ClosedContract
{
    CString date; // yyyymmdd
    CString name;
    CString settleMonth;
    CString strike;
    CString callPut;
};
ClosedContract ContractOf(const ClosedPosition& position);

// The sums of one currency: contracts bought and sold on both rows of a position, its profit before and after costs
// from the first row, and the fees and taxes of both.
struct ClosedProfitTotal
{
    CString currency;
    FigureSum bought;
    FigureSum sold;
    FigureSum offsetGain;
    FigureSum fee;
    FigureSum tax;
    FigureSum gain;
};

// In the order in which the currencies first appear; currencies that differ only in case are one.
std::vector<ClosedProfitTotal> TotalClosedProfit(std::span<const ClosedPosition* const> positions);
