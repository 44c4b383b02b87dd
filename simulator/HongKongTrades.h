// The Hong Kong account's trades as the broker books them: those that make up what it held when the day began, and
// the fills of today's orders, each with its charges and what settles, so that the transaction report and the bank
// balance tell the same story.
#pragma once

#include "simulator/Service.h"

// Brokerage, transaction levy, stamp duty, trading fee, settlement fee and others (the financial reporting council's
// levy), in the trade's currency.
inline constexpr int kHongKongChargeCount = 6;

struct HongKongTrade
{
    CString symbol; // symbol id
    KXP_BSType side = KXP_BSType::Buy;
    int tradeDate = 0;
    int settlementDate = 0;
    std::int64_t shares = 0;
    double price = 0; // the average of the fills
    double amount = 0;
    std::array<double, kHongKongChargeCount> charges = {};
    CString currency;
    CString notes = {};

    // What the customer pays for a purchase, or receives for a sale.
    double Settlement() const;
};

// Oldest first.
std::vector<HongKongTrade> HongKongTradesOf(const ServiceCall& call, const CString& accountId);
