// The shares that an account has pledged for its margin purchases and short sales.
#pragma once

#include "platform/base/Time.h"

#include <optional>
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
    std::optional<double> discount; // none where the reply leaves it empty
    std::optional<double> price;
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

// Each amount counts without its fraction. Amounts without a value are left out; a sum of none has no value.
std::optional<std::int64_t> SumCollateral(const std::vector<CollateralEntry>& entries);
