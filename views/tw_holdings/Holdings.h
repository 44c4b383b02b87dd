// The holdings of a reply as orders without a volume, and the rules of the holding screen.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OrderRecords.h"
#include "platform/trade/Order.h"
#include "platform/trade/TradeAccount.h"

#include <map>

// Each has its `holding`, and is of that account. Nothing for a reply that cannot be read.
std::optional<std::vector<COrder>> ReadHoldings(const ITSResult& result, const TradeAccountRec& account);

// Shares in a lot of the holding; 1 when the server gave none.
int LotSize(const COrder& holding);
std::int64_t LotsToShares(const COrder& holding, std::int64_t lots);

// The symbol id of a warrant's underlying stock; empty for any other product.
CString UnderlyingOf(const CString& symbol);

enum class PositionKind
{
    All = 0,
    Listed = 1,
    Warrants = 2,
    Emerging = 3
};

struct HoldingTotal
{
    double marketValue = 0;
    double profit = 0;
};

struct HoldingSelection
{
    std::vector<const COrder*> counted; // of the kind's trade types, in a currency that has a total
    std::vector<const COrder*> shown;
    CurrencyTotals<HoldingTotal> totals; // of all that are counted, even when only their warrants are shown
};

HoldingSelection SelectHoldings(const std::vector<COrder>& holdings, PositionKind kind);

// The day's cash fills, one record with the summed volume and amount for each symbol and side.
using FillSums = std::map<std::pair<CString, Side>, KXP_QUERYMATCH_RECORD>;
FillSums SumCashFills(const std::vector<KXP_QUERYMATCH_RECORD>& fills);
