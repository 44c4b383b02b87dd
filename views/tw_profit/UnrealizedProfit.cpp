#include "views/tw_profit/UnrealizedProfit.h"

#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeViewParser.h"

namespace {

enum Field
{
    TermSeqNo,
    Stock,
    Name,
    Kind,
    Quantity,
    ReferencePrice,
    PnlRate,
    MarketValue,
    MarketPrice,
    Profit,
    ProfitMark,
    Cost,
    FeeRate,
    TaxRate,
    Loan,
    ShortFunds,
    Interest,
    BorrowingFee,
    SetPrice,
    BoardLot,
    CurrencyName,
    Currency,
    TradeDate,
    EndDate,
    Sequence
};

constexpr ViewFieldDef kFields[] = {
    {TermSeqNo, "TERMSEQNO"},
    {Stock, "STOCK"},
    {Name, "SNAME"},
    {Kind, "OTYPE"},
    {Quantity, "RQTY", ReplyFieldKind::Quantity},
    {ReferencePrice, "RLPRICE", ReplyFieldKind::Figure},
    {PnlRate, "PNL_RATE", ReplyFieldKind::Figure},
    {MarketValue, "ASSET_REAL", ReplyFieldKind::Figure},
    {MarketPrice, "SF_PRICE", ReplyFieldKind::Figure},
    {Profit, "SF_PNL", ReplyFieldKind::Figure},
    {ProfitMark, "SF_MARK"},
    {Cost, "COST", ReplyFieldKind::Figure},
    {FeeRate, "FEERATE", ReplyFieldKind::Figure},
    {TaxRate, "TAXRATE", ReplyFieldKind::Figure},
    {Loan, "CRDBAMT", ReplyFieldKind::Figure},
    {ShortFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {Interest, "CRDBINT", ReplyFieldKind::Figure},
    {BorrowingFee, "INSU_FEE", ReplyFieldKind::Figure},
    {SetPrice, "SW_SETPRICE"},
    {BoardLot, "QUNIT", ReplyFieldKind::Quantity},
    {CurrencyName, "CURR_NAME"},
    {Currency, "CURRENCY"},
    // Not shown, but a position of an impossible day is no position to count.
    {TradeDate, "TDATE", ReplyFieldKind::Date},
    {EndDate, "EDATE", ReplyFieldKind::Date},
    {Sequence, "SEQ"},
};

constexpr double kHundredths = 100;
// Emerging-market gold trades by the tenth of what the quantity says.
constexpr std::int64_t kGoldQuantityFactor = 10;

double FeeOf(double value, double feeRate)
{
    return Fee(FeeRule{.rate = feeRate, .minimum = kMinimumBrokerageFee, .rounding = MoneyRounding::TowardZero}, value);
}

double TaxOf(double value, double taxRate)
{
    return Tax(TaxRule{.rate = taxRate, .rounding = MoneyRounding::TowardZero}, value);
}

} // namespace

std::optional<std::vector<UnrealizedPosition>> ParseUnrealizedPositions(const CString& reply)
{
    std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kFields);
    if (!rows)
        return std::nullopt;
    // A lot is known by its day and its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*rows, Sequence, TradeDate);
    std::vector<UnrealizedPosition> positions;
    positions.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        positions.push_back({.number = static_cast<int>(positions.size()) + 1,
                             .termSeqNo = row[TermSeqNo],
                             .stock = row[Stock],
                             .name = row[Name],
                             .kind = row[Kind],
                             .quantityText = row[Quantity],
                             .quantity = ToInt64(row[Quantity]),
                             .marketPrice = ToDouble(row[MarketPrice]),
                             .cost = ToDouble(row[Cost]),
                             .marketValue = ToDouble(row[MarketValue]),
                             .profit = ToDouble(row[Profit]),
                             .profitFromCost = EqualsNoCase(row[ProfitMark], "Y"),
                             .replyRate = ToDouble(row[PnlRate]),
                             .referencePrice = ToDouble(row[ReferencePrice]),
                             .feeRate = ToDouble(row[FeeRate]),
                             .taxRate = ToDouble(row[TaxRate]),
                             .loan = ToDouble(row[Loan]),
                             .shortFunds = ToDouble(row[ShortFunds]),
                             .interest = ToDouble(row[Interest]),
                             .borrowingFee = ToDouble(row[BorrowingFee]),
                             .setPrice = row[SetPrice],
                             .boardLot = ToInt64(row[BoardLot]),
                             .currencyName = row[CurrencyName],
                             .currency = row[Currency]});
    }
    return positions;
}

double ProfitRate(double profit, double cost)
{
    return cost == 0 ? 0 : profit / cost * kPercentPerWhole;
}

double PositionRate(const UnrealizedPosition& position)
{
    return position.profitFromCost ? ProfitRate(position.profit, position.cost) : position.replyRate;
}

std::int64_t TradeValue(std::int64_t quantity, double price)
{
    const std::int64_t cents = RoundToInt64(price * kHundredths);
    return SaturatingMultiply(quantity, cents) / static_cast<std::int64_t>(kHundredths);
}

ProfitInputs ProfitInputsOf(const UnrealizedPosition& position, bool emergingGold)
{
    // A short sale's quantity is read as a decimal and cut; the others as a whole number.
    const std::int64_t quantity = position.kind == kKindShortSale ? TruncateToInt64(ToDouble(position.quantityText))
                                                                  : ToInt64(position.quantityText);
    return {.kind = position.kind,
            .quantity = quantity,
            .cost = TruncateToInt64(position.cost),
            .feeRate = position.feeRate,
            .taxRate = position.taxRate,
            .loan = position.loan,
            .interest = position.interest,
            .shortFunds = position.shortFunds,
            .borrowingFee = position.borrowingFee,
            .emergingGold = emergingGold};
}

std::optional<std::int64_t> ProfitAt(const ProfitInputs& in, double price)
{
    const auto cost = static_cast<double>(in.cost);
    if (in.kind == kKindCash) {
        const bool gold = in.emergingGold;
        const std::int64_t quantity = gold ? SaturatingMultiply(in.quantity, kGoldQuantityFactor) : in.quantity;
        const std::int64_t value = TradeValue(quantity, price);
        const auto fee = static_cast<std::int64_t>(FeeOf(static_cast<double>(value), in.feeRate));
        const auto tax = static_cast<std::int64_t>(TaxOf(static_cast<double>(value), gold ? 0 : in.taxRate));
        return SaturatingSubtract(SaturatingSubtract(SaturatingSubtract(value, fee), tax), in.cost);
    }
    const auto value = static_cast<double>(TradeValue(in.quantity, price));
    const double fee = FeeOf(value, in.feeRate);
    if (in.kind == kKindMarginPurchase)
        return TruncateToInt64(value - in.interest - TaxOf(value, in.taxRate) - fee - in.loan - cost);
    if (in.kind == kKindShortSale)
        return TruncateToInt64(in.shortFunds + in.loan + in.interest - value - fee - in.borrowingFee - cost);
    if (in.kind == kKindShort) {
        // This fee is formed as quantity × rate × price, in that order, before it is cut.
        const double shortFee = Fee(FeeRule{.rate = price,
                                            .ratio = in.feeRate,
                                            .minimum = kMinimumBrokerageFee,
                                            .rounding = MoneyRounding::TowardZero},
                                    static_cast<double>(in.quantity));
        return TruncateToInt64(in.loan - value - shortFee);
    }
    return std::nullopt;
}

UnrealizedTotals SumPositions(const std::vector<UnrealizedPosition>& positions)
{
    UnrealizedTotals totals;
    for (const UnrealizedPosition& position : positions) {
        UnrealizedTotal* total = totals.Hold(position.currency);
        if (!total)
            continue;
        total->cost += position.cost;
        total->marketValue += position.marketValue;
        total->profit += position.profit;
        total->hasRows = true;
    }
    return totals;
}
