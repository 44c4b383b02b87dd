// The bank balances of a Hong Kong account laid out as a table turned on its side: a column a currency of each bank
// and a row a kind of amount.
#pragma once

#include "platform/proxy/HKBalances.h"

#include <functional>
#include <span>

struct HKBalanceRow
{
    CString caption;
    std::vector<double> values; // one a column; none for a row that only heads what follows
};

// Column captions: "CNY" and "CNY_SH" have their own, any other code is named by `nameOf`. Each record is a column
// of its own, with its own amounts, even where two banks hold one currency.
std::vector<CString> HKBalanceCaptions(std::span<const KXP_BANK_BALANCE_HK> records,
                                       const std::function<CString(const CString&)>& nameOf);
std::vector<HKBalanceRow> HKBalanceRows(std::span<const KXP_BANK_BALANCE_HK> records);

// What a single bank reports of one currency.
struct HKSingleBankBalance
{
    CString currency;
    double withdrawable = 0;
    double balance = 0;
    double payment = 0;
};

// Every currency that the bank reports, in its order. Nothing for a reply that cannot be read.
std::optional<std::vector<HKSingleBankBalance>> ParseHKSingleBankBalances(const CString& reply);
// A currency of which the bank reports nothing but zeros is not shown.
std::vector<HKSingleBankBalance> WithSomeAmount(std::span<const HKSingleBankBalance> balances);
// Without any currency, one row that says so.
std::vector<HKBalanceRow> HKSingleBankRows(std::span<const HKSingleBankBalance> balances);
