// The settlement bank accounts of each of the customer's stock accounts, one a currency that the account settles in:
// what each held before the days that its statement lists, and what has moved it since, the settlements of the
// account's trades in that currency on their settlement days among them, so that the bank's pages and the settlement
// screens tell one story.
#pragma once

#include "simulator/Service.h"

struct BankEntry
{
    int date = 0; // yyyymmdd
    CString summary;
    double amount = 0; // paid in; a payment out is below zero
    double balance = 0;
};

struct BankAccount
{
    CString currency;
    std::vector<BankEntry> entries; // oldest first, up to today
    double balance = 0;
    double held = 0; // what the bank holds back of the balance
};

// Of a stock account of the customer in that currency; empty for any other, or for a currency that it has no bank
// account in.
BankAccount SettlementBankOf(const ServiceCall& call, const CString& accountId, const CString& currency = "TWD");
