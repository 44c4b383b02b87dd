// The shares that an account has pledged for its margin purchases and short sales.
#pragma once

#include "platform/base/Time.h"

#include <vector>

struct CollateralEntry
{
    CString sequence;
    CString code; // of the stock that was traded
    CString name;
    CTime tradeDate;
    CString orderNo;
    CString pledgedCode;
    CString pledgedName;
    CString quantity;
    double discount = 0;
    double price = 0;
    bool priceAdjusted = false; // the price is not the pledged stock's reference price
    CString amount;
};

struct Collateral
{
    std::vector<CollateralEntry> margin;
    std::vector<CollateralEntry> shortSale;
};

// Nothing for a malformed reply.
std::optional<Collateral> ParseCollateral(const CString& reply);

// Each amount counts without its fraction.
std::int64_t SumCollateral(const std::vector<CollateralEntry>& entries);
