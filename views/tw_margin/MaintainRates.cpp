/*
 * Turns the server's reply into typed margin positions and does the rate arithmetic on them.
 * Parsing drops repeated lots and adds up the server's rate terms, which AccountRate later
 * divides. RateTermsAt gives one position's terms at a price and RatePercent divides them, so a
 * caller can also add the terms of several positions before dividing. Missing figures travel as
 * empty optionals, and whole-number sums saturate instead of overflowing.
 */
#include "views/tw_margin/MaintainRates.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Percent.h"
#include "platform/trade/TradeUtility.h"
#include "platform/trade/TradeViewParser.h"

#include <cmath>

namespace {

// Indexes into a parsed row; the table below ties each one to its element in the reply.
enum Field
{
    TradeDate,
    TermSeqNo,
    Stock,
    Name,
    Kind,
    Quantity,
    OriginalPrice,
    ReferencePrice,
    Asset,
    Rate,
    RateNumerator,
    RateDenominator,
    Loan,
    ShortFunds,
    CollateralValue,
    AdjustedPrice,
    Sequence
};

// The trade date is not shown, but a position of an impossible day is no position to count.
constexpr ViewFieldDef kFields[] = {
    {TradeDate, "TDATE", ReplyFieldKind::Date},
    {TermSeqNo, "TERMSEQNO"},
    {Stock, "STOCK"},
    {Name, "SNAME"},
    {Kind, "OTYPE"},
    {Quantity, "RQTY", ReplyFieldKind::Quantity},
    {OriginalPrice, "ORI_PRICE", ReplyFieldKind::Figure},
    {ReferencePrice, "RLPRICE", ReplyFieldKind::Figure},
    {Asset, "ASSET", ReplyFieldKind::Figure},
    {Rate, "SUTRATE", ReplyFieldKind::Figure},
    {RateNumerator, "SUTRATE_A", ReplyFieldKind::Figure},
    {RateDenominator, "SUTRATE_B", ReplyFieldKind::Figure},
    {Loan, "CRDBAMT", ReplyFieldKind::Figure},
    {ShortFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {CollateralValue, "RTAMT", ReplyFieldKind::Figure},
    {AdjustedPrice, "ADJPRICE", ReplyFieldKind::Figure},
    {Sequence, "SEQ"},
};

} // namespace

std::optional<MaintainRates> ParseMaintainRates(const CString& reply)
{
    std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kFields);
    if (!rows)
        return std::nullopt;
    // A lot is known by its day and its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*rows, Sequence, TradeDate);
    MaintainRates rates;
    for (const ReplyRow& row : *rows) {
        const int kind = ToInt(row[Kind]);
        if (kind == static_cast<int>(MarginKind::None))
            continue;
        // The server sends its adjusted price only where it differs, and then in a text of its own.
        const bool adjusted = row[ReferencePrice] != row[AdjustedPrice];
        // The size is read before the new element goes in, so the first position gets 0 + 1 = 1.
        // Rows skipped above use up no number.
        MaintainRatePosition& position = rates.positions.emplace_back(
            MaintainRatePosition{.number = static_cast<int>(rates.positions.size()) + 1,
                                 .kind = kind,
                                 .termSeqNo = row[TermSeqNo],
                                 .stock = row[Stock],
                                 .name = row[Name],
                                 .quantity = ToWholeFigure(row[Quantity]),
                                 .originalPrice = ToFigure(row[OriginalPrice]),
                                 .referencePrice = ToFigure(adjusted ? row[AdjustedPrice] : row[ReferencePrice]),
                                 .referenceAdjusted = adjusted,
                                 .asset = ToWholeFigure(row[Asset]),
                                 .loan = ToWholeFigure(row[Loan]),
                                 .shortFunds = ToWholeFigure(row[ShortFunds]),
                                 .collateralValue = ToFigure(row[CollateralValue]),
                                 .rate = ToFigure(row[Rate]),
                                 .rateNumerator = ToFigure(row[RateNumerator]),
                                 .rateDenominator = ToFigure(row[RateDenominator])});
        // A position enters the sums only with both terms; a numerator alone would raise the
        // account's rate with nothing to set against it.
        if (position.rateNumerator && position.rateDenominator) {
            rates.rateNumeratorSum += *position.rateNumerator;
            rates.rateDenominatorSum += *position.rateDenominator;
            rates.hasRateTerms = true;
        }
    }
    return rates;
}

std::optional<std::int64_t> AccountRate(const MaintainRates& rates)
{
    if (!rates.hasRateTerms)
        return std::nullopt;
    // The negated comparison also catches a NaN sum, besides zero and negative ones.
    if (!(rates.rateDenominatorSum > 0))
        return 0;
    const double ratio = rates.rateNumeratorSum / rates.rateDenominatorSum;
    // Sums of 3,000,000 and 1,800,000 give 166.67, which is cut to 166.
    return TruncateToInt64(CTradeUtility::Truncing(ratio * kPercentPerWhole, 0));
}

std::optional<RateTerms> RateTermsAt(const MaintainRatePosition& position, double price)
{
    // A short sale needs the loan figure too, since that field holds its collateral.
    if (!position.quantity || !position.collateralValue || !position.loan)
        return std::nullopt;
    const double value = static_cast<double>(*position.quantity) * price;
    // The server's own funds figure counts in whole dollars here, as its loans do.
    const std::int64_t collateralValue = TruncateToInt64(*position.collateralValue);
    // 1,000 shares at 50 with no collateral value and a loan of 30,000 give 50,000 over 30,000.
    // The price stands in the numerator, so a higher one raises the rate.
    if (position.IsPurchase())
        return RateTerms{.numerator = TruncateToInt64(value + static_cast<double>(collateralValue)),
                         .denominator = *position.loan};
    // Here the price stands in the denominator, so a higher one lowers the rate: 90,000 of
    // collateral and 90,000 of funds against 1,000 shares at 100 give 180,000 over 100,000.
    if (position.IsShortSale() && position.shortFunds)
        return RateTerms{.numerator =
                             SaturatingAdd(SaturatingAdd(collateralValue, *position.loan), *position.shortFunds),
                         .denominator = TruncateToInt64(value)};
    return std::nullopt;
}

std::int64_t RatePercent(const RateTerms& terms)
{
    if (terms.denominator == 0)
        return 0;
    // Multiplying first keeps the fraction: 5,000,000 / 30,000 is 166, where dividing first would
    // leave 1 × 100. A product too large for 64 bits saturates before the division.
    return SaturatingMultiply(terms.numerator, static_cast<std::int64_t>(kPercentPerWhole)) / terms.denominator;
}

MaintainRateTotals SumPositions(const std::vector<MaintainRatePosition>& positions)
{
    // A sum gets a value with the first figure present, so a column of zeros totals 0 while a
    // column without figures stays empty.
    const auto add = [](std::optional<std::int64_t>& sum, std::optional<std::int64_t> figure) {
        if (figure)
            sum = SaturatingAdd(sum.value_or(0), *figure);
    };
    MaintainRateTotals totals;
    for (const MaintainRatePosition& position : positions) {
        add(totals.asset, position.asset);
        // The one loan field goes to a different total for each kind. A position of any other kind
        // adds only to the asset and collateral value totals.
        if (position.IsPurchase())
            add(totals.purchaseLoan, position.loan);
        if (position.IsShortSale()) {
            add(totals.shortCollateral, position.loan);
            add(totals.shortFunds, position.shortFunds);
        }
        // This figure may have decimals, so it is added as a double, outside the saturating
        // helper.
        if (position.collateralValue)
            totals.collateralValue = totals.collateralValue.value_or(0) + *position.collateralValue;
    }
    return totals;
}
