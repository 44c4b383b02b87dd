// The margin positions of an account with their maintenance rates, and the rates again at prices that the user tries.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

// What kind of credit a position is, as the server numbers it.
enum class MarginKind
{
    None = 0, // such a row is no position
    Purchase = 3,
    ShortSale = 4
};

// One reply row that is a position. Amounts are whole dollars.
struct MaintainRatePosition
{
    int number = 0; // 1, 2, 3 ... over the positions
    int kind = 0;   // a MarginKind, or any other code that the server sends
    CString termSeqNo;
    CString stock; // the exchange code
    CString name;
    std::int64_t quantity = 0;
    double originalPrice = 0;
    double referencePrice = 0;
    bool referenceAdjusted = false; // the server's adjusted price differs from its reference price in its text
    std::int64_t asset = 0;
    std::int64_t loan = 0;       // CRDBAMT: the loan of a purchase, the collateral of a short sale
    std::int64_t shortFunds = 0; // CRSFAMT of a short sale, its whole dollars
    double collateralValue = 0;  // RTAMT
    double rate = 0;             // SUTRATE, as the server worked it out
    double rateNumerator = 0;    // SUTRATE_A
    double rateDenominator = 0;  // SUTRATE_B

    bool IsPurchase() const { return kind == static_cast<int>(MarginKind::Purchase); }
    bool IsShortSale() const { return kind == static_cast<int>(MarginKind::ShortSale); }
};

struct MaintainRates
{
    std::vector<MaintainRatePosition> positions;
    double rateNumeratorSum = 0;
    double rateDenominatorSum = 0;
};

// Rows of kind 0 are left out. Nothing for a malformed reply.
std::optional<MaintainRates> ParseMaintainRates(const CString& reply);

// The account's rate in per cent from the server's sums, cut to a whole number; 0 without a denominator.
std::int64_t AccountRate(const MaintainRates& rates);

// What a position puts into the rate at a price.
struct RateTerms
{
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
};

// For a margin purchase the shares' value and the customer's funds over the loan; for a short sale the collateral
// and funds over the shares' value. Nothing for a position of another kind.
std::optional<RateTerms> RateTermsAt(const MaintainRatePosition& position, double price);

// 100 × numerator / denominator, cut toward zero; 0 without a denominator.
std::int64_t RatePercent(const RateTerms& terms);

// The sums over the positions, for the total row.
struct MaintainRateTotals
{
    std::int64_t asset = 0;
    std::int64_t purchaseLoan = 0;
    std::int64_t shortCollateral = 0;
    std::int64_t shortFunds = 0;
    double collateralValue = 0;
};

MaintainRateTotals SumPositions(const std::vector<MaintainRatePosition>& positions);
