/*
 * Turns a reply into the rows of a statement, then groups them by day and totals them by currency.
 * ParseStatement drops repeats, filters and sorts while the rows are still the reply's texts, and
 * only then converts what is left through ReadRow. GroupRows relies on the order made there, and
 * its groups are views into the caller's rows, which must outlive them. TotalOf adds up the
 * figures as they are, and ShownTotalOf rounds afterwards.
 */
#include "views/tw_account/Statement.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/ReplyReading.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>

namespace {

enum Field
{
    TradeDate,
    Payment,
    BuySell,
    TypeName,
    Stock,
    StockName,
    OrderNo,
    Market,
    Quantity,
    Price,
    Amount,
    Fee,
    Tax,
    Loan,
    OwnFunds,
    Collateral,
    Deposit,
    Interest,
    BondInterest,
    InsuranceFee,
    ShortFee,
    NetAmount,
    Profit,
    CurrencyName,
    Currency,
    Sequence
};

constexpr ViewFieldDef kFields[] = {
    {TradeDate, "TDATE", ReplyFieldKind::Date},
    {Payment, "OTYPE"},
    {BuySell, "BSTYPE"},
    {TypeName, "TYPENAME"},
    {Stock, "STOCK"},
    {StockName, "SNAME"},
    {OrderNo, "TERMSEQNO"},
    {Market, "MKTYPE"},
    {Quantity, "QTY", ReplyFieldKind::Quantity},
    {Price, "PRICE", ReplyFieldKind::Figure},
    {Amount, "AMT", ReplyFieldKind::Figure},
    {Fee, "FEE", ReplyFieldKind::Figure},
    {Tax, "TAX", ReplyFieldKind::Figure},
    {Loan, "CRDBAMT", ReplyFieldKind::Figure},
    {OwnFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {Collateral, "GTAMT", ReplyFieldKind::Figure},
    {Deposit, "DNAMT", ReplyFieldKind::Figure},
    {Interest, "CRDBINT", ReplyFieldKind::Figure},
    {BondInterest, "BONDINT", ReplyFieldKind::Figure},
    {InsuranceFee, "INSU_FEE", ReplyFieldKind::Figure},
    {ShortFee, "DBDLFEE", ReplyFieldKind::Figure},
    {NetAmount, "NETAMT", ReplyFieldKind::Figure},
    {Profit, "NETPL", ReplyFieldKind::Figure},
    {CurrencyName, "CURR_NAME"},
    {Currency, "CURRENCY"},
    {Sequence, "SEQ"},
};

// The letter may stand anywhere in the text but must be a capital. B is looked for first, so a
// text with both letters is a buy, and one with neither has no side.
Side SideOf(const CString& text)
{
    if (text.find('B') != CString::npos)
        return Side::Buy;
    return text.find('S') != CString::npos ? Side::Sell : Side::None;
}

StatementRow ReadRow(const ReplyRow& fields)
{
    // Of the two, a row gives one as a rule; the sum has a value when either has.
    const auto wholeSum = [&](Field first, Field second) -> std::optional<std::int64_t> {
        // A loan of 30000 beside an empty collateral gives 30000. Two empty fields give no value
        // rather than 0, so that the row does not claim a figure that was never sent.
        const std::optional<std::int64_t> one = ToWholeFigure(fields[first]);
        const std::optional<std::int64_t> other = ToWholeFigure(fields[second]);
        if (!one && !other)
            return std::nullopt;
        return SaturatingAdd(one.value_or(0), other.value_or(0));
    };
    // Selling a margin position takes no money of the customer's own.
    const bool marginSale =
        fields[BuySell].starts_with('S') && CTradeViewParser::ParseOT(fields[Payment]) == OrderType::OwnMargin;
    // For a margin sale ownFunds is a real 0, whatever the reply has in the two fields. Elsewhere
    // it can be without a value.
    return {.tradeDate = ReadReplyDate(fields[TradeDate]),
            .orderNo = fields[OrderNo],
            .market = fields[Market],
            .typeName = fields[TypeName],
            .side = SideOf(fields[BuySell]),
            .stock = fields[Stock],
            .stockName = fields[StockName],
            .quantity = ToWholeFigure(fields[Quantity]),
            .price = ToFigure(fields[Price]),
            .currency = fields[Currency],
            .currencyName = fields[CurrencyName],
            .amount = ToFigure(fields[Amount]),
            .fee = ToFigure(fields[Fee]),
            .tax = ToFigure(fields[Tax]),
            .insuranceFee = ToFigure(fields[InsuranceFee]),
            .ownFunds = marginSale ? std::optional<std::int64_t>(0) : wholeSum(OwnFunds, Deposit),
            .loanOrCollateral = wholeSum(Loan, Collateral),
            .interest = ToFigure(fields[Interest]),
            .bondInterest = ToWholeFigure(fields[BondInterest]),
            .shortFee = ToFigure(fields[ShortFee]),
            .profit = ToWholeFigure(fields[Profit]),
            .netAmount = ToFigure(fields[NetAmount])};
}

} // namespace

CString StatementCurrency::Text() const
{
    return Format("%s %s", code, name);
}

std::optional<std::vector<StatementRow>> ParseStatement(const CString& reply, const CString& symbol)
{
    std::optional<ReplyRows> parsed = CTradeViewParser::ParseXml_Data1(reply, kFields);
    if (!parsed)
        return std::nullopt;
    // A transaction is known by its day and its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*parsed, Sequence, TradeDate);
    // The code is what stands before the first dot: "1234.XY" asks for "1234", and a symbol
    // without a dot is taken whole. An empty code switches the filter off. The comparison is
    // exact, including case.
    if (const CString code = symbol.substr(0, symbol.find('.')); !code.empty())
        std::erase_if(*parsed, [&](const ReplyRow& fields) { return fields[Stock] != code; });
    // The sort has to be stable, since rows of one day must stay in the order in which they were
    // sent. GroupRows depends on the dates ascending.
    std::ranges::stable_sort(*parsed, {}, [](const ReplyRow& fields) { return ReadReplyDate(fields[TradeDate]); });

    std::vector<StatementRow> rows;
    rows.reserve(parsed->size());
    std::ranges::transform(*parsed, std::back_inserter(rows), ReadRow);
    return rows;
}

// The rows must be sorted by trade date, because the end of each group is found by binary search.
// With the days 3, 3, 5 the first search stops at the third row, which gives a group of two and
// then a group of one. The end is always past the first row of the group, so the loop moves on
// each time. No rows give no groups.
std::vector<StockBookGroup> GroupRows(std::span<const StatementRow> rows)
{
    std::vector<StockBookGroup> groups;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto end = std::ranges::upper_bound(rows, first->tradeDate, {}, &StatementRow::tradeDate);
        groups.emplace_back(first, end);
        first = end;
    }
    return groups;
}

namespace {

// The sums of a currency, and the figure of a row that each adds.
using Totalled = std::pair<std::optional<double> StatementCurrencyTotal::*, std::optional<double> StatementRow::*>;
// TotalOf goes through this table, so a figure is totalled only if it has a line here. The pointer
// types admit only figures held as double, which leaves out the whole-number ones such as profit
// and bondInterest.
constexpr Totalled kTotalled[] = {{&StatementCurrencyTotal::amount, &StatementRow::amount},
                                  {&StatementCurrencyTotal::netAmount, &StatementRow::netAmount},
                                  {&StatementCurrencyTotal::fee, &StatementRow::fee},
                                  {&StatementCurrencyTotal::tax, &StatementRow::tax},
                                  {&StatementCurrencyTotal::insuranceFee, &StatementRow::insuranceFee},
                                  {&StatementCurrencyTotal::shortFee, &StatementRow::shortFee},
                                  {&StatementCurrencyTotal::interest, &StatementRow::interest}};

} // namespace

// Rows are matched by currency code alone. Sums are never mixed across currencies, and a currency
// without rows gives a total with no values.
StatementCurrencyTotal TotalOf(std::span<const StatementRow> rows, const StatementCurrency& currency)
{
    StatementCurrencyTotal total;
    for (const StatementRow& row : rows) {
        if (row.currency != currency.code)
            continue;
        for (const auto& [sum, figure] : kTotalled) {
            // A sum gets its first value from the first row that has the figure; until then it
            // stays empty.
            if (row.*figure)
                total.*sum = (total.*sum).value_or(0) + *(row.*figure);
        }
        // Set even when the row has none of the figures, so a currency with rows but empty sums
        // can be told from one without rows.
        total.hasRows = true;
    }
    return total;
}

StatementCurrencyTotal ShownTotalOf(std::span<const StatementRow> rows, const StatementCurrency& currency)
{
    // Rounding row by row would drift: two fees of 0.4 in a currency that settles in whole units
    // give 1 from the sum 0.8, but 0 if each were rounded first.
    StatementCurrencyTotal total = TotalOf(rows, currency);
    // Rounded once, from the exact sum, to the unit that the currency settles in.
    const MoneyUnit unit = MoneyUnitOf(currency.code);
    for (std::optional<double>* sum :
         {&total.amount, &total.netAmount, &total.fee, &total.tax, &total.shortFee, &total.interest}) {
        // A sum without a value stays that way instead of turning into 0.
        if (*sum)
            *sum = ToMoney(**sum, MoneyRounding::HalfAwayFromZero, unit);
    }
    return total;
}
