// An account's margin holdings in detail: the positions of the first data set and those of the second.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

struct MarginHoldingRow
{
    CString termSeqNo;
    CString stock; // the exchange code
    CString name;
    int tradeDate = 0;                 // yyyymmdd
    int endDate = 0;                   // 0 for none
    std::int64_t originalQuantity = 0; // in lots where the server gives the lot size
    std::int64_t quantity = 0;
    double originalPrice = 0;
    std::int64_t originalLoan = 0; // CRDBAMT0
    std::int64_t loan = 0;         // CRDBAMT
    std::int64_t originalShortFunds = 0;
    std::int64_t shortFunds = 0;
    std::int64_t collateralValue = 0; // RTAMT: what the pledged shares are worth, not the trader's own funds
    std::int64_t interest = 0;        // CRDBINT
    std::int64_t shortInterest = 0;   // BFINT
    std::int64_t rate = 0;
    CString addAmountCode;
};

struct MarginHoldings
{
    std::vector<MarginHoldingRow> first;
    std::vector<MarginHoldingRow> second;
};

// Nothing unless both data sets can be read.
std::optional<MarginHoldings> ParseMarginHoldings(const CString& reply);

// The sums of the amount columns of a grid's rows; the rows' rates and texts are no sums.
MarginHoldingRow SumMarginHoldings(const std::vector<MarginHoldingRow>& rows);
