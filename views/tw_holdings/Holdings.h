// The holdings of a reply, and the rules of the holding screen.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/FigureValue.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OrderRecords.h"
#include "platform/trade/Order.h"
#include "platform/trade/TradeAccount.h"

#include <functional>
#include <map>
#include <string_view>

// What an account holds of one stock: the server's figures, and the product, side and account that an order made
// from the holding names.
struct Holding : StockHolding
{
    CString symbol; // symbol id
    CString symbolName;
    CString longName;
    TradeType tradeType = TradeType::None; // None for a stock that cannot be traded
    DealKind dealKind = DealKind::Stock;
    Side side = Side::Buy; // Sell when the stock is only owed
    double unitSize = 0;   // shares in a lot, where the server says so
    CString currency;
    CString currencyName;
    CString serviceId;
    CString accountId;
    CString accountText;
    CString secondAccountId;

    CString FormatSymbolString() const;
};

// Each is of that account: a record that names another, one that was not asked about, is left out. Nothing for a
// reply that cannot be read.
std::optional<std::vector<Holding>> ReadHoldings(const ITSResult& result, const TradeAccountRec& account,
                                                 const std::function<bool(std::string_view)>& isAskedAccount);

// An order of the holding's product, on its side and for its account, without a volume or a price of its own; its
// live price is the holding's.
COrder OrderOf(const Holding& holding);

// Shares in a lot of the holding; 1 when the server gave none.
int LotSize(const Holding& holding);
std::int64_t LotsToShares(const Holding& holding, std::int64_t lots);

// The symbol id of a warrant's underlying stock; empty for any other product.
CString UnderlyingOf(const CString& symbol);

enum class PositionKind
{
    All = 0,
    Listed = 1,
    Warrants = 2,
    Emerging = 3
};

// Of the figures that the holdings give; without a value where none of them gives one.
struct HoldingTotal
{
    FigureSum marketValue;
    FigureSum profit;
};

struct HoldingSelection
{
    std::vector<const Holding*> counted; // of the kind's trade types, in a currency that has a total
    std::vector<const Holding*> shown;
    CurrencyTotals<HoldingTotal> totals; // of all that are counted, even when only their warrants are shown
};

HoldingSelection SelectHoldings(const std::vector<Holding>& holdings, PositionKind kind);

// The day's cash fills, one record with the summed volume and amount for each symbol and side.
using FillSums = std::map<std::pair<CString, Side>, KXP_QUERYMATCH_RECORD>;
FillSums SumCashFills(const std::vector<KXP_QUERYMATCH_RECORD>& fills);
