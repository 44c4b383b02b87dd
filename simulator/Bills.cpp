/*
 * Works out what an order's fills cost or bring in. MakeBill is the centre: it takes the matched
 * amount, lets BrokerageFeeOn, SaleTaxOn and ShortSaleFeeOn charge it, and adds loan, deposit and
 * collateral by the order's side and type. MakeLotBill feeds it an order made up for one lot, and
 * BillsOf the orders of an account's sample past and of the book. The charges start from the rates
 * in Customer::Rates(), except the short sale fee. Nothing is stored between calls.
 */
#include "simulator/Bills.h"

#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Customer.h"
#include "simulator/SamplePast.h"

#include <cmath>

double BrokerageFeeOn(double amount, const CString& currency)
{
    FeeRule rule = BrokerageFee(Customer::Rates());
    // The rounding is set on a local copy before ChargedIn fits the rule to the currency, so other
    // users of the library's rule are not affected.
    rule.rounding = MoneyRounding::TowardZero;
    return Fee(ChargedIn(rule, currency), amount);
}

double SaleTaxOn(double amount, const SymbolInfo& symbol, int tradeDate)
{
    TaxRule rule = SaleTax(Customer::Rates(), symbol, tradeDate);
    rule.rounding = MoneyRounding::TowardZero;
    return Tax(ChargedIn(rule, symbol.currency), amount);
}

double DayTradeTaxOn(double amount, SymbolKind kind, DayTradeCategory category)
{
    TaxRule rule = DayTradeTax(Customer::Rates(), kind, category);
    rule.rounding = MoneyRounding::TowardZero;
    return Tax(rule, amount);
}

double ShortSaleFeeOn(double amount)
{
    return Tax(kShortSaleFee, amount);
}

// Signs are seen from the customer: net is negative when it pays. A margin purchase of 2,000
// shares at 262 comes to 524,000; 60% is 314,400, cut to a loan of 314,000, which leaves 210,000
// of own funds, and net is minus those funds and the fee.
Bill MakeBill(const BookOrder& order)
{
    constexpr double kLoanRate = 0.6;
    constexpr double kLoanUnit = 1000;
    constexpr double kDepositRate = 0.9;
    constexpr double kDepositUnit = 100;

    // A symbol in another currency is billed in it, to the cent.
    const SymbolInfo symbol = LookUpSymbol(order.symbol).value_or(SymbolInfo{});
    // The amount is cut first, and the fee, tax, loan and deposit below are worked out from the
    // cut amount, so that they agree with the amount shown.
    Bill bill{.order = order,
              .amount = ToMoney(order.MatchedAmount(), MoneyRounding::TowardZero, MoneyUnitOf(symbol.currency))};
    bill.fee = BrokerageFeeOn(bill.amount, symbol.currency);
    if (order.side == KXP_BSType::Buy) {
        if (IsMarginOrder(order.orderType)) {
            bill.loan = CutToUnit(bill.amount * kLoanRate, kLoanUnit);
            bill.ownFunds = bill.amount - bill.loan;
        }
        bill.net = bill.loan - bill.amount - bill.fee;
        return bill;
    }

    bill.tax = SaleTaxOn(bill.amount, symbol, order.tradeDate);
    bill.net = bill.amount - bill.fee - bill.tax;
    if (IsShortOrder(order.orderType)) {
        bill.shortFee = ShortSaleFeeOn(bill.amount);
        // The collateral needs net while it still holds the sale's proceeds; two lines on, net
        // becomes what the customer pays in.
        bill.collateral = bill.net - bill.shortFee;
        // For 3,000 shares at 214.5, 90% of 643,500 is 579,150, raised to 579,200. The cut to the
        // dollar comes first, because a binary fraction just above a full hundred would otherwise
        // cost another hundred.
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
    // MatchedAmount sums the fill steps and does not look at matchedVolume, so without this step
    // the bill would come to 0.
    order.steps = {{StepKind::Fill, 0, 0, price, shares}};
    return MakeBill(order);
}

std::vector<Bill> BillsBetween(const ServiceCall& call, int from, int to)
{
    return BillsOf(call, call.AccountId(), from, to);
}

std::vector<Bill> BillsOf(const ServiceCall& call, const CString& accountId, int from, int to)
{
    // The orders are copied into one list, the past ones first, and the bills come out in that
    // order.
    std::vector<BookOrder> orders = SamplePastOrders(accountId);
    for (const BookOrder* order : call.book.GetOrders(accountId))
        orders.push_back(*order);
    std::vector<Bill> bills;
    for (const BookOrder& order : orders) {
        // An order placed outside the session is already dated for the next one, but it has been filled now.
        const int date = std::min(order.tradeDate, SampleTradeDay(0).GetDateNumber());
        // The range is tested on the capped date, and the bill shows that date too. MakeBill runs
        // before the date is replaced, so a sale's tax still goes by the order's own trade date.
        if (order.matchedVolume > 0 && date >= from && date <= to)
            bills.emplace_back(MakeBill(order)).order.tradeDate = date;
    }
    return bills;
}

ReplyFields BillFields(const Bill& bill)
{
    const BookOrder& order = bill.order;
    // Amounts that do not apply go out as 0: a cash purchase has 0 in CRSFAMT too, since MakeBill
    // splits off own funds only when there is a loan.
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
