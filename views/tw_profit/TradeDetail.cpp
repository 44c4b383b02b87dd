/*
 * Turns the replies about closed trades, day trades and the trades behind them into typed records,
 * and sums those records for the views. Each reply block is read through a table that ties an
 * enumerator to a field name, and the same enumerator then picks the text out of the row. A block
 * that can't be read makes its parser return nothing, while a single missing figure stays without
 * a value and is carried that way into the sums. The summing functions take the parsed records and
 * keep no state between calls. For the detail they sum by currency; for the trades behind one row
 * they give a single total.
 */
#include "views/tw_profit/TradeDetail.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Percent.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeUtility.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>

namespace {

// These values index a ReplyRow that was read with kTradeFields. Indexing a row of another table
// with them would pick an unrelated field, and the compiler would not object, as the enums are
// unscoped.
enum TradeField
{
    TdSeq,
    TdBranch,
    TdCustomer,
    TdKind,
    TdSide,
    TdTypeName,
    TdStock,
    TdName,
    TdTermSeqNo,
    TdQuantity,
    TdPrice,
    TdAmount,
    TdFee,
    TdTax,
    TdLoan,
    TdShortFunds,
    TdGuarantee,
    TdDownPayment,
    TdInterest,
    TdBorrowingFee,
    TdLendingFee,
    TdNetAmount,
    TdNetProfit,
    TdBondInterest,
    TdUnclosedQuantity,
    TdCurrencyName,
    TdCurrency
};

// The entries follow the order of the enum, one for each enumerator; a new field needs both. An
// entry without a kind, such as a name or code, uses the default of ViewFieldDef.
constexpr ViewFieldDef kTradeFields[] = {
    {TdSeq, "SEQ"},
    {TdBranch, "BHNO"},
    {TdCustomer, "CUSTNO"},
    {TdKind, "OTYPE"},
    {TdSide, "BSTYPE"},
    {TdTypeName, "TYPENAME"},
    {TdStock, "STOCK"},
    {TdName, "SNAME"},
    {TdTermSeqNo, "TERMSEQNO"},
    {TdQuantity, "QTY", ReplyFieldKind::Quantity},
    {TdPrice, "PRICE", ReplyFieldKind::Figure},
    {TdAmount, "AMT", ReplyFieldKind::Figure},
    {TdFee, "FEE", ReplyFieldKind::Figure},
    {TdTax, "TAX", ReplyFieldKind::Figure},
    {TdLoan, "CRDBAMT", ReplyFieldKind::Figure},
    {TdShortFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {TdGuarantee, "GTAMT", ReplyFieldKind::Figure},
    {TdDownPayment, "DNAMT", ReplyFieldKind::Figure},
    {TdInterest, "CRDBINT", ReplyFieldKind::Figure},
    {TdBorrowingFee, "INSU_FEE", ReplyFieldKind::Figure},
    {TdLendingFee, "DBDLFEE", ReplyFieldKind::Figure},
    {TdNetAmount, "NETAMT", ReplyFieldKind::Figure},
    {TdNetProfit, "NETPL", ReplyFieldKind::Figure},
    {TdBondInterest, "BONDINT", ReplyFieldKind::Figure},
    {TdUnclosedQuantity, "DIFFQTY", ReplyFieldKind::Quantity},
    {TdCurrencyName, "CURR_NAME"},
    {TdCurrency, "CURRENCY"},
};

// One row carries both sides of a day trade, so the prices, amounts, fees and sums come in a buy
// and a sell set.
enum DayTradeField
{
    DtSeq,
    DtStock,
    DtKind,
    DtName,
    DtQuantity,
    DtBuyPrice,
    DtBuyAmount,
    DtBuyFee,
    DtBuySum,
    DtSellPrice,
    DtSellAmount,
    DtSellFee,
    DtSellTax,
    DtSellLendingFee,
    DtSellSum,
    DtBorrowingFee,
    DtProfit,
    DtCurrencyName,
    DtCurrency
};

// QTY appears once because the bought and sold sides share it; the borrowing fee and the profit
// also belong to the row as a whole.
constexpr ViewFieldDef kDayTradeFields[] = {
    {DtSeq, "SEQ"},
    {DtStock, "STOCK"},
    {DtKind, "OTYPE"},
    {DtName, "SNAME"},
    {DtQuantity, "QTY", ReplyFieldKind::Quantity},
    {DtBuyPrice, "BPRICE", ReplyFieldKind::Figure},
    {DtBuyAmount, "BAMT", ReplyFieldKind::Figure},
    {DtBuyFee, "BFEE", ReplyFieldKind::Figure},
    {DtBuySum, "BSUB", ReplyFieldKind::Figure},
    {DtSellPrice, "SPRICE", ReplyFieldKind::Figure},
    {DtSellAmount, "SAMT", ReplyFieldKind::Figure},
    {DtSellFee, "SFEE", ReplyFieldKind::Figure},
    {DtSellTax, "STAX", ReplyFieldKind::Figure},
    {DtSellLendingFee, "SDLFEE", ReplyFieldKind::Figure},
    {DtSellSum, "SSUB", ReplyFieldKind::Figure},
    {DtBorrowingFee, "INSU_FEE", ReplyFieldKind::Figure},
    {DtProfit, "PNL_X", ReplyFieldKind::Figure},
    {DtCurrencyName, "CURR_NAME"},
    {DtCurrency, "CURRENCY"},
};

// The sequence is read just to drop repeated rows and is not kept in the parsed summary.
enum SummaryField
{
    SumNetAmount,
    SumNetProfit,
    SumCurrency,
    SumSeq
};

// Summary rows are matched to a total by CURRENCY, so the order in which the reply lists the
// currencies doesn't matter.
constexpr ViewFieldDef kSummaryFields[] = {{SumNetAmount, "NETAMT", ReplyFieldKind::Figure},
                                           {SumNetProfit, "NETPL", ReplyFieldKind::Figure},
                                           {SumCurrency, "CURRENCY"},
                                           {SumSeq, "SEQ"}};

// A separate set from TradeField, although many field names are the same: the positions differ,
// and these rows also carry a trade date.
enum SettlementField
{
    SrTypeName,
    SrKind,
    SrSide,
    SrTradeDate,
    SrStock,
    SrName,
    SrTermSeqNo,
    SrQuantity,
    SrPrice,
    SrAmount,
    SrFee,
    SrTax,
    SrLoan,
    SrShortFunds,
    SrGuarantee,
    SrDownPayment,
    SrInterest,
    SrBorrowingFee,
    SrLendingFee,
    SrNetAmount
};

// The type name is sent as OTYPENAME here, but as TYPENAME in kTradeFields. The table names no
// currency, so SumSettlement adds up its trades without telling currencies apart.
constexpr ViewFieldDef kSettlementFields[] = {
    {SrTypeName, "OTYPENAME"},
    {SrKind, "OTYPE"},
    {SrSide, "BSTYPE"},
    {SrTradeDate, "TDATE", ReplyFieldKind::Date},
    {SrStock, "STOCK"},
    {SrName, "SNAME"},
    {SrTermSeqNo, "TERMSEQNO"},
    {SrQuantity, "QTY", ReplyFieldKind::Quantity},
    {SrPrice, "PRICE", ReplyFieldKind::Figure},
    {SrAmount, "AMT", ReplyFieldKind::Figure},
    {SrFee, "FEE", ReplyFieldKind::Figure},
    {SrTax, "TAX", ReplyFieldKind::Figure},
    {SrLoan, "CRDBAMT", ReplyFieldKind::Figure},
    {SrShortFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {SrGuarantee, "GTAMT", ReplyFieldKind::Figure},
    {SrDownPayment, "DNAMT", ReplyFieldKind::Figure},
    {SrInterest, "CRDBINT", ReplyFieldKind::Figure},
    {SrBorrowingFee, "INSU_FEE", ReplyFieldKind::Figure},
    {SrLendingFee, "DBDLFEE", ReplyFieldKind::Figure},
    {SrNetAmount, "NETAMT", ReplyFieldKind::Figure},
};

// Indexes for the trades behind a day trade. They have no buy or sell field; SumDayTradeTrades
// simply adds the net amounts with the sign that they carry.
enum DayTradeTradeField
{
    DdTermSeqNo,
    DdKind,
    DdTypeName,
    DdStock,
    DdName,
    DdQuantity,
    DdPrice,
    DdAmount,
    DdFee,
    DdTax,
    DdLendingFee,
    DdBorrowingFee,
    DdNetAmount
};

// NETAMT is listed once, though ParseDayTradeTrades reads it into two members.
constexpr ViewFieldDef kDayTradeTradeFields[] = {
    {DdTermSeqNo, "TERMSEQNO"},
    {DdKind, "OTYPE"},
    {DdTypeName, "OTYPENAME"},
    {DdStock, "STOCK"},
    {DdName, "SNAME"},
    {DdQuantity, "QTY", ReplyFieldKind::Quantity},
    {DdPrice, "PRICE", ReplyFieldKind::Figure},
    {DdAmount, "AMT", ReplyFieldKind::Figure},
    {DdFee, "FEE", ReplyFieldKind::Figure},
    {DdTax, "TAX", ReplyFieldKind::Figure},
    {DdLendingFee, "DBDLFEE", ReplyFieldKind::Figure},
    {DdBorrowingFee, "INSU_FEE", ReplyFieldKind::Figure},
    {DdNetAmount, "NETAMT", ReplyFieldKind::Figure},
};

// The kinds of what a closing trade closes.
constexpr int kCashKind = 0;
// These are compared with the OTYPE read as a number, whereas Opens compares the same codes as
// text.
constexpr int kMarginPurchaseKind = 3;
constexpr int kShortSaleKind = 4;
// An OTYPE of "A" stands for a kind that no closing trade has.
constexpr int kOtherKind = 10;

// Both indexes must come from the enum that the row was read with. ParseTradeDetail and
// ParseSettlementTrades use it for own funds and for the loan, each of which the reply sends as
// two fields.
std::optional<std::int64_t> GivenSum(const ReplyRow& row, int first, int second)
{
    return GivenWholeSum(row[first], row[second]);
}

// A figure cut to the whole dollar, as it is summed.
std::optional<double> CutToWhole(std::optional<double> figure)
{
    // The cut is made on each figure before it is added, which is not the same as cutting the sum:
    // two taxes of 10.6 add up to 20, where cutting 21.2 would give 21. A figure without a value
    // stays without one.
    return figure ? std::optional<double>(static_cast<double>(TruncateToInt64(*figure))) : std::nullopt;
}

// The Taiwan dollar's total row is there whenever the grid has a row; where none of the rows is its own, each of its
// sums is 0.
template <class Row>
void OpenTaiwanDollarTotal(DetailTotal& twd, const std::vector<Row>& rows)
{
    // With two USD rows and no TWD row, the TWD total is marked as having data and each slot gets
    // a 0. With a TWD row present nothing is added here, so that row's own figures alone decide
    // the sums. With no rows at all the total stays unmarked.
    twd.hasData = !rows.empty();
    if (twd.hasData && std::ranges::none_of(rows, [](const Row& row) { return row.currency == "TWD"; })) {
        for (FigureSum& slot : twd.values)
            slot.Add(0.0);
    }
}

// Of each currency: whether the reply has rows of it, and whether any of them gives an amount.
struct AmountsGiven
{
    // Both flags are needed: rows without amounts mean that the result is unknown, while no rows
    // at all mean that there was nothing to add up. SummarizeDetail treats the two differently.
    bool rows = false;
    bool amounts = false;
};

// The kinds that open a position by a buy, and those that open it by a sale.
bool Opens(const SettlementTrade& trade)
{
    // The kind is compared as exact text, so an empty kind or one such as "03" opens nothing. A
    // side other than "B" or "S" opens nothing either. The answer decides which net amounts
    // SumSettlement puts in the base of its rate.
    constexpr std::string_view kByBuy[] = {"0", "1", "3", "5"};
    constexpr std::string_view kBySale[] = {"2", "4", "6"};
    if (trade.side == "B")
        return std::ranges::find(kByBuy, std::string_view(trade.kind)) != std::end(kByBuy);
    return trade.side == "S" && std::ranges::find(kBySale, std::string_view(trade.kind)) != std::end(kBySale);
}

} // namespace

// The three blocks are read on their own from the same reply, and the result is all or nothing: if
// one can't be read, the other two are dropped as well, so no grid is shown beside totals that
// don't belong to it.
std::optional<TradeDetail> ParseTradeDetail(const CString& reply)
{
    std::optional<ReplyRows> trades = CTradeViewParser::ParseXml_Data1(reply, kTradeFields);
    std::optional<ReplyRows> dayTrades = CTradeViewParser::ParseXml_Data2(reply, kDayTradeFields);
    std::optional<ReplyRows> summary = CTradeViewParser::ParseXml_Data3(reply, kSummaryFields);
    if (!trades || !dayTrades || !summary)
        return std::nullopt;
    // Each row of a block is known by its sequence: one that the reply brings twice is counted once.
    KeepOncePerField(*trades, TdSeq);
    // Repeats are dropped before the records are built. SumTrades, SumDayTrades and
    // SummarizeDetail add up what they are given, so a repeated row left in would be counted twice
    // there.
    KeepOncePerField(*dayTrades, DtSeq);
    KeepOncePerField(*summary, SumSeq);
    TradeDetail detail;
    for (const ReplyRow& row : *trades) {
        // Own funds join CRSFAMT and DNAMT, and the loan joins CRDBAMT and GTAMT. The borrowing
        // fee and both interests become whole numbers here, whereas the tax keeps its fraction
        // until SumTrades cuts it.
        detail.trades.push_back({.seq = row[TdSeq],
                                 .branch = row[TdBranch],
                                 .customer = row[TdCustomer],
                                 .kind = row[TdKind],
                                 .side = row[TdSide],
                                 .typeName = row[TdTypeName],
                                 .stock = row[TdStock],
                                 .name = row[TdName],
                                 .termSeqNo = row[TdTermSeqNo],
                                 .quantity = ToWholeFigure(row[TdQuantity]),
                                 .price = ToFigure(row[TdPrice]),
                                 .amount = ToFigure(row[TdAmount]),
                                 .fee = ToFigure(row[TdFee]),
                                 .tax = ToFigure(row[TdTax]),
                                 .borrowingFee = ToWholeFigure(row[TdBorrowingFee]),
                                 .ownFunds = GivenSum(row, TdShortFunds, TdDownPayment),
                                 .loan = GivenSum(row, TdLoan, TdGuarantee),
                                 .interest = ToWholeFigure(row[TdInterest]),
                                 .bondInterest = ToWholeFigure(row[TdBondInterest]),
                                 .lendingFee = ToFigure(row[TdLendingFee]),
                                 .netAmount = ToFigure(row[TdNetAmount]),
                                 .netProfit = ToFigure(row[TdNetProfit]),
                                 .unclosedQuantity = ToInt64(row[TdUnclosedQuantity]),
                                 .currencyName = row[TdCurrencyName],
                                 .currency = row[TdCurrency]});
    }
    for (const ReplyRow& row : *dayTrades) {
        // The fees and sums keep their fractions here, so the grid can show what was sent;
        // SumDayTrades decides which of them are cut.
        detail.dayTrades.push_back({.seq = row[DtSeq],
                                    .stock = row[DtStock],
                                    .kind = row[DtKind],
                                    .name = row[DtName],
                                    .quantity = ToWholeFigure(row[DtQuantity]),
                                    .buyPrice = ToFigure(row[DtBuyPrice]),
                                    .buyAmount = ToFigure(row[DtBuyAmount]),
                                    .buyFee = ToFigure(row[DtBuyFee]),
                                    .buySum = ToFigure(row[DtBuySum]),
                                    .sellPrice = ToFigure(row[DtSellPrice]),
                                    .sellAmount = ToFigure(row[DtSellAmount]),
                                    .sellFee = ToFigure(row[DtSellFee]),
                                    .sellTax = ToFigure(row[DtSellTax]),
                                    .sellLendingFee = ToFigure(row[DtSellLendingFee]),
                                    .sellSum = ToFigure(row[DtSellSum]),
                                    .borrowingFee = ToFigure(row[DtBorrowingFee]),
                                    .profit = ToFigure(row[DtProfit]),
                                    .currencyName = row[DtCurrencyName],
                                    .currency = row[DtCurrency]});
    }
    for (const ReplyRow& row : *summary) {
        // These are the server's own totals. They are passed on as given and not checked against
        // the rows.
        detail.summary.push_back({.netAmount = ToFigure(row[SumNetAmount]),
                                  .netProfit = ToFigure(row[SumNetProfit]),
                                  .currency = row[SumCurrency]});
    }
    return detail;
}

// Tells whether a trade closes a position whose settlement detail can be opened. A sale of kind 3
// and a buy of kind 4 qualify whatever quantity is left; a sale of kind 0 qualifies only when its
// unclosed quantity is 0, so one with 500 left does not.
bool OpensSettlementDetail(const DetailTrade& trade)
{
    // The letter is turned into a number of its own before ToInt sees it, so it can match none of
    // the kinds compared below.
    const int kind = EqualsNoCase(trade.kind, "A") ? kOtherKind : ToInt(trade.kind);
    if (trade.side == "S")
        return kind == kMarginPurchaseKind || (kind == kCashKind && trade.unclosedQuantity == 0);
    return trade.side == "B" && kind == kShortSaleKind;
}

// The W is looked for first, so a kind that holds both letters gives the text for W. A kind with
// neither gives an empty text.
CString DayTradeKindText(const CString& kind)
{
    // Upper case is taken once so that "w" and "W" count alike in both searches.
    const CString upper = ToUpper(kind);
    if (upper.find('W') != CString::npos)
        return "現股";
    return upper.find('X') != CString::npos ? "資券" : "";
}

// Adds the rows up by currency. A figure without a value is handed to its slot as it is, not as 0,
// so the slot can tell it from a real 0.
DetailTotals SumTrades(const std::vector<DetailTrade>& trades)
{
    DetailTotals totals;
    // Runs over the whole list before the loop, because it must know whether any row is in TWD. A
    // row in a currency without a total still counts as a row here: a list of just such rows gives
    // a TWD total of zeros.
    OpenTaiwanDollarTotal(totals.twd, trades);
    for (const DetailTrade& trade : trades) {
        // Find gives null for a currency that has no total, and such a row is then left out of the
        // sums.
        DetailTotal* total = totals.Find(trade.currency);
        if (!total)
            continue;
        auto& v = total->values;
        v[TradeAmount].Add(trade.amount);
        v[TradeFee].Add(trade.fee);
        // The tax is summed in whole dollars, as the fees of the other kinds are.
        v[TradeTax].Add(CutToWhole(trade.tax));
        // The slots hold figures with decimals, so the whole numbers are converted before they are
        // added.
        v[TradeBorrowingFee].Add(WholeAsFigure(trade.borrowingFee));
        v[TradeInterest].Add(WholeAsFigure(trade.interest));
        v[TradeBondInterest].Add(WholeAsFigure(trade.bondInterest));
        v[TradeLendingFee].Add(trade.lendingFee);
        v[TradeNetAmount].Add(trade.netAmount);
        v[TradeNetProfit].Add(trade.netProfit);
        // Set once a row of the currency is met, even if none of its figures has a value.
        total->hasData = true;
    }
    return totals;
}

// Works as SumTrades does, but with its own slots and its own choice of what is cut. The buy fee,
// the buy sum and the borrowing fee are cut row by row; the other figures are added with their
// fractions.
DetailTotals SumDayTrades(const std::vector<DetailDayTrade>& dayTrades)
{
    DetailTotals totals;
    OpenTaiwanDollarTotal(totals.twd, dayTrades);
    for (const DetailDayTrade& trade : dayTrades) {
        DetailTotal* total = totals.Find(trade.currency);
        if (!total)
            continue;
        auto& v = total->values;
        v[BuyAmount].Add(trade.buyAmount);
        // Truncing needs a number, so a fee without a value has to be skipped before the call.
        if (trade.buyFee)
            v[BuyFee].Add(CTradeUtility::Truncing(*trade.buyFee, 0));
        v[BuySum].Add(CutToWhole(trade.buySum));
        v[SellAmount].Add(trade.sellAmount);
        v[SellFee].Add(trade.sellFee);
        v[SellTax].Add(trade.sellTax);
        v[SellLendingFee].Add(trade.sellLendingFee);
        v[SellSum].Add(trade.sellSum);
        v[DayTradeBorrowingFee].Add(CutToWhole(trade.borrowingFee));
        v[DayTradeProfit].Add(trade.profit);
        total->hasData = true;
    }
    return totals;
}

// Joins two sources for each currency: the net amount and profit that the server sends, and a
// split into gains and losses that is worked out here from the rows of both grids.
CurrencyTotals<DetailSummary> SummarizeDetail(const TradeDetail& detail)
{
    CurrencyTotals<DetailSummary> summary;
    // The figures are assigned, not added, so of two rows for one currency the later one stands.
    for (const DetailSummaryRow& row : detail.summary) {
        if (DetailSummary* total = summary.Find(row.currency)) {
            total->netAmount = row.netAmount;
            total->netProfit = row.netProfit;
        }
    }
    std::vector<CurrencyAmount> amounts;
    CurrencyTotals<AmountsGiven> given;
    // Marks the currency as having a row before it looks at the amount, so a row without one still
    // leaves its trace. Returning early there would make a currency of unknown amounts look like
    // one without rows.
    const auto add = [&](const CString& currency, std::optional<double> amount) {
        AmountsGiven* of = given.Find(currency);
        if (of)
            of->rows = true;
        if (!amount)
            return;
        if (of)
            of->amounts = true;
        amounts.push_back({currency, *amount});
    };
    // A closed trade counts with its net amount and a day trade with its profit. Both go into one
    // list, so the split covers the two grids together.
    for (const DetailTrade& trade : detail.trades)
        add(trade.currency, trade.netAmount);
    for (const DetailDayTrade& trade : detail.dayTrades)
        add(trade.currency, trade.profit);
    CurrencyTotals<GainLoss> split;
    AccumulateCurrencySums(split, amounts);
    // The split is withheld only where a currency has rows and none of them gives an amount. With
    // three rows of which one gives an amount, the split is made from that one; with no rows, the
    // sums are kept as they stand.
    const auto splitOf = [](const AmountsGiven& of, const GainLoss& sums) {
        return of.rows && !of.amounts ? std::nullopt : std::optional<GainLoss>(sums);
    };
    // The three currencies are paired by hand here, so a currency added to CurrencyTotals needs a
    // line of its own or its split is never set.
    summary.twd.split = splitOf(given.twd, split.twd);
    summary.cny.split = splitOf(given.cny, split.cny);
    summary.usd.split = splitOf(given.usd, split.usd);
    return summary;
}

// Reads the trades behind one closed trade. Unlike ParseTradeDetail it drops no repeats, as these
// rows are read without a sequence field. A readable reply without rows gives an empty list, which
// SumSettlement totals as 0.
std::optional<std::vector<SettlementTrade>> ParseSettlementTrades(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kSettlementFields);
    if (!rows)
        return std::nullopt;
    std::vector<SettlementTrade> trades;
    for (const ReplyRow& row : *rows) {
        // The amounts are taken as whole numbers, which lets SumSettlement add them exactly as
        // integers. The date is already a day number here, while RealizedTrade keeps the text as
        // sent.
        trades.push_back({.tradeDate = ReadReplyDate(row[SrTradeDate]),
                          .termSeqNo = row[SrTermSeqNo],
                          .typeName = row[SrTypeName],
                          .kind = row[SrKind],
                          .side = row[SrSide],
                          .stock = row[SrStock],
                          .name = row[SrName],
                          .quantity = ToWholeFigure(row[SrQuantity]),
                          .price = ToFigure(row[SrPrice]),
                          .amount = ToWholeFigure(row[SrAmount]),
                          .fee = ToWholeFigure(row[SrFee]),
                          .tax = ToWholeFigure(row[SrTax]),
                          .borrowingFee = ToWholeFigure(row[SrBorrowingFee]),
                          .ownFunds = GivenSum(row, SrDownPayment, SrShortFunds),
                          .loan = GivenSum(row, SrGuarantee, SrLoan),
                          .interest = ToWholeFigure(row[SrInterest]),
                          .lendingFee = ToWholeFigure(row[SrLendingFee]),
                          .netAmount = ToWholeFigure(row[SrNetAmount])});
    }
    return trades;
}

// The total is the sum of the signed net amounts, and the rate sets it against what opened the
// position. A buy of -100,000 closed by a sale of 105,000 gives a total of 5,000 on a base of
// 100,000, so 5 per cent; a short sale of 100,000 bought back for -95,000 gives the same.
SettlementSum SumSettlement(const std::vector<SettlementTrade>& trades)
{
    std::int64_t total = 0;
    std::int64_t base = 0;
    // An empty list starts as given and totals 0. A list with trades must bring at least one net
    // amount, or the total has no value.
    bool given = trades.empty();
    bool baseShort = false;
    for (const SettlementTrade& trade : trades) {
        const bool opens = Opens(trade);
        if (!trade.netAmount) {
            // An opening trade without an amount makes the base incomplete, and a rate on too
            // small a base would come out too large, so none is given. A closing trade without an
            // amount is just left out of the total.
            baseShort = baseShort || opens;
            continue;
        }
        given = true;
        // The addition stops at the limit of the type, where a plain signed one would overflow,
        // which is undefined.
        total = SaturatingAdd(total, *trade.netAmount);
        if (opens)
            base = SaturatingAdd(base, *trade.netAmount);
    }
    SettlementSum sum{.total = given ? std::optional(total) : std::nullopt, .baseShort = baseShort};
    // The check for 0 prevents a division by zero. Taking the base without its sign gives the rate
    // the sign of the total, and converting to double first keeps the fraction that an integer
    // division would lose.
    if (given && !baseShort && base != 0)
        sum.rate = static_cast<double>(total) / std::abs(static_cast<double>(base)) * kPercentPerWhole;
    return sum;
}

// Reads the trades behind one day trade, again without dropping repeats. Nothing is returned when
// the block can't be read, which the caller can tell from an empty list.
std::optional<std::vector<DayTradeTrade>> ParseDayTradeTrades(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kDayTradeTradeFields);
    if (!rows)
        return std::nullopt;
    std::vector<DayTradeTrade> trades;
    for (const ReplyRow& row : *rows) {
        // The net amount is kept in two forms: one with its fraction, and a whole one that
        // SumDayTradeTrades adds up.
        trades.push_back({.termSeqNo = row[DdTermSeqNo],
                          .kind = row[DdKind],
                          .typeName = row[DdTypeName],
                          .stock = row[DdStock],
                          .name = row[DdName],
                          .quantity = ToFigure(row[DdQuantity]),
                          .price = ToFigure(row[DdPrice]),
                          .amount = ToFigure(row[DdAmount]),
                          .fee = ToFigure(row[DdFee]),
                          .tax = ToFigure(row[DdTax]),
                          .lendingFee = ToFigure(row[DdLendingFee]),
                          .borrowingFee = ToFigure(row[DdBorrowingFee]),
                          .netAmount = ToFigure(row[DdNetAmount]),
                          .wholeNetAmount = ToWholeFigure(row[DdNetAmount])});
    }
    return trades;
}

// Follows the rule of SumSettlement for missing amounts: no trades give 0, trades without a single
// whole net amount give nothing, and otherwise those given are added. With 1,200, a missing one
// and -1,000 the result is 200.
std::optional<std::int64_t> SumDayTradeTrades(const std::vector<DayTradeTrade>& trades)
{
    std::int64_t total = 0;
    bool given = trades.empty();
    for (const DayTradeTrade& trade : trades) {
        if (trade.wholeNetAmount) {
            total = SaturatingAdd(total, *trade.wholeNetAmount);
            given = true;
        }
    }
    return given ? std::optional(total) : std::nullopt;
}
