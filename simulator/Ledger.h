// The customer's stock trades as every service reports them: each fill's bill, the day it settles and, for a sale of
// shares held for cash, what those shares had cost, so that one trade has one amount, fee, tax, date and profit on
// every screen.
#pragma once

#include "simulator/Bills.h"

// What the shares of a sale had been bought for, and the oldest trade that they came from.
struct Purchase
{
    double amount = 0;
    double fee = 0;
    int tradeDate = 0;
    CString orderNo = {};

    double Cost() const { return amount + fee; }
};

// A purchase of that amount, cut toward zero to the whole dollar (or the cent of a foreign currency) as its bill was,
// in the symbol's currency. The fee is the bought shares' part of the purchase's one fee, which met the minimum once
// for the whole purchase.
Purchase PurchaseOf(const CString& symbol, double boughtAmount, double fee, int tradeDate, const CString& orderNo);

struct LedgerTrade
{
    Bill bill;
    int settlementDate = 0;                // yyyymmdd
    std::optional<Purchase> purchase = {}; // of a sale of shares held for cash

    double Profit() const { return purchase ? bill.net - purchase->Cost() : 0; }
};

// Taiwan's and Hong Kong's trades settle on the second trading day after, each by its own exchange's holidays;
// futures and options on the day.
int SettlementDateOf(int tradeDate, MarketKind market);

// The filled orders of the request's first account traded between the two dates, the sample past's and today's.
// A sale takes its shares from the oldest that the account held.
std::vector<LedgerTrade> LedgerTradesBetween(const ServiceCall& call, int from, int to);
// The same of one account.
std::vector<LedgerTrade> LedgerTradesOf(const ServiceCall& call, const CString& accountId, int from, int to);
