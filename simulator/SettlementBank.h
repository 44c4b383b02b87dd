// The settlement bank account in Taiwan dollars of each of the customer's stock accounts: what it held before the
// days that its statement lists, and what has moved it since, the settlements of the account's trades on their
// settlement days among them, so that the bank's pages and the settlement screens tell one story.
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
    std::vector<BankEntry> entries; // oldest first, up to today
    double balance = 0;
    double held = 0; // what the bank holds back of the balance
};

// Of a stock account of the customer; empty for any other.
BankAccount SettlementBankOf(const ServiceCall& call, const CString& accountId);
