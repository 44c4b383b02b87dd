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

// One reply row that is a position. Amounts are whole dollars. A figure the reply leaves empty has no value: no rate,
// total or order is made from it.
struct MaintainRatePosition
{
    int number = 0; // 1, 2, 3 ... over the positions
    int kind = 0;   // a MarginKind, or any other code that the server sends
    CString termSeqNo;
    CString stock; // the exchange code
    CString name;
    std::optional<std::int64_t> quantity;
    std::optional<double> originalPrice;
    std::optional<double> referencePrice;
    bool referenceAdjusted = false; // the server's adjusted price differs from its reference price in its text
    std::optional<std::int64_t> asset;
    std::optional<std::int64_t> loan;       // CRDBAMT: the loan of a purchase, the collateral of a short sale
    std::optional<std::int64_t> shortFunds; // CRSFAMT of a short sale, its whole dollars
    std::optional<double> collateralValue;  // RTAMT
    std::optional<double> rate;             // SUTRATE, as the server worked it out
    std::optional<double> rateNumerator;    // SUTRATE_A
    std::optional<double> rateDenominator;  // SUTRATE_B

    bool IsPurchase() const { return kind == static_cast<int>(MarginKind::Purchase); }
    bool IsShortSale() const { return kind == static_cast<int>(MarginKind::ShortSale); }
};

struct MaintainRates
{
    std::vector<MaintainRatePosition> positions;
    double rateNumeratorSum = 0;
    double rateDenominatorSum = 0;
    bool hasRateTerms = false; // some position gives both terms of its rate
};

// Rows of kind 0 are left out. Nothing for a malformed reply.
std::optional<MaintainRates> ParseMaintainRates(const CString& reply);

// The account's rate in per cent from the server's sums, cut to a whole number; 0 without a denominator. Nothing when
// no position gives the terms of its rate.
std::optional<std::int64_t> AccountRate(const MaintainRates& rates);

// What a position puts into the rate at a price.
struct RateTerms
{
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
};

// For a margin purchase the shares' value and the customer's funds over the loan; for a short sale the collateral
// and funds over the shares' value. Nothing for a position of another kind, or one without a figure that it takes.
std::optional<RateTerms> RateTermsAt(const MaintainRatePosition& position, double price);

// 100 × numerator / denominator, cut toward zero; 0 without a denominator.
std::int64_t RatePercent(const RateTerms& terms);

// The sums over the positions, for the total row, of the figures given; none where no position gives one.
struct MaintainRateTotals
{
    std::optional<std::int64_t> asset;
    std::optional<std::int64_t> purchaseLoan;
    std::optional<std::int64_t> shortCollateral;
    std::optional<std::int64_t> shortFunds;
    std::optional<double> collateralValue;
};

MaintainRateTotals SumPositions(const std::vector<MaintainRatePosition>& positions);
