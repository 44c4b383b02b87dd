// What an account has to pay or receive on each of three settlement days.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <vector>

struct Settlement
{
    int settlementDate = 0;
    int tradeDate = 0;
    CString currency;
    CString currencyName;
    bool settled = false;
    double amount = 0;
    double prepaid = 0;
    double actualAmount = 0;
};

struct Settlements
{
    std::vector<Settlement> rows; // day by day, and within a day in the server's order of currencies
    size_t currencyCount = 0;     // those without a row included
};

// Nothing for a malformed reply.
std::optional<Settlements> ParseSettlements(const CString& reply);
