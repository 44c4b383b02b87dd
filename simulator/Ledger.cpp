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

CString CurrencyOf(const CString& symbol)
{
    return LookUpSymbol(symbol).value_or(SymbolInfo{}).currency;
}

} // namespace

Purchase PurchaseOf(const CString& symbol, double boughtAmount, double fee, int tradeDate, const CString& orderNo)
{
    const double amount = ToMoney(boughtAmount, MoneyRounding::TowardZero, MoneyUnitOf(CurrencyOf(symbol)));
    return {amount, fee, tradeDate, orderNo};
}

namespace {

// The shares that the sales before this one took from the same holding, which came out of its oldest lot first.
std::int64_t SoldBefore(const Customer::Position& position, const BookOrder& sale)
{
    std::int64_t shares = 0;
    for (const BookOrder& close : PastClosesOf(position)) {
        if (close.tradeDate < sale.tradeDate || (close.tradeDate == sale.tradeDate && close.orderNo < sale.orderNo))
            shares += close.matchedVolume;
    }
    return shares;
}

// A sale before the day took its shares from the oldest lot of what was left when the day began.
std::optional<Purchase> PastPurchase(const ServiceCall& call, const BookOrder& sale)
{
    const auto shares = static_cast<double>(sale.matchedVolume);
    for (const Customer::Position& position : Customer::OpeningPositions(sale.accountId)) {
        if (position.symbol != sale.symbol || position.orderType != OrderType::Cash)
            continue;
        const std::optional<OpenPosition> lot = OldestLot(call, position);
        if (!lot)
            return std::nullopt;
        const std::int64_t before = SoldBefore(position, sale);
        return PurchaseOf(sale.symbol, lot->price * shares, LotFeePart(*lot, before, before + sale.matchedVolume),
                          lot->tradeDate, lot->orderNo);
    }
    for (const SoldOutHolding& holding : kSoldOut) {
        if (holding.accountId != sale.accountId || holding.symbol != sale.symbol)
            continue;
        // The sale took the whole of that purchase, which paid its own fee.
        const CString currency = CurrencyOf(sale.symbol);
        const double bought = ToMoney(holding.price * shares, MoneyRounding::TowardZero, MoneyUnitOf(currency));
        return PurchaseOf(sale.symbol, bought, BrokerageFeeOn(bought, currency),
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
            const ClosedShares& bought = found->second;
            trade.purchase =
                PurchaseOf(order.symbol, bought.boughtAmount, bought.boughtFee, bought.tradeDate, bought.orderNo);
        }
    }
    return trades;
}
