// Today's trades of an account as the broker books them: what each fill comes to and what the customer pays or
// receives for it.
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Bills.h"
#include "simulator/Customer.h"
#include "simulator/Ledger.h"
#include "simulator/OpenPositions.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

namespace {

CString TypeName(const BookOrder& order)
{
    return COrderUtil::FormatOTString(CreditType::Single, order.orderType) +
           COrderUtil::FormatBSString(COrderUtil::Transform(order.side));
}

ReplyFields TradeRow(int sequence, const LedgerTrade& trade, const CString& accountId)
{
    const Bill& bill = trade.bill;
    const BookOrder& order = bill.order;
    ReplyFields row = BillFields(bill);
    row.insert(row.end(), {{"SEQ", sequence},
                           {"BHNO", accountId.substr(0, accountId.find('-'))},
                           {"CUSTNO", accountId.substr(accountId.find('-') + 1)},
                           {"TYPENAME", TypeName(order)},
                           {"CRDBINT", 0},
                           {"INSU_FEE", 0},
                           {"BNFEE", 0},
                           {"RECAMT", bill.net > 0 ? bill.net : 0},
                           {"PAYAMT", bill.net < 0 ? -bill.net : 0},
                           {"NETPL", trade.Profit()},
                           {"SOURCE", order.sourceCode},
                           {"MKTYPE", order.tradeType == KXP_TTType::Emerging ? "興櫃" : "上市"},
                           {"BONDINT", 0},
                           {"CURR_NAME", Customer::CurrencyName(order.currency)},
                           {"CURRENCY", order.currency}});
    return row;
}

std::vector<LedgerTrade> TodaysTrades(const ServiceCall& call, const CString& stock)
{
    const int today = SampleTradeDay(0).GetDateNumber();
    std::vector<LedgerTrade> trades = LedgerTradesBetween(call, today, today);
    std::erase_if(trades, [&](const LedgerTrade& trade) {
        const BookOrder& order = trade.bill.order;
        return order.marketKind != MarketKind::Stock || (!stock.empty() && SymbolCode(order.symbol) != stock);
    });
    return trades;
}

std::vector<Bill> TodaysBills(const ServiceCall& call, const CString& stock)
{
    std::vector<Bill> bills;
    for (const LedgerTrade& trade : TodaysTrades(call, stock))
        bills.push_back(trade.bill);
    return bills;
}

// A buy and a sale of shares of one stock today, of which the smaller side is a day trade.
struct DayTrade
{
    const Bill* buy = nullptr;
    const Bill* sell = nullptr;
};

std::vector<DayTrade> DayTradesOf(const std::vector<Bill>& bills)
{
    std::vector<DayTrade> pairs;
    for (const Bill& buy : bills) {
        if (buy.order.side != KXP_BSType::Buy || buy.order.orderType != OrderType::Cash)
            continue;
        const auto sell = std::ranges::find_if(bills, [&](const Bill& bill) {
            return bill.order.side == KXP_BSType::Sell && bill.order.orderType == OrderType::Cash &&
                   bill.order.symbol == buy.order.symbol;
        });
        if (sell != bills.end())
            pairs.push_back({&buy, &*sell});
    }
    return pairs;
}

ReplyFields DayTradeRow(int sequence, const DayTrade& pair)
{
    const BookOrder& buy = pair.buy->order;
    const BookOrder& sell = pair.sell->order;
    const std::int64_t shares = std::min(buy.matchedVolume, sell.matchedVolume);
    // The pair's part of each side, in proportion to the shares that the day trade takes from it.
    const double buyPart = static_cast<double>(shares) / static_cast<double>(buy.matchedVolume);
    const double sellPart = static_cast<double>(shares) / static_cast<double>(sell.matchedVolume);
    const double buyAmount = CutToDollar(pair.buy->amount * buyPart);
    const double buyFee = CutToDollar(pair.buy->fee * buyPart);
    const double sellAmount = CutToDollar(pair.sell->amount * sellPart);
    const double sellFee = CutToDollar(pair.sell->fee * sellPart);
    // The sale of shares that closes a cash day trade pays the day trade's tax on its part. Any other sale pays the
    // tax of its kind, as its bill did, with the relief of a bond fund; a symbol in another currency does not day
    // trade.
    const SymbolInfo symbol = LookUpSymbol(sell.symbol).value_or(SymbolInfo{});
    const bool reducedTax = symbol.kind == SymbolKind::Stock && symbol.currency == kHomeCurrency;
    const double sellTax = reducedTax ? DayTradeTaxOn(sellAmount, symbol.kind, DayTradeCategory::Cash)
                                      : CutToDollar(pair.sell->tax * sellPart);
    const double buySum = buyAmount + buyFee;
    const double sellSum = sellAmount - sellFee - sellTax;
    return {{"SEQ", sequence},
            {"STOCK", SymbolCode(buy.symbol)},
            {"OTYPE", "W"},
            {"SNAME", buy.symbolName},
            {"QTY", shares},
            {"BPRICE", buy.matchPrice},
            {"BAMT", buyAmount},
            {"BFEE", buyFee},
            {"BSUB", buySum},
            {"SPRICE", sell.matchPrice},
            {"SAMT", sellAmount},
            {"SFEE", sellFee},
            {"STAX", sellTax},
            {"SDLFEE", 0},
            {"SSUB", sellSum},
            {"INSU_FEE", 0},
            {"PNL_X", sellSum - buySum},
            {"PNL_NX", sellSum - buySum},
            {"QUNIT", 1000},
            {"CURR_NAME", Customer::CurrencyName(buy.currency)},
            {"CURRENCY", buy.currency}};
}

// "M" sums up the account's trades, one row a trade; "D" gives them in detail with the day trades in pairs and the
// net amount and profit of each currency.
TSReply AnswerTradesOfToday(const ServiceCall& call)
{
    const bool detail = call.Param(1) == "D";
    const std::vector<LedgerTrade> trades = TodaysTrades(call, detail ? call.Param(0) : CString());
    std::vector<ReplyFields> rows;
    for (const LedgerTrade& trade : trades)
        rows.push_back(TradeRow(static_cast<int>(rows.size()) + 1, trade, call.AccountId()));
    if (!detail)
        return {WriteResult(WriteRows(rows, "Data1"))};

    std::vector<Bill> bills;
    for (const LedgerTrade& trade : trades)
        bills.push_back(trade.bill);
    std::vector<ReplyFields> pairs;
    std::map<CString, std::pair<double, double>> nets; // the net amount and profit of each currency
    for (const DayTrade& pair : DayTradesOf(bills))
        pairs.push_back(DayTradeRow(static_cast<int>(pairs.size()) + 1, pair));
    for (const LedgerTrade& trade : trades) {
        nets[trade.bill.order.currency].first += trade.bill.net;
        nets[trade.bill.order.currency].second += trade.Profit();
    }
    std::vector<ReplyFields> sums;
    for (const auto& [currency, sum] : nets)
        sums.push_back(
            {{"SEQ", sums.size() + 1}, {"NETAMT", sum.first}, {"NETPL", sum.second}, {"CURRENCY", currency}});
    return {WriteResult(WriteRows(rows, "Data1") + WriteRows(pairs, "Data2") + WriteRows(sums, "Data3"))};
}

ReplyFields SettlementRow(const Bill& bill)
{
    ReplyFields row = BillFields(bill);
    row.insert(row.end(), {{"OTYPENAME", TypeName(bill.order)},
                           {"TDATE", bill.order.tradeDate},
                           {"CRDBINT", 0},
                           {"INSU_FEE", 0},
                           {"COST", bill.amount + bill.fee}});
    return row;
}

// The shares that a sale of today takes from the oldest lot that the day began with, bought at that lot's price.
std::optional<Bill> EarlierPurchase(const ServiceCall& call, const BookOrder& sale)
{
    for (const OpenPosition& lot : OpenPositionsOf(call, call.AccountId())) {
        if (lot.symbol.id != sale.symbol || lot.kind != OrderType::Cash || lot.tradeDate >= sale.tradeDate)
            continue;
        BookOrder purchase = sale;
        purchase.side = KXP_BSType::Buy;
        purchase.tradeDate = lot.tradeDate;
        purchase.orderNo = lot.orderNo;
        purchase.steps = {{StepKind::Fill, 0, 0, lot.price, sale.matchedVolume}};
        purchase.matchPrice = lot.price;
        return MakeBill(purchase);
    }
    return std::nullopt;
}

// The trade of that number, and the trades that opened what it closes: today's, or else the lot it was sold from.
TSReply AnswerSettlementOfTrade(const ServiceCall& call)
{
    const std::vector<Bill> bills = TodaysBills(call, {});
    const auto closing = std::ranges::find(bills, call.Param(0), [](const Bill& bill) { return bill.order.orderNo; });
    std::vector<ReplyFields> rows;
    if (closing != bills.end()) {
        for (const Bill& bill : bills) {
            if (bill.order.symbol == closing->order.symbol && bill.order.side != closing->order.side)
                rows.push_back(SettlementRow(bill));
        }
        if (rows.empty() && closing->order.side == KXP_BSType::Sell && closing->order.orderType == OrderType::Cash) {
            if (const std::optional<Bill> bought = EarlierPurchase(call, closing->order))
                rows.push_back(SettlementRow(*bought));
        }
        rows.push_back(SettlementRow(*closing));
    }
    return {WriteResult(WriteRows(rows, "Data1"))};
}

// The buys and sales of today behind a day-trade pair.
TSReply AnswerDayTradeSettlement(const ServiceCall& call)
{
    std::vector<ReplyFields> rows;
    for (const Bill& bill : TodaysBills(call, call.Param(1))) {
        if (bill.order.orderType == OrderType::Cash)
            rows.push_back(SettlementRow(bill));
    }
    return {WriteResult(WriteRows(rows, "Data1"))};
}

const CSimulatedService kTradesOfToday{"eRtTransEX1000", AnswerTradesOfToday};
const CSimulatedService kSettlementOfTrade{"eRtTransEx1001", AnswerSettlementOfTrade};
const CSimulatedService kDayTradeSettlement{"eSettlementAmountNowTradeDetail", AnswerDayTradeSettlement};

} // namespace
