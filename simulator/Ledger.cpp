#include "simulator/Ledger.h"

#include "platform/trade/TradeUtility.h"
#include "simulator/MarketCalendar.h"
#include "simulator/OpenPositions.h"
#include "simulator/SamplePast.h"

namespace {

constexpr int kSettlementDays = 2;

// What the customer had paid a share for the holdings that were sold out before the day began.
struct SoldOutHolding
{
    const char* accountId;
    const char* symbol;
    double price;
};
constexpr SoldOutHolding kSoldOut[] = {{Customer::kMainAccount, "2882.TW", 58.6},
                                       {Customer::kMainAccount, "2891.TW", 35.95}};

// A sale before the day took its shares from the oldest lot of what was left when the day began.
std::optional<double> PastBoughtAt(const ServiceCall& call, const CString& accountId, const CString& symbol)
{
    for (const Customer::Position& position : Customer::OpeningPositions(accountId)) {
        if (position.symbol == symbol && position.orderType == OrderType::Cash)
            return OldestLotPrice(call, position);
    }
    for (const SoldOutHolding& holding : kSoldOut) {
        if (holding.accountId == accountId && holding.symbol == symbol)
            return holding.price;
    }
    return std::nullopt;
}

Purchase PurchaseOf(double boughtAmount)
{
    constexpr TaxAndFee kRates;
    const double amount = Floor(boughtAmount);
    return {amount, std::max(Floor(amount * kRates.feeRate), static_cast<double>(kRates.minimumFee))};
}

} // namespace

int SettlementDateOf(int tradeDate, MarketKind market)
{
    const CTime traded = *CTime::FromNumbers(tradeDate);
    return market == MarketKind::FutOpt ? tradeDate : AddBusinessDays(traded, kSettlementDays).GetDateNumber();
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
            if (const std::optional<double> price = PastBoughtAt(call, accountId, order.symbol))
                trade.purchase = PurchaseOf(*price * static_cast<double>(order.matchedVolume));
        } else if (const auto found = closed.find(order.orderId);
                   found != closed.end() && found->second.shares == order.matchedVolume) {
            trade.purchase = PurchaseOf(found->second.boughtAmount);
        }
    }
    return trades;
}
