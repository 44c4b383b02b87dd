#include "simulator/Ledger.h"

#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/MarketCalendar.h"
#include "simulator/OpenPositions.h"
#include "simulator/SamplePast.h"

namespace {

constexpr int kSettlementDays = 2;

// What the customer had paid a share for the holdings that were sold out before the day began, and the number of
// that purchase: one beyond those of the lots still held.
struct SoldOutHolding
{
    const char* accountId;
    const char* symbol;
    double price;
    const char* orderNo;
};
constexpr SoldOutHolding kSoldOut[] = {{Customer::kMainAccount, "2882.TW", 58.6, "W0091"},
                                       {Customer::kMainAccount, "2891.TW", 35.95, "W0092"}};

constexpr int kSoldOutBoughtDaysBack = 70; // trade days

} // namespace

// In the symbol's currency, by the rule that its bill was charged by.
Purchase PurchaseOf(const CString& symbol, double boughtAmount, int tradeDate, const CString& orderNo)
{
    const CString currency = LookUpSymbol(symbol).value_or(SymbolInfo{}).currency;
    const double amount = ToMoney(boughtAmount, MoneyRounding::TowardZero, MoneyUnitOf(currency));
    return {amount, BrokerageFeeOn(amount, currency), tradeDate, orderNo};
}

namespace {

// A sale before the day took its shares from the oldest lot of what was left when the day began.
std::optional<Purchase> PastPurchase(const ServiceCall& call, const BookOrder& sale)
{
    const auto shares = static_cast<double>(sale.matchedVolume);
    for (const Customer::Position& position : Customer::OpeningPositions(sale.accountId)) {
        if (position.symbol != sale.symbol || position.orderType != OrderType::Cash)
            continue;
        const std::optional<OpenPosition> lot = OldestLot(call, position);
        return lot ? std::optional(PurchaseOf(sale.symbol, lot->price * shares, lot->tradeDate, lot->orderNo))
                   : std::nullopt;
    }
    for (const SoldOutHolding& holding : kSoldOut) {
        if (holding.accountId == sale.accountId && holding.symbol == sale.symbol)
            return PurchaseOf(sale.symbol, holding.price * shares,
                              SampleTradeDay(kSoldOutBoughtDaysBack).GetDateNumber(), holding.orderNo);
    }
    return std::nullopt;
}

} // namespace

int SettlementDateOf(int tradeDate, MarketKind market)
{
    const CTime traded = *CTime::FromNumbers(tradeDate);
    if (market == MarketKind::FutOpt)
        return tradeDate;
    const TradingCalendar calendar =
        market == MarketKind::HongKong ? TradingCalendar::HongKong : TradingCalendar::Taiwan;
    return AddBusinessDays(traded, kSettlementDays, calendar).GetDateNumber();
}

std::vector<LedgerTrade> LedgerTradesBetween(const ServiceCall& call, int from, int to)
{
    return LedgerTradesOf(call, call.AccountId(), from, to);
}

std::vector<LedgerTrade> LedgerTradesOf(const ServiceCall& call, const CString& accountId, int from, int to)
{
    const std::map<CString, ClosedShares> closed = ClosedSharesOf(call, accountId);
    const int today = SampleTradeDay(0).GetDateNumber();
    std::vector<LedgerTrade> trades;
    for (Bill& bill : BillsOf(call, accountId, from, to)) {
        const BookOrder& order = bill.order;
        LedgerTrade& trade = trades.emplace_back(
            LedgerTrade{.bill = bill, .settlementDate = SettlementDateOf(order.tradeDate, order.marketKind)});
        if (order.side != KXP_BSType::Sell || order.orderType != OrderType::Cash ||
            order.marketKind != MarketKind::Stock)
            continue;
        if (order.tradeDate < today) {
            trade.purchase = PastPurchase(call, order);
        } else if (const auto found = closed.find(order.orderId);
                   found != closed.end() && found->second.shares == order.matchedVolume) {
            trade.purchase =
                PurchaseOf(order.symbol, found->second.boughtAmount, found->second.tradeDate, found->second.orderNo);
        }
    }
    return trades;
}
