// The bank balances of a Hong Kong account laid out as a table turned on its side: a column a currency of each bank
// and a row a kind of amount.
#pragma once

#include "platform/proxy/HKBalances.h"

#include <functional>
#include <span>

struct HKBalanceRow
{
    CString caption;
    // One a column, none where the reply gives no figure; no column at all for a row that only heads what follows.
    std::vector<std::optional<double>> values;
};

// Column captions: "CNY" and "CNY_SH" have their own, any other code is named by `nameOf`. Each record is a column
// of its own, with its own amounts, even where two banks hold one currency.
std::vector<CString> HKBalanceCaptions(std::span<const HKBankBalanceFigures> records,
                                       const std::function<CString(const CString&)>& nameOf);
std::vector<HKBalanceRow> HKBalanceRows(std::span<const HKBankBalanceFigures> records);

// What a single bank reports of one currency.
struct HKSingleBankBalance
{
    CString currency;
    std::optional<double> withdrawable;
    std::optional<double> balance;
    std::optional<double> payment;
};

// Every currency that the bank reports, in its order. Nothing for a reply that cannot be read.
std::optional<std::vector<HKSingleBankBalance>> ParseHKSingleBankBalances(const CString& reply);
// A currency of which the bank reports nothing but zeros, or no figure at all, is not shown.
std::vector<HKSingleBankBalance> WithSomeAmount(std::span<const HKSingleBankBalance> balances);
// Without any currency, one row that says so.
std::vector<HKBalanceRow> HKSingleBankRows(std::span<const HKSingleBankBalance> balances);
