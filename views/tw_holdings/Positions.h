// The positions of the holding detail: one for each trade that is still open. Their grouping and their sums.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

#include <optional>
#include <vector>

inline constexpr const char* kServicePositions = "ePositionListEx1000";

// The amounts that add up over positions.
struct PositionAmounts
{
    double profit = 0;
    double netValue = 0; // what closing would bring in
    double ownFunds = 0; // the customer's share of a margin purchase, or the deposit on a short sale
    double interest = 0;
    double loanOrCollateral = 0;
    double cover = 0; // the maintenance rate is the first of these two over the second
    double debt = 0;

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
    std::int64_t originalVolume = 0;
    std::int64_t volume = 0;
    double price = 0;
    double lastPrice = 0;
    double returnPercent = 0;
    double maintenancePercent = 0;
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
    double volume = 0;
    double heldCost = 0; // each position's price by its shares still held

    void Add(const Position& position);
    // Each is 0 when there is nothing to divide by.
    double AveragePrice() const;
    double MaintenancePercent() const;
    // To a hundredth of a per cent; nothing when the positions have cost nothing.
    std::optional<double> ReturnPercent() const;
};

CurrencyTotals<PositionAmounts> AccumulateCurrencyTotals(const std::vector<const Position*>& positions);

// Of a whole account, for which a debt below one dollar is none.
double AccountMaintenancePercent(const PositionAmounts& total);
