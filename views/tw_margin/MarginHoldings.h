// An account's margin holdings in detail: the positions of the first data set and those of the second.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

// A figure the reply leaves empty has no value, and no sum counts it.
struct MarginHoldingRow
{
    CString termSeqNo;
    CString stock; // the exchange code
    CString name;
    int tradeDate = 0;                            // yyyymmdd
    int endDate = 0;                              // 0 for none
    std::optional<std::int64_t> originalQuantity; // in lots where the server gives the lot size
    std::optional<std::int64_t> quantity;
    std::optional<double> originalPrice;
    std::optional<std::int64_t> originalLoan; // CRDBAMT0
    std::optional<std::int64_t> loan;         // CRDBAMT
    std::optional<std::int64_t> originalShortFunds;
    std::optional<std::int64_t> shortFunds;
    std::optional<std::int64_t> collateralValue; // RTAMT: what the pledged shares are worth, not the trader's own funds
    std::optional<std::int64_t> interest;        // CRDBINT
    std::optional<std::int64_t> shortInterest;   // BFINT
    std::optional<std::int64_t> rate;
    CString addAmountCode;
};

struct MarginHoldings
{
    std::vector<MarginHoldingRow> first;
    std::vector<MarginHoldingRow> second;
};

// Nothing unless both data sets can be read.
std::optional<MarginHoldings> ParseMarginHoldings(const CString& reply);

// The sums of the amount columns of a grid's rows; the rows' rates and texts are no sums. A column that no row gives a
// value has no sum.
MarginHoldingRow SumMarginHoldings(const std::vector<MarginHoldingRow>& rows);
