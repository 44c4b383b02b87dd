#include "simulator/HongKongTrades.h"

#include "platform/trade/TradeUtility.h"
#include "simulator/Ledger.h"
#include "simulator/SamplePast.h"

#include <cmath>
#include <numeric>

namespace {

constexpr int kCentDecimals = 2;

constexpr double kBrokerageRate = 0.0025;
constexpr double kMinimumBrokerage = 100;
constexpr double kLevyRate = 0.000027;
constexpr double kStampDutyRate = 0.001; // rounded up to a whole dollar
constexpr double kTradingFeeRate = 0.0000565;
constexpr double kSettlementFeeRate = 0.00002;
constexpr double kMinimumSettlementFee = 2;
constexpr double kMaximumSettlementFee = 100;

// The purchases that make up the holdings that the day began with.
struct PastPurchase
{
    const char* symbol;
    int daysBack;
    std::int64_t shares;
    double price;
    const char* notes = "";
};
constexpr PastPurchase kPastPurchases[] = {
    {"0700.HK", 5, 300, 372.4},  {"2800.HK", 4, 5000, 20.86},
    {"0005.HK", 3, 1200, 64.15}, {"80700.HK", 2, 200, 352.6, "人民幣櫃台"},
    {"0005.HK", 1, 800, 64.15},
};

double Cents(double amount)
{
    return CTradeUtility::Rounding(amount, kCentDecimals);
}

void Charge(HongKongTrade& trade)
{
    const double amount = trade.amount;
    trade.charges = {std::max(Cents(amount * kBrokerageRate), kMinimumBrokerage),
                     Cents(amount * kLevyRate),
                     std::ceil(amount * kStampDutyRate),
                     Cents(amount * kTradingFeeRate),
                     std::clamp(Cents(amount * kSettlementFeeRate), kMinimumSettlementFee, kMaximumSettlementFee),
                     0};
    trade.settlementDate = SettlementDateOf(trade.tradeDate, MarketKind::HongKong);
}

HongKongTrade Trade(const ServiceCall& call, const CString& symbol, KXP_BSType side, int date, std::int64_t shares,
                    double amount)
{
    const std::optional<SymbolInfo> info = call.feed.FindSymbol(symbol);
    HongKongTrade trade{.symbol = symbol,
                        .side = side,
                        .tradeDate = date,
                        .shares = shares,
                        .price = amount / static_cast<double>(shares),
                        .amount = Cents(amount),
                        .currency = info ? info->currency : CString("HKD")};
    Charge(trade);
    return trade;
}

} // namespace

double HongKongTrade::Settlement() const
{
    const double charged = std::accumulate(charges.begin(), charges.end(), 0.0);
    return Cents(side == KXP_BSType::Buy ? amount + charged : amount - charged);
}

std::vector<HongKongTrade> HongKongTradesOf(const ServiceCall& call, const CString& accountId)
{
    std::vector<HongKongTrade> trades;
    if (accountId != Customer::kHongKongAccount)
        return trades;
    for (const PastPurchase& past : kPastPurchases) {
        trades.push_back(Trade(call, past.symbol, KXP_BSType::Buy, SampleTradeDay(past.daysBack).GetDateNumber(),
                               past.shares, past.price * static_cast<double>(past.shares)));
        trades.back().notes = past.notes;
    }
    for (const BookOrder* order : call.book.GetOrders(accountId)) {
        if (order->marketKind == MarketKind::HongKong && order->matchedVolume > 0)
            trades.push_back(Trade(call, order->symbol, order->side, SampleTradeDay(0).GetDateNumber(),
                                   order->matchedVolume, order->MatchedAmount()));
    }
    return trades;
}
