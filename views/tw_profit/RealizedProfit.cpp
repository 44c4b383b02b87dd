/*
 * Reads realised profit from two server replies, one of closed lines and one of the trades behind
 * them, and prepares changed costs for sending. ParseRealizedLines feeds BuildRealizedReport,
 * which filters by symbol and appends a subtotal row for each currency. LineRate works on lines
 * and subtotals alike, while CustomCostOf answers for lines only. BuildCostParams turns edited
 * lines back into request parameters, using the date, sequence number and stock that the parser
 * kept.
 */
#include "views/tw_profit/RealizedProfit.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"
#include "views/tw_profit/ProfitRates.h"

#include <algorithm>

namespace {

// Indexes into a parsed row; kLineFields ties each one to its tag in the reply.
enum LineField
{
    Stock,
    Name,
    TradeDate,
    TermSeqNo,
    Kind,
    TypeName,
    Quantity,
    Price,
    NetAmount,
    ReplyCost,
    Cost,
    Profit,
    ProfitRate,
    Mark,
    CurrencyName,
    Currency,
    Sequence
};

// Two costs are read and must not be mixed up: COST becomes ReplyCost, and SF_COST becomes Cost,
// from which the sums and rates are worked. CustomCostOf compares the two.
constexpr ViewFieldDef kLineFields[] = {
    {Stock, "STOCK"},
    {Name, "SNAME"},
    {TradeDate, "TDATE", ReplyFieldKind::Date},
    {TermSeqNo, "TERMSEQNO"},
    {Kind, "OTYPE"},
    {TypeName, "TYPENAME"},
    {Quantity, "QTY", ReplyFieldKind::Quantity},
    {Price, "ORI_PRICE", ReplyFieldKind::Figure},
    {NetAmount, "NETAMT", ReplyFieldKind::Figure},
    {ReplyCost, "COST", ReplyFieldKind::Figure},
    {Cost, "SF_COST", ReplyFieldKind::Figure},
    {Profit, "SF_PNL", ReplyFieldKind::Figure},
    {ProfitRate, "SF_PNL_RATE", ReplyFieldKind::Figure},
    {Mark, "SF_MARK"},
    {CurrencyName, "CURR_NAME"},
    {Currency, "CURRENCY"},
    {Sequence, "SEQ"},
};

// The prefix is needed because both enums are unscoped and share this namespace; a plain Stock or
// Name would clash with LineField.
enum TradeField
{
    TradeStock,
    TradeName,
    TradeTradeDate,
    TradeOriginalDate,
    TradeTermSeqNo,
    TradeKind,
    TradeSide,
    TradeTypeName,
    TradeQuantity,
    TradePrice,
    TradeAmount,
    TradeFee,
    TradeTax,
    TradeBorrowingFee,
    TradeShortFunds,
    TradeDownPayment,
    TradeLoan,
    TradeGuarantee,
    TradeInterest,
    TradeBondInterest,
    TradeLendingFee,
    TradeNetAmount
};

// The kind and the side are read only to settle the own funds in ParseRealizedTrades and are not
// kept in the result. No sequence is read here, so repeated rows cannot be recognised by it.
constexpr ViewFieldDef kTradeFields[] = {
    {TradeStock, "STOCK"},
    {TradeName, "SNAME"},
    {TradeTradeDate, "TDATE", ReplyFieldKind::Date},
    {TradeOriginalDate, "OTDATE", ReplyFieldKind::Date},
    {TradeTermSeqNo, "TERMSEQNO"},
    {TradeKind, "OTYPE"},
    {TradeSide, "BSTYPE"},
    {TradeTypeName, "TYPENAME"},
    {TradeQuantity, "QTY", ReplyFieldKind::Quantity},
    {TradePrice, "ORI_PRICE", ReplyFieldKind::Figure},
    {TradeAmount, "AMT", ReplyFieldKind::Figure},
    {TradeFee, "FEE", ReplyFieldKind::Figure},
    {TradeTax, "TAX", ReplyFieldKind::Figure},
    {TradeBorrowingFee, "INSU_FEE", ReplyFieldKind::Figure},
    {TradeShortFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {TradeDownPayment, "DNAMT", ReplyFieldKind::Figure},
    {TradeLoan, "CRDBAMT", ReplyFieldKind::Figure},
    {TradeGuarantee, "GTAMT", ReplyFieldKind::Figure},
    {TradeInterest, "CRDBINT", ReplyFieldKind::Figure},
    {TradeBondInterest, "BONDINT", ReplyFieldKind::Figure},
    {TradeLendingFee, "DBDLFEE", ReplyFieldKind::Figure},
    {TradeNetAmount, "NETAMT", ReplyFieldKind::Figure},
};

// The kind of the margin purchase, whose closing sale carries no own funds of the customer.
constexpr int kMarginPurchaseKind = 3;

struct CurrencyOfSubtotals
{
    const char* code;
    const char* name;
};
// Gives the order of the subtotal rows. BuildRealizedReport dereferences Find for each code
// without a null test, so a currency added here must also be one that CurrencyTotals holds.
constexpr CurrencyOfSubtotals kSubtotalCurrencies[] = {{"TWD", "台幣"}, {"CNY", "人民幣"}, {"USD", "美元"}};

// Each figure has its own sum, so one that is missing from every line stays empty while the others
// show. The flag records that a line was counted, even one without figures.
struct RealizedSum
{
    FigureSum netAmount;
    FigureSum cost;
    FigureSum profit;
    bool hasRows = false;
};

// A sum is brought to the cent, as a reply's figures come; a sum of nothing has no value.
std::optional<double> SubtotalFigure(const FigureSum& sum)
{
    constexpr int kCentDecimals = 2;
    // Adding binary fractions leaves traces, as 0.1 and 0.2 give 0.30000000000000004; rounding to
    // two decimals brings that back to 0.3.
    const std::optional<double> value = sum.Value();
    return value ? std::optional<double>(RoundAsShown(*value, kCentDecimals)) : std::nullopt;
}

CString SymbolBeforeDot(const CString& symbol)
{
    // Cuts at the first dot: "1234.TW" gives "1234", and a symbol without a dot stays whole.
    const std::size_t dot = symbol.find('.');
    return dot == CString::npos ? symbol : symbol.substr(0, dot);
}

} // namespace

std::optional<std::vector<RealizedLine>> ParseRealizedLines(const CString& reply)
{
    std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kLineFields);
    // An unreadable reply gives nullopt, as distinct from an empty list for a reply without sales.
    if (!rows)
        return std::nullopt;
    // A sale is known by its day and its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*rows, Sequence, TradeDate);
    std::vector<RealizedLine> lines;
    lines.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        // The mark counts as set when it begins with "Y", so an empty one means no custom cost.
        // Figures that the reply leaves out stay without a value instead of becoming 0.
        lines.push_back({.stock = row[Stock],
                         .name = row[Name],
                         .tradeDate = row[TradeDate],
                         .termSeqNo = row[TermSeqNo],
                         .kind = row[Kind],
                         .typeName = row[TypeName],
                         .quantity = ToWholeFigure(row[Quantity]),
                         .price = ToFigure(row[Price]),
                         .netAmount = ToFigure(row[NetAmount]),
                         .cost = ToFigure(row[Cost]),
                         .profit = ToFigure(row[Profit]),
                         .replyRate = ToFigure(row[ProfitRate]),
                         .replyCost = ToFigure(row[ReplyCost]),
                         .customCost = row[Mark].starts_with("Y"),
                         .currencyName = row[CurrencyName],
                         .currency = row[Currency]});
    }
    return lines;
}

std::vector<RealizedLine> BuildRealizedReport(const std::vector<RealizedLine>& lines, const CString& symbol)
{
    // Lines carry the bare stock code, so the market suffix is cut before comparing. An empty code
    // switches the filter off and lets every stock through.
    const CString code = SymbolBeforeDot(symbol);
    CurrencyTotals<RealizedSum> sums;
    std::vector<RealizedLine> shown;
    for (const RealizedLine& line : lines) {
        // Filtering comes before adding, so the subtotals cover just the chosen stock. Case does
        // not matter in the comparison.
        if (!code.empty() && !EqualsNoCase(code, line.stock))
            continue;
        RealizedSum* sum = sums.Find(line.currency);
        // A line in a currency without a total is left out of the list as well as the sums, so
        // every line shown is part of a sum.
        if (!sum)
            continue;
        sum->netAmount.Add(line.netAmount);
        sum->cost.Add(line.cost);
        sum->profit.Add(line.profit);
        sum->hasRows = true;
        shown.push_back(line);
    }
    // Runs after all lines are in, which puts the subtotals at the end, and skips currencies of
    // which no line was shown.
    for (const CurrencyOfSubtotals& currency : kSubtotalCurrencies) {
        const RealizedSum& sum = *sums.Find(currency.code);
        if (!sum.hasRows)
            continue;
        // The flag marks the row as a sum, and CustomCostOf relies on it. No reply rate is given,
        // as the server sends none for a sum made here.
        shown.push_back({.subtotal = true,
                         .netAmount = SubtotalFigure(sum.netAmount),
                         .cost = SubtotalFigure(sum.cost),
                         .profit = SubtotalFigure(sum.profit),
                         .currencyName = currency.name,
                         .currency = currency.code});
    }
    return shown;
}

std::optional<double> LineRate(const RealizedLine& line)
{
    // A subtotal gets its rate from the summed profit and cost, not from an average of rates.
    // Profits of 100 and 200 on costs of 1000 and 4000 give 300 over 5000, which is 6 per cent,
    // where the mean of 10 and 5 would be 7.5.
    return RealizedRate(line.replyRate, line.profit, line.cost);
}

std::optional<double> CustomCostOf(const RealizedLine& line)
{
    // A custom cost is reported only for a marked line whose two costs are both known and differ.
    // With a reply cost of 50000 and a cost of 48000 the answer is 48000; with 50000 in both there
    // is none. A negative reply cost also gives none, but 0 is accepted.
    if (line.subtotal || !line.customCost || !line.replyCost || !line.cost || *line.replyCost == *line.cost ||
        *line.replyCost < 0)
        return std::nullopt;
    return line.cost;
}

std::optional<std::vector<CString>> BuildCostParams(const std::vector<CostToSend>& rows)
{
    // Without rows there is nothing to send, and nullopt keeps the caller from building a request
    // of empty lists.
    if (rows.empty())
        return std::nullopt;
    // Five parallel lists: the entries at one position belong to the same row, so every pass of
    // the loop must add exactly one entry to each.
    std::vector<CString> actions;
    std::vector<CString> dates;
    std::vector<CString> termSeqNos;
    std::vector<CString> stocks;
    std::vector<CString> costs;
    for (const CostToSend& row : rows) {
        actions.emplace_back("I");
        // The line is reached through row.line, which must point to a line that still exists.
        dates.push_back(row.line->tradeDate);
        termSeqNos.push_back(row.line->termSeqNo);
        stocks.push_back(row.line->stock);
        // Costs are sent without decimals, rounded by the format: 1234.6 goes out as "1235".
        costs.push_back(Format("%.0f", row.cost));
    }
    // The order of the parameters is fixed: actions, dates, sequence numbers, stocks, costs and
    // last the number of rows. Two rows give "I,I" as the first.
    return std::vector<CString>{Join(actions, ","), Join(dates, ","), Join(termSeqNos, ","),
                                Join(stocks, ","),  Join(costs, ","), Format("%d", rows.size())};
}

std::optional<std::vector<RealizedTrade>> ParseRealizedTrades(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kTradeFields);
    if (!rows)
        return std::nullopt;
    std::vector<RealizedTrade> trades;
    trades.reserve(rows->size());
    for (const ReplyRow& row : *rows) {
        // Both conditions are needed: a purchase of this kind, or a sale of another kind, still
        // takes its own funds from the reply.
        const bool closesPurchase = ToInt(row[TradeKind]) == kMarginPurchaseKind && row[TradeSide].starts_with("S");
        // For a closing sale the own funds are a definite 0, not a missing value, and the two
        // fields they otherwise come from are not looked at. The loan always comes from its own
        // pair of fields, whichever side the trade is on.
        trades.push_back({.stock = row[TradeStock],
                          .name = row[TradeName],
                          .tradeDate = row[TradeTradeDate],
                          .originalDate = row[TradeOriginalDate],
                          .termSeqNo = row[TradeTermSeqNo],
                          .typeName = row[TradeTypeName],
                          .quantity = FigureAsWritten(row[TradeQuantity]),
                          .price = FigureAsWritten(row[TradePrice]),
                          .amount = ToFigure(row[TradeAmount]),
                          .fee = ToFigure(row[TradeFee]),
                          .tax = ToFigure(row[TradeTax]),
                          .borrowingFee = FigureAsWritten(row[TradeBorrowingFee]),
                          .ownFunds = closesPurchase ? std::optional<std::int64_t>(0)
                                                     : GivenWholeSum(row[TradeShortFunds], row[TradeDownPayment]),
                          .loan = GivenWholeSum(row[TradeLoan], row[TradeGuarantee]),
                          .interest = FigureAsWritten(row[TradeInterest]),
                          .bondInterest = FigureAsWritten(row[TradeBondInterest]),
                          .lendingFee = FigureAsWritten(row[TradeLendingFee]),
                          .netAmount = ToFigure(row[TradeNetAmount])});
    }
    return trades;
}
