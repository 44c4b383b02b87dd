// The statement and the settlement amounts: what the fills of today and of earlier days come to.
#include "platform/base/Numbers.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Placeholders.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

#include <cmath>

namespace {

constexpr const char* kHomeCurrency = "TWD";
constexpr const char* kBlock = "Data1";

// The fills of one order. The simulated broker lends only on purchases and short sales.
struct Bill
{
    BookOrder order;
    double amount = 0;
    double fee = 0;
    double tax = 0;
    double loan = 0;
    double ownFunds = 0;
    double deposit = 0;
    double collateral = 0;
    double shortFee = 0;
    double net = 0; // what the customer receives
};

double Floor(double value, double unit = 1)
{
    return CTradeUtility::Truncing(value / unit, 0) * unit;
}

Bill MakeBill(const BookOrder& order)
{
    constexpr double kLoanRate = 0.6;
    constexpr double kLoanUnit = 1000;
    constexpr double kDepositRate = 0.9;
    constexpr double kDepositUnit = 100;
    constexpr double kShortFeeRate = 0.0008;
    constexpr TaxAndFee kRates;

    Bill bill{.order = order, .amount = Floor(order.MatchedAmount())};
    bill.fee = std::max<double>(Floor(bill.amount * kRates.feeRate), kRates.minimumFee);
    if (order.side == KXP_BSType::Buy) {
        if (IsMarginOrder(order.orderType)) {
            bill.loan = Floor(bill.amount * kLoanRate, kLoanUnit);
            bill.ownFunds = bill.amount - bill.loan;
        }
        bill.net = bill.loan - bill.amount - bill.fee;
        return bill;
    }

    const bool stock = LookUpSymbol(order.symbol).value_or(SymbolInfo{}).kind == SymbolKind::Stock;
    bill.tax = Floor(bill.amount * (stock ? kRates.stockTaxRate : kRates.fundTaxRate));
    bill.net = bill.amount - bill.fee - bill.tax;
    if (IsShortOrder(order.orderType)) {
        bill.shortFee = Floor(bill.amount * kShortFeeRate);
        bill.collateral = bill.net - bill.shortFee;
        bill.deposit = std::ceil(Floor(bill.amount * kDepositRate) / kDepositUnit) * kDepositUnit;
        bill.net = -bill.deposit;
    }
    return bill;
}

std::vector<Bill> BillsBetween(const ServiceCall& call, int from, int to)
{
    std::vector<BookOrder> orders = SamplePastOrders(call.AccountId());
    for (const BookOrder* order : call.Orders())
        orders.push_back(*order);
    std::vector<Bill> bills;
    for (const BookOrder& order : orders) {
        // An order placed outside the session is already dated for the next one, but it has been filled now.
        const int date = std::min(order.tradeDate, SampleTradeDay(0).GetDateNumber());
        if (order.matchedVolume > 0 && date >= from && date <= to)
            bills.emplace_back(MakeBill(order)).order.tradeDate = date;
    }
    return bills;
}

CString CurrencyName(const CString& id)
{
    const std::vector<CCurrencyInfo> currencies = Customer::DescribeService().currencies;
    const auto found = std::ranges::find(currencies, id, &CCurrencyInfo::id);
    return found == currencies.end() ? id : found->name;
}

TSReply AnswerStatement(const ServiceCall& call)
{
    enum Param
    {
        FromParam = 1,
        ToParam,
        StockParam
    };
    const CString stock = call.Param(StockParam);
    std::vector<ReplyFields> rows;
    for (const Bill& bill : BillsBetween(call, ToInt(call.Param(FromParam)), ToInt(call.Param(ToParam)))) {
        const BookOrder& order = bill.order;
        if (!stock.empty() && stock != SymbolCode(order.symbol))
            continue;
        const CString type = COrderUtil::FormatOTString(CreditType::Single, order.orderType) +
                             COrderUtil::FormatBSString(COrderUtil::Transform(order.side));
        rows.push_back({{"SEQ", rows.size() + 1},
                        {"TDATE", order.tradeDate},
                        {"OTYPE", order.orderType},
                        {"BSTYPE", order.side == KXP_BSType::Buy ? "B" : "S"},
                        {"TYPENAME", type},
                        {"STOCK", SymbolCode(order.symbol)},
                        {"SNAME", order.symbolName},
                        {"TERMSEQNO", order.orderNo},
                        {"MKTYPE", order.tradeType == KXP_TTType::Emerging ? "興櫃" : "上市"},
                        {"QTY", order.matchedVolume},
                        {"PRICE", order.matchPrice},
                        {"AMT", bill.amount},
                        {"FEE", bill.fee},
                        {"TAX", bill.tax},
                        {"CRDBAMT", bill.loan},
                        {"CRSFAMT", bill.ownFunds},
                        {"GTAMT", bill.collateral},
                        {"DNAMT", bill.deposit},
                        {"DBDLFEE", bill.shortFee},
                        {"NETAMT", bill.net},
                        {"CURRENCY", order.currency},
                        {"CURR_NAME", CurrencyName(order.currency)}});
    }
    return {WriteResult(WriteRows(rows, kBlock))};
}

// Day 0 is settled today, and day 2 has today's trades.
TSReply AnswerSettlement(const ServiceCall& call)
{
    struct DayFields
    {
        const char *amount, *settled, *settlementDate, *tradeDate, *prepaid, *actual;
    };
    constexpr DayFields kDays[] = {{"CSRPAMT0", "SW_SETTLE0", "CDATE0", "TDATE0", "PREPAY0", "RELPAMT0"},
                                   {"CSRPAMT1", "SW_SETTLE1", "CDATE1", "TDATE1", "PREPAY1", "RELPAMT1"},
                                   {"CSRPAMT2", "SW_SETTLE2", "CDATE2", "TDATE2", "PREPAY2", "RELPAMT2"}};
    constexpr int kSettlementDays = 2;

    std::vector<ReplyFields> rows;
    for (const char* currency : {kHomeCurrency, "CNY", "USD"}) {
        ReplyFields& row =
            rows.emplace_back(ReplyFields{{"CURRENCY", currency}, {"CURR_NAME", CurrencyName(currency)}});
        int daysBack = kSettlementDays;
        for (const DayFields& day : kDays) {
            const CTime traded = SampleTradeDay(daysBack);
            double net = 0;
            for (const Bill& bill : BillsBetween(call, traded.GetDateNumber(), traded.GetDateNumber()))
                net += bill.order.currency == currency ? bill.net : 0;
            const CTime due = AddBusinessDays(SampleTradeDay(0), kSettlementDays - daysBack);
            row.insert(row.end(), {{day.amount, net},
                                   {day.settled, daysBack == kSettlementDays ? "Y" : "N"},
                                   {day.settlementDate, due.GetDateNumber()},
                                   {day.tradeDate, traded.GetDateNumber()},
                                   {day.prepaid, 0},
                                   {day.actual, net}});
            --daysBack;
        }
    }
    return {WriteResult(WriteRows(rows, kBlock))};
}

const CSimulatedService kStatement{"eCustomersBills", AnswerStatement};
const CSimulatedService kSettlement{"eSettleAmountBythreeDays", AnswerSettlement};

} // namespace
