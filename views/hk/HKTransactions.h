// An account's Hong Kong transactions between two dates: its trades with their fees, and its other entries.
#pragma once

#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

#include <array>
#include <optional>
#include <vector>

inline constexpr std::size_t kHKTradeFees = 6;

struct HKTrade
{
    CString accountId;
    CString accountName;
    int tradeDate = 0;      // yyyymmdd
    Side side = Side::Sell; // only "B" is a buy
    CString symbol;
    CString symbolName;
    bool settledInTaiwanDollars = false;
    // Each figure as the reply gives it, none where the field is empty, blank, dashes or missing.
    std::optional<double> settlementAmount;
    CString currency; // its code
    std::optional<double> price;
    std::optional<double> quantity;
    std::optional<double> amount;
    std::array<std::optional<double>, kHKTradeFees> fees{};
    CString notes;
};

// A dividend, a charge, a transfer: what is neither a trade nor its fee.
struct HKTransactionEntry
{
    CString accountId;
    CString accountName;
    int tradeDate = 0;
    int settlementDate = 0;
    CString type;
    CString symbolName;
    CString symbol;
    std::optional<double> quantity; // none where the reply gives no figure
    std::optional<double> amount;
    CString description;
    CString notes;
};

// In the order of the reply; nothing for a reply that cannot be read.
std::optional<std::vector<HKTrade>> ParseHKTrades(const CString& reply);
std::optional<std::vector<HKTransactionEntry>> ParseHKTransactionEntries(const CString& reply);
