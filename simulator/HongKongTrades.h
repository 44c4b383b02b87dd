// The Hong Kong account's trades as the broker books them: those that make up what it held when the day began, and
// the fills of today's orders, each with its charges and what settles, so that the transaction report and the bank
// balance tell the same story.
#pragma once

#include "platform/proxy/HKBalances.h"
#include "simulator/Service.h"

#include <deque>
#include <map>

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

// Sets the trade's charges by the schedule in force on its trade date, less those that its kind of instrument is
// exempt from, and the day it settles.
void ChargeHongKongTrade(HongKongTrade& trade, SymbolKind kind);

// Oldest first.
std::vector<HongKongTrade> HongKongTradesOf(const ServiceCall& call, const CString& accountId);

// What is left of each purchase once the sales have taken from the oldest, and what each of its shares cost with the
// charges of the purchase: the one cost rule of the holdings and of the realized profit.
class CHongKongLots
{
public:
    // Takes the trades oldest first. Returns what the shares of a sale had cost, to the cent; 0 for a purchase.
    double Add(const HongKongTrade& trade);
    // What the shares still held of a stock cost: what was paid for it less what its sales' shares had cost.
    double CostHeld(const CString& symbol) const;

private:
    struct Lot
    {
        std::int64_t shares;
        double costPerShare;
    };
    struct Stock
    {
        std::deque<Lot> lots;
        double cost = 0;
    };
    std::map<CString, Stock> m_stocks;
};

// The money of the request's Hong Kong account, a record a currency: its balance, what is held back of it, what its
// trades settle on the coming days, and what may be used today.
std::vector<KXP_BANK_BALANCE_HK> HongKongBankBalances(const ServiceCall& call);

// What the bank holds back of a currency for the account's withdrawals that are being paid.
double HongKongWithdrawalsHeld(const ServiceCall& call, const CString& currency);
