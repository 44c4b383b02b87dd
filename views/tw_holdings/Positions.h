// The positions of the holding detail: one for each trade that is still open. Their grouping and their sums.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

#include <optional>
#include <vector>

inline constexpr const char* kServicePositions = "ePositionListEx1000";

// The amounts that add up over positions. A position's amount has no value where the server gives none; a sum has
// none until an amount with a value is added to it.
struct PositionAmounts
{
    std::optional<double> profit;
    std::optional<double> netValue; // what closing would bring in
    std::optional<double> ownFunds; // the customer's share of a margin purchase, or the deposit on a short sale
    std::optional<double> interest;
    std::optional<double> loanOrCollateral;
    std::optional<double> cover; // the maintenance rate is the first of these two over the second
    std::optional<double> debt;

    PositionAmounts& operator+=(const PositionAmounts& other);
};

struct Position
{
    CString accountId;
    CString tradeDate;
    int originalTradeDate = 0; // yyyymmdd; 0 for none
    CString orderNo;
    OrderType kind = OrderType::Cash;
    CString kindName;
    CString symbol; // the exchange's code
    CString symbolName;
    // Each has no value where the server gives none.
    std::optional<std::int64_t> originalVolume;
    std::optional<std::int64_t> volume;
    std::optional<double> price;
    std::optional<double> lastPrice;
    std::optional<double> returnPercent;
    std::optional<double> maintenancePercent;
    PositionAmounts amounts;
    CString currency;
    CString currencyName;
    CString ratio; // these two are not shown; they go to the host with the row's order
    CString payment;
};

// No positions for a reply that cannot be read.
std::vector<Position> ParsePositions(const CString& reply);

// Those of one account, whatever the case of its id; an empty id takes all.
std::vector<const Position*> PositionsOfAccount(const std::vector<Position>& positions, const CString& accountId);

// The positions of one symbol that are of one kind, whoever the lender is; oldest first.
struct PositionGroup
{
    OrderType kind = OrderType::Cash;
    std::vector<const Position*> positions;
};

// The groups of one symbol, by kind.
using SymbolPositions = std::vector<PositionGroup>;

// By symbol. A position without a symbol is left out.
std::vector<SymbolPositions> GroupReplyRows(const std::vector<const Position*>& positions);

struct PositionSums : PositionAmounts
{
    std::optional<double> volume;
    double pricedVolume = 0; // the shares still held of the positions with both a price and a volume
    double heldCost = 0;     // their price by those shares

    void Add(const Position& position);
    // Nothing without a figure to divide by, or with nothing to divide it by.
    std::optional<double> AveragePrice() const;
    std::optional<double> MaintenancePercent() const;
    // To a hundredth of a per cent; nothing when the positions have cost nothing.
    std::optional<double> ReturnPercent() const;
};

CurrencyTotals<PositionAmounts> AccumulateCurrencyTotals(const std::vector<const Position*>& positions);

// Of a whole account, for which a debt below one dollar is none. Nothing without a cover and a debt, and nothing for
// an account without margin: no debt gives no rate, not a rate of 0.
std::optional<double> AccountMaintenancePercent(const PositionAmounts& total);
