/*
 * Turns the server's reply on open positions into rows, rates and totals by currency, and works
 * out again what closing a row at another price would give. ParseUnrealizedPositions fills a row
 * from the reply alone, so the caller adds the symbol before ProfitInputsOf looks for a relief of
 * the sale tax. ProfitInputsOf then turns down rows that lack a figure and fixes the quantity,
 * cost and tax rate once, and ProfitAt can be run on its result for one price after another. Money
 * is cut toward zero at each step, so the order of the steps decides the last dollar.
 */
#include "views/tw_profit/UnrealizedProfit.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The values serve as indexes into a ReplyRow, as in row[Stock], and tie each entry of kFields to
// its place there.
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
    // Dollars and cents differ here: ChargedIn fits the rule to the currency before Fee applies
    // it, so the least fee must go in through the rule and not be added to the result.
    return Fee(
        ChargedIn(FeeRule{.rate = in.feeRate, .minimum = kMinimumBrokerageFee, .rounding = MoneyRounding::TowardZero},
                  in.currency),
        value);
}

double TaxOf(const ProfitInputs& in, double value, double taxRate)
{
    // The rate is passed apart from the inputs because ProfitAt charges emerging gold at 0 while
    // in.taxRate keeps its value.
    return Tax(ChargedIn(TaxRule{.rate = taxRate, .rounding = MoneyRounding::TowardZero}, in.currency), value);
}

double Cut(const ProfitInputs& in, double amount)
{
    return ToMoney(amount, MoneyRounding::TowardZero, MoneyUnitOf(in.currency));
}

} // namespace

// An unreadable reply gives no value, while a readable one without rows gives an empty list;
// callers can tell the two apart.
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
        // The number comes from the rows already stored, after the doubles are gone, so it runs 1,
        // 2, 3 without gaps. The quantity is kept both as text and as a figure because
        // ProfitInputsOf reads the text in its own way for a short sale. The initialisers must
        // follow the order in which the struct declares its members.
        positions.push_back({.number = static_cast<int>(positions.size()) + 1,
                             .termSeqNo = row[TermSeqNo],
                             .stock = row[Stock],
                             .name = row[Name],
                             .kind = row[Kind],
                             .quantityText = row[Quantity],
                             .quantity = ToWholeFigure(row[Quantity]),
                             .marketPrice = ToFigure(row[MarketPrice]),
                             .cost = ToFigure(row[Cost]),
                             .marketValue = ToFigure(row[MarketValue]),
                             .profit = ToFigure(row[Profit]),
                             .profitFromCost = EqualsNoCase(row[ProfitMark], "Y"),
                             .replyRate = ToFigure(row[PnlRate]),
                             .referencePrice = ToFigure(row[ReferencePrice]),
                             .feeRate = ToFigure(row[FeeRate]),
                             .taxRate = ToFigure(row[TaxRate]),
                             .loan = ToFigure(row[Loan]),
                             .shortFunds = ToFigure(row[ShortFunds]),
                             .interest = ToFigure(row[Interest]),
                             .borrowingFee = ToFigure(row[BorrowingFee]),
                             .setPrice = row[SetPrice],
                             .boardLot = ToInt64(row[BoardLot]),
                             .currencyName = row[CurrencyName],
                             .currency = row[Currency]});
    }
    return positions;
}

// A profit of 500 on a cost of 20000 gives 2.5. The test for a cost of 0 comes before the
// division, and a missing figure stays missing instead of turning into a rate of 0.
std::optional<double> ProfitRate(std::optional<double> profit, std::optional<double> cost)
{
    if (!profit || !cost)
        return std::nullopt;
    return *cost == 0 ? 0 : *profit / *cost * kPercentPerWhole;
}

// The mark alone chooses the source. A missing figure on the chosen side gives no rate; the other
// side is not tried.
std::optional<double> PositionRate(const UnrealizedPosition& position)
{
    return position.profitFromCost ? ProfitRate(position.profit, position.cost) : position.replyRate;
}

double TradeValue(std::int64_t quantity, double price, MoneyUnit unit)
{
    // Decimals of the price past the second are rounded off here: 10.554 counts as 1055
    // hundredths. From there on the work is in whole numbers, and a product too large for them is
    // held at the limit instead of wrapping round.
    const std::int64_t cents = SaturatingMultiply(quantity, RoundToInt64(price * static_cast<double>(kHundredths)));
    if (unit == MoneyUnit::Cent)
        return static_cast<double>(cents) / static_cast<double>(kHundredths);
    // Whole-number division drops the cents: 3 shares at 10.55 make 3165 hundredths, which gives
    // 31 here and 31.65 in a currency with cents.
    return static_cast<double>(cents / kHundredths);
}

namespace {

// Whether every figure that the formula of the position's kind reads has a value, and the cost that it takes off is
// one that was paid.
bool CanWorkOutProfit(const UnrealizedPosition& p)
{
    const auto given = [](std::initializer_list<std::optional<double>> figures) {
        return std::ranges::all_of(figures, [](const std::optional<double>& figure) { return figure.has_value(); });
    };
    if (!ToFigure(p.quantityText))
        return false;
    // Comes before the test of the cost, since the formula of this kind takes off no cost and such
    // a row may lack one.
    if (p.kind == kKindShort)
        return given({p.feeRate, p.loan});
    if (!p.cost || *p.cost <= 0)
        return false;
    if (p.kind == kKindCash)
        return given({p.feeRate, p.taxRate});
    if (p.kind == kKindMarginPurchase)
        return given({p.feeRate, p.taxRate, p.interest, p.loan});
    if (p.kind == kKindShortSale)
        return given({p.feeRate, p.shortFunds, p.loan, p.interest, p.borrowingFee});
    return true; // a kind without a formula gives no profit anyway
}

} // namespace

// The result holds for one sale date, as the tax rate is settled here; another date needs new
// inputs, another price does not.
std::optional<ProfitInputs> ProfitInputsOf(const UnrealizedPosition& position, bool emergingGold, int saleDate)
{
    if (!CanWorkOutProfit(position))
        return std::nullopt;
    // A short sale's quantity is read as a decimal and cut; the others as a whole number.
    const std::int64_t quantity = position.kind == kKindShortSale ? TruncateToInt64(ToDouble(position.quantityText))
                                                                  : ToInt64(position.quantityText);
    // A missing rate may stand as 0: the kinds whose formula takes off a tax were turned down
    // above without one. The reply has a single rate, so it is entered for stocks and funds alike.
    const double serverTaxRate = position.taxRate.value_or(0);
    const TaxAndFee serverRates{.stockTaxRate = serverTaxRate, .fundTaxRate = serverTaxRate};
    // What the kind's formula does not read may have no value.
    return ProfitInputs{
        .kind = position.kind,
        .currency = position.currency,
        .quantity = quantity,
        .cost = ToMoney(position.cost.value_or(0), MoneyRounding::TowardZero, MoneyUnitOf(position.currency)),
        .feeRate = position.feeRate.value_or(0),
        .taxRate = SaleTax(serverRates, position.symbol, saleDate).rate,
        .loan = position.loan.value_or(0),
        .interest = position.interest.value_or(0),
        .shortFunds = position.shortFunds.value_or(0),
        .borrowingFee = position.borrowingFee.value_or(0),
        .emergingGold = emergingGold};
}

// For cash, 1000 shares at 32.30 bring in 32300; with a fee of 46, a tax of 96 and a cost of 30000
// the profit is 2158. The fee and the tax are each cut before they are taken off, and the result
// is cut once more, so merging the steps can shift it by a dollar.
std::optional<double> ProfitAt(const ProfitInputs& in, double price)
{
    const MoneyUnit unit = MoneyUnitOf(in.currency);
    if (in.kind == kKindCash) {
        const bool gold = in.emergingGold;
        // A gold quantity of 3 is valued as 30 units. The flag counts for the cash kind alone; the
        // branches below do not look at it.
        const std::int64_t quantity = gold ? SaturatingMultiply(in.quantity, kGoldQuantityFactor) : in.quantity;
        const double value = TradeValue(quantity, price, unit);
        return Cut(in, value - FeeOf(in, value) - TaxOf(in, value, gold ? 0 : in.taxRate) - in.cost);
    }
    const double value = TradeValue(in.quantity, price, unit);
    const double fee = FeeOf(in, value);
    if (in.kind == kKindMarginPurchase)
        return Cut(in, value - in.interest - TaxOf(in, value, in.taxRate) - fee - in.loan - in.cost);
    // The signs turn round for a short sale: the funds held, the collateral and the interest come
    // in, and buying back at the price goes out. A higher price therefore lowers the result, and
    // no sale tax is worked out here.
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
        // The value is cut to the unit but the fee above starts from the uncut product: 333 shares
        // at 10.55 are valued at 3513, while the fee is formed on 3513.15. FeeOf would start from
        // the cut value.
        return Cut(in, in.loan - value - shortFee);
    }
    return std::nullopt;
}

// Expects a profit that ProfitAt has already cut, because the format rounds: an uncut 12.7 would
// show as 13.
CString ProfitAtText(double profit, const CString& currency)
{
    // Plus nought: a loss cut to nothing shows no sign.
    const double shown = profit + 0.0;
    return MoneyUnitOf(currency) == MoneyUnit::Cent ? Format("%.2f", shown) : Format("%.f", shown);
}

// Leaves the recomputed sum alone, as it depends on typed prices that the positions do not carry.
UnrealizedTotals SumPositions(const std::vector<UnrealizedPosition>& positions)
{
    UnrealizedTotals totals;
    for (const UnrealizedPosition& position : positions) {
        // Hold gives null for a currency that has no total, and the row is passed over.
        UnrealizedTotal* total = totals.Hold(position.currency);
        if (!total)
            continue;
        total->cost.Add(position.cost);
        total->marketValue.Add(position.marketValue);
        total->profit.Add(position.profit);
        // Set even when the row gives no figure, so a currency with rows but empty sums differs
        // from one without rows.
        total->hasRows = true;
    }
    return totals;
}
