// What the futures account's money comes to in one currency: the balance that the day's fills and money movements
// leave, what the open positions are worth, and the margins that they hold.
#pragma once

#include "simulator/Service.h"

struct FuturesEquity
{
    double previousBalance = 0;
    double moneyMoved = 0; // deposits less withdrawals
    double premium = 0;    // received for options sold less paid for options bought
    double fees = 0;
    double taxes = 0;
    double offsetGain = 0; // of the futures closed, before fees and taxes
    double balance = 0;
    double floating = 0;     // of the futures still open, against their trade prices
    double longOptions = 0;  // what the bought options are worth
    double shortOptions = 0; // what the sold ones would cost to buy back
    double equity = 0;
    double originalMargin = 0;
    double maintenanceMargin = 0;
    double available = 0;    // the equity over the original margin
    double withdrawable = 0; // of that, what is money: neither a floating profit nor a bought option's worth
};

// The trade day that the equity is of: the one before, as its settlement left it, or today at this moment. A fill of
// the session after the close belongs to the next trade day.
enum class EquityDay
{
    Previous,
    Today
};

FuturesEquity FuturesEquityOf(const ServiceCall& call, const CString& currency, EquityDay day);
