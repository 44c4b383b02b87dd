// The rows of the warrant profit and funds queries, an account's warrants on one underlying as the server sums them,
// with their totals row, the groups of accounts that the funds are asked for, and the underlyings of ticked rows.
#pragma once

#include "platform/trade/TradeAccount.h"

#include <optional>
#include <span>
#include <vector>

// The figures are kept as the server writes them: the grid shows them as they came.
struct WarrantSumRow
{
    CString account;
    CString baseSymbol; // the underlying's code, without a market suffix
    CString baseName;   // "-" when the quote feed does not know the underlying
    CString warrantAsset;
    CString costs;
    CString gains;
    CString baseAsset; // what the account holds of the underlying itself
    CString kindName;
    bool total = false;
};

// Nothing for a reply that is not such a table.
std::optional<std::vector<WarrantSumRow>> ParseWarrantSums(const CString& reply);

enum class TotalFormat
{
    Truncated,  // whole, cut toward zero
    TwoDecimals // rounded to two decimals
};

// Which figures the totals row sums, and how it writes them. A figure that is not summed stays empty.
struct TotalsRule
{
    bool warrantAsset = false;
    bool costs = false;
    bool gains = false;
    bool baseAsset = false;
    TotalFormat format = TotalFormat::Truncated;
};

// Text that is not a number counts as 0.
WarrantSumRow MakeTotalsRow(std::span<const WarrantSumRow> rows, const TotalsRule& rule);

// One request of the funds over several accounts: a group of accounts, or an account that belongs to none.
struct AccountStep
{
    CString group;
    CString accountId; // only for an account without a group
    bool operator==(const AccountStep&) const = default;
};

// Each group text once, exactly as written, in the order of the accounts: a request takes the accounts whose group
// text is equal to it, so two texts that differ only in case are two groups.
std::vector<AccountStep> ListAccountSteps(std::span<const TradeAccountRec> accounts, MarketKind market);

// The distinct underlyings of the rows, in byte order, joined by ";".
CString JoinUnderlyings(std::span<const WarrantSumRow* const> rows);
