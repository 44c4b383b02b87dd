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
    std::optional<double> amount; // these three nothing where the server gives none
    std::optional<double> prepaid;
    std::optional<double> actualAmount;
};

struct Settlements
{
    std::vector<Settlement> rows; // day by day, and within a day in the server's order of currencies
    size_t currencyCount = 0;     // those without a row included
};

// Nothing for a malformed reply.
std::optional<Settlements> ParseSettlements(const CString& reply);
