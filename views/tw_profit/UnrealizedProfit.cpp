#include "views/tw_profit/UnrealizedProfit.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeService.h"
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

constexpr std::int64_t kHundredths = 100;
// Emerging-market gold trades by the tenth of what the quantity says.
constexpr std::int64_t kGoldQuantityFactor = 10;

// The recomputation cuts the fee, the tax and the result; the least fee is in Taiwan dollars.
double FeeOf(const ProfitInputs& in, double value)
{
    return Fee(
        ChargedIn(FeeRule{.rate = in.feeRate, .minimum = kMinimumBrokerageFee, .rounding = MoneyRounding::TowardZero},
                  in.currency),
        value);
}

double TaxOf(const ProfitInputs& in, double value, double taxRate)
{
    return Tax(ChargedIn(TaxRule{.rate = taxRate, .rounding = MoneyRounding::TowardZero}, in.currency), value);
}

double Cut(const ProfitInputs& in, double amount)
{
    return ToMoney(amount, MoneyRounding::TowardZero, MoneyUnitOf(in.currency));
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

double TradeValue(std::int64_t quantity, double price, MoneyUnit unit)
{
    const std::int64_t cents = SaturatingMultiply(quantity, RoundToInt64(price * static_cast<double>(kHundredths)));
    if (unit == MoneyUnit::Cent)
        return static_cast<double>(cents) / static_cast<double>(kHundredths);
    return static_cast<double>(cents / kHundredths);
}

ProfitInputs ProfitInputsOf(const UnrealizedPosition& position, bool emergingGold, int saleDate)
{
    // A short sale's quantity is read as a decimal and cut; the others as a whole number.
    const std::int64_t quantity = position.kind == kKindShortSale ? TruncateToInt64(ToDouble(position.quantityText))
                                                                  : ToInt64(position.quantityText);
    const TaxAndFee serverRates{.stockTaxRate = position.taxRate, .fundTaxRate = position.taxRate};
    return {.kind = position.kind,
            .currency = position.currency,
            .quantity = quantity,
            .cost = ToMoney(position.cost, MoneyRounding::TowardZero, MoneyUnitOf(position.currency)),
            .feeRate = position.feeRate,
            .taxRate = SaleTax(serverRates, position.symbol, saleDate).rate,
            .loan = position.loan,
            .interest = position.interest,
            .shortFunds = position.shortFunds,
            .borrowingFee = position.borrowingFee,
            .emergingGold = emergingGold};
}

std::optional<double> ProfitAt(const ProfitInputs& in, double price)
{
    const MoneyUnit unit = MoneyUnitOf(in.currency);
    if (in.kind == kKindCash) {
        const bool gold = in.emergingGold;
        const std::int64_t quantity = gold ? SaturatingMultiply(in.quantity, kGoldQuantityFactor) : in.quantity;
        const double value = TradeValue(quantity, price, unit);
        return Cut(in, value - FeeOf(in, value) - TaxOf(in, value, gold ? 0 : in.taxRate) - in.cost);
    }
    const double value = TradeValue(in.quantity, price, unit);
    const double fee = FeeOf(in, value);
    if (in.kind == kKindMarginPurchase)
        return Cut(in, value - in.interest - TaxOf(in, value, in.taxRate) - fee - in.loan - in.cost);
    if (in.kind == kKindShortSale)
        return Cut(in, in.shortFunds + in.loan + in.interest - value - fee - in.borrowingFee - in.cost);
    if (in.kind == kKindShort) {
        // This fee is formed as quantity × rate × price, in that order, before it is cut.
        const double shortFee = Fee(ChargedIn(FeeRule{.rate = price,
                                                      .ratio = in.feeRate,
                                                      .minimum = kMinimumBrokerageFee,
                                                      .rounding = MoneyRounding::TowardZero},
                                              in.currency),
                                    static_cast<double>(in.quantity));
        return Cut(in, in.loan - value - shortFee);
    }
    return std::nullopt;
}

CString ProfitAtText(double profit, const CString& currency)
{
    // Plus nought: a loss cut to nothing shows no sign.
    const double shown = profit + 0.0;
    return MoneyUnitOf(currency) == MoneyUnit::Cent ? Format("%.2f", shown) : Format("%.f", shown);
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
