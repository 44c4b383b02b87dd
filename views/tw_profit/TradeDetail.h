// Today's trades of one stock account in detail: each trade, the day trades in pairs, the totals of each currency,
// and the trades that make up one trade's settlement or one pair's.
#pragma once

#include "framework/lists/CurrencyTotals.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Types.h"
#include "views/tw_profit/ProfitRates.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One trade of the first data set.
struct DetailTrade
{
    CString seq;
    CString branch;   // BHNO
    CString customer; // CUSTNO
    CString kind;     // OTYPE
    CString side;     // BSTYPE
    CString typeName;
    CString stock;
    CString name;
    CString termSeqNo;
    // The figures have no value where the server gives none: such a figure shows empty and counts in no total.
    std::optional<std::int64_t> quantity;
    std::optional<double> price;
    std::optional<double> amount;
    std::optional<double> fee;
    std::optional<double> tax;
    std::optional<std::int64_t> borrowingFee; // INSU_FEE
    std::optional<std::int64_t> ownFunds;     // CRSFAMT + DNAMT, of those given
    std::optional<std::int64_t> loan;         // CRDBAMT + GTAMT, of those given
    std::optional<std::int64_t> interest;     // CRDBINT
    std::optional<std::int64_t> bondInterest; // BONDINT
    std::optional<double> lendingFee;         // DBDLFEE
    std::optional<double> netAmount;
    std::optional<double> netProfit;   // NETPL
    std::int64_t unclosedQuantity = 0; // DIFFQTY, read as a whole number: none counts as 0
    CString currencyName;
    CString currency;
};

// A buy and a sale of one stock on the same day, in one row of the second data set.
struct DetailDayTrade
{
    CString seq;
    CString stock;
    CString kind; // OTYPE: "W" for shares, "X" for margin
    CString name;
    std::optional<std::int64_t> quantity;
    std::optional<double> buyPrice;
    std::optional<double> buyAmount;
    std::optional<double> buyFee;
    std::optional<double> buySum; // BSUB
    std::optional<double> sellPrice;
    std::optional<double> sellAmount;
    std::optional<double> sellFee;
    std::optional<double> sellTax;
    std::optional<double> sellLendingFee;
    std::optional<double> sellSum;      // SSUB
    std::optional<double> borrowingFee; // INSU_FEE
    std::optional<double> profit;       // PNL_X
    CString currencyName;
    CString currency;
};

// The figures that the third data set gives a currency; the last row of a currency wins.
struct DetailSummaryRow
{
    std::optional<double> netAmount;
    std::optional<double> netProfit;
    CString currency;
};

struct TradeDetail
{
    std::vector<DetailTrade> trades;
    std::vector<DetailDayTrade> dayTrades;
    std::vector<DetailSummaryRow> summary;
};

// Nothing unless all three data sets can be read: half a reply is not shown as the whole.
std::optional<TradeDetail> ParseTradeDetail(const CString& reply);

// A sale that closes a margin purchase or shares bought in full, and a buy that closes a short sale, can be looked
// into trade by trade.
bool OpensSettlementDetail(const DetailTrade& trade);

// "現股" for shares, "資券" for margin, whatever the letters' case; empty for anything else.
CString DayTradeKindText(const CString& kind);

// The sums of one currency in one grid, slot by slot as the grid's total row shows them; a slot that no row gives a
// figure has no value.
struct DetailTotal
{
    std::array<FigureSum, 10> values{};
    bool hasData = false;
};

using DetailTotals = CurrencyTotals<DetailTotal>;

// Slots of the trades' totals.
enum TradeSlot
{
    TradeAmount,
    TradeFee,
    TradeTax,
    TradeBorrowingFee,
    TradeInterest,
    TradeBondInterest,
    TradeLendingFee,
    TradeNetAmount,
    TradeNetProfit
};

// Slots of the day trades' totals.
enum DayTradeSlot
{
    BuyAmount,
    BuyFee,
    BuySum,
    SellAmount,
    SellFee,
    SellTax,
    SellLendingFee,
    SellSum,
    DayTradeBorrowingFee,
    DayTradeProfit
};

// The Taiwan dollar's total row is there whenever the grid has a row, even when all its rows are of another currency.
DetailTotals SumTrades(const std::vector<DetailTrade>& trades);
DetailTotals SumDayTrades(const std::vector<DetailDayTrade>& dayTrades);

// What the summary shows for a currency: zeros for one that the reply has nothing of, nothing for a figure that the
// server's row gives no value, and no split where none of the currency's rows gives an amount.
struct DetailSummary
{
    std::optional<double> netAmount = 0;
    std::optional<double> netProfit = 0;
    std::optional<GainLoss> split = GainLoss{};
};

// The third data set's figures of each currency, and the gains and losses of the trades' net amounts and the day
// trades' profits.
CurrencyTotals<DetailSummary> SummarizeDetail(const TradeDetail& detail);

// One trade behind a row of today's trades, with its amounts in whole dollars. A figure that the server does not give
// has no value: it shows empty and counts in no sum.
struct SettlementTrade
{
    int tradeDate = 0; // yyyymmdd
    CString termSeqNo;
    CString typeName; // OTYPENAME
    CString kind;     // OTYPE
    CString side;     // BSTYPE
    CString stock;
    CString name;
    std::optional<std::int64_t> quantity;
    std::optional<double> price;
    std::optional<std::int64_t> amount;
    std::optional<std::int64_t> fee;
    std::optional<std::int64_t> tax;
    std::optional<std::int64_t> borrowingFee;
    std::optional<std::int64_t> ownFunds; // DNAMT + CRSFAMT, of those given
    std::optional<std::int64_t> loan;     // GTAMT + CRDBAMT, of those given
    std::optional<std::int64_t> interest;
    std::optional<std::int64_t> lendingFee;
    std::optional<std::int64_t> netAmount;
};

std::optional<std::vector<SettlementTrade>> ParseSettlementTrades(const CString& reply);

// The sum of the net amounts given, and that sum in per cent of what opened the position: the buys of purchases and
// the sales of shorts. The total has no value when the trades give no net amount at all; the rate has none without
// such trades, nor when one of them gives no net amount, as the base would then be short of it.
struct SettlementSum
{
    std::optional<std::int64_t> total = 0;
    std::optional<double> rate;
    bool baseShort = false; // a trade that opened the position gives no net amount
};

SettlementSum SumSettlement(const std::vector<SettlementTrade>& trades);

// One trade behind a day-trade pair.
struct DayTradeTrade
{
    CString termSeqNo;
    CString kind; // OTYPE
    CString typeName;
    CString stock;
    CString name;
    // A figure that the server does not give has no value: it shows empty and adds nothing to the total.
    std::optional<double> quantity;
    std::optional<double> price;
    std::optional<double> amount;
    std::optional<double> fee;
    std::optional<double> tax;
    std::optional<double> lendingFee;
    std::optional<double> borrowingFee;
    std::optional<double> netAmount;
    std::optional<std::int64_t> wholeNetAmount; // the net amount's whole dollars, as the total adds them
};

std::optional<std::vector<DayTradeTrade>> ParseDayTradeTrades(const CString& reply);

// The total of the whole dollars of the net amounts given: 0 without trades, nothing when trades give none.
std::optional<std::int64_t> SumDayTradeTrades(const std::vector<DayTradeTrade>& trades);
