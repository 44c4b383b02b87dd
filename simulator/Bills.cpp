#include "simulator/Bills.h"

#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/SamplePast.h"

#include <cmath>

namespace {

constexpr double kCentsPerDollar = 100;

// Taiwan dollars are charged in whole dollars; another currency in whole cents, the same rule applied to cents.
double InUnitsOf(const CString& currency, double amount, const auto& charge)
{
    if (currency == "TWD")
        return charge(amount);
    return charge(amount * kCentsPerDollar) / kCentsPerDollar;
}

} // namespace

double BrokerageFeeOn(double amount, const CString& currency)
{
    FeeRule rule = BrokerageFee(TaxAndFee{});
    rule.rounding = MoneyRounding::TowardZero;
    if (currency != "TWD")
        rule.minimum = 0;
    return InUnitsOf(currency, amount, [&](double value) { return Fee(rule, value); });
}

double SaleTaxOn(double amount, SymbolKind kind, const CString& currency)
{
    TaxRule rule = SaleTax(TaxAndFee{}, kind);
    rule.rounding = MoneyRounding::TowardZero;
    return InUnitsOf(currency, amount, [&](double value) { return Tax(rule, value); });
}

double DayTradeTaxOn(double amount)
{
    constexpr double kDayTradeTaxRatio = 0.5;
    TaxRule rule = SaleTax(TaxAndFee{}, SymbolKind::Stock);
    rule.ratio = kDayTradeTaxRatio;
    rule.rounding = MoneyRounding::TowardZero;
    return Tax(rule, amount);
}

Bill MakeBill(const BookOrder& order)
{
    constexpr double kLoanRate = 0.6;
    constexpr double kLoanUnit = 1000;
    constexpr double kDepositRate = 0.9;
    constexpr double kDepositUnit = 100;
    constexpr double kShortFeeRate = 0.0008;

    Bill bill{.order = order, .amount = CutToDollar(order.MatchedAmount())};
    bill.fee = BrokerageFeeOn(bill.amount);
    if (order.side == KXP_BSType::Buy) {
        if (IsMarginOrder(order.orderType)) {
            bill.loan = CutToUnit(bill.amount * kLoanRate, kLoanUnit);
            bill.ownFunds = bill.amount - bill.loan;
        }
        bill.net = bill.loan - bill.amount - bill.fee;
        return bill;
    }

    bill.tax = SaleTaxOn(bill.amount, LookUpSymbol(order.symbol).value_or(SymbolInfo{}).kind);
    bill.net = bill.amount - bill.fee - bill.tax;
    if (IsShortOrder(order.orderType)) {
        bill.shortFee = CutToDollar(bill.amount * kShortFeeRate);
        bill.collateral = bill.net - bill.shortFee;
        bill.deposit = UpToUnit(CutToDollar(bill.amount * kDepositRate), kDepositUnit);
        bill.net = -bill.deposit;
    }
    return bill;
}

Bill MakeLotBill(const CString& symbol, OrderType type, KXP_BSType side, double price, std::int64_t shares)
{
    BookOrder order;
    order.symbol = symbol;
    order.orderType = type;
    order.side = side;
    order.matchPrice = price;
    order.matchedVolume = shares;
    order.steps = {{StepKind::Fill, 0, 0, price, shares}};
    return MakeBill(order);
}

std::vector<Bill> BillsBetween(const ServiceCall& call, int from, int to)
{
    return BillsOf(call, call.AccountId(), from, to);
}

std::vector<Bill> BillsOf(const ServiceCall& call, const CString& accountId, int from, int to)
{
    std::vector<BookOrder> orders = SamplePastOrders(accountId);
    for (const BookOrder* order : call.book.GetOrders(accountId))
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

ReplyFields BillFields(const Bill& bill)
{
    const BookOrder& order = bill.order;
    return {{"OTYPE", order.orderType},
            {"BSTYPE", order.side == KXP_BSType::Buy ? "B" : "S"},
            {"STOCK", SymbolCode(order.symbol)},
            {"SNAME", order.symbolName},
            {"TERMSEQNO", order.orderNo},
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
            {"NETAMT", bill.net}};
}
