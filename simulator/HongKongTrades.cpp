#include "simulator/HongKongTrades.h"

#include "platform/trade/TradeUtility.h"
#include "simulator/Ledger.h"
#include "simulator/SamplePast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Where each charge stands in a trade's list of charges.
enum class HongKongCharge
{
    Brokerage,
    TransactionLevy, // the Securities and Futures Commission's
    StampDuty,
    TradingFee,
    SettlementFee,
    Other // the Accounting and Financial Reporting Council's levy
};

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A rate of the value, from a trade date on, until a later row of the same charge starts.
struct ChargeRate
{
    int from; // yyyymmdd
    HongKongCharge charge;
    double rate;
    double minimum = 0;
    double maximum = kNoLimit;
    double (*rounding)(double) = HalfUpToCent; // to the cent, or for the stamp duty up to the dollar
};

// The schedule, by the date each rate starts: a new rate is one more row.
constexpr ChargeRate kChargeRates[] = {
    {20000101, HongKongCharge::Brokerage, 0.0025, 100},
    {20000101, HongKongCharge::TransactionLevy, 0.000027},
    {20000101, HongKongCharge::SettlementFee, 0.00002, 2, 100},
    {20210801, HongKongCharge::StampDuty, 0.0013, 0, kNoLimit, UpToDollar},
    {20220101, HongKongCharge::Other, 0.0000015},
    {20230101, HongKongCharge::TradingFee, 0.0000565},
    {20231117, HongKongCharge::StampDuty, 0.001, 0, kNoLimit, UpToDollar},
    {20250630, HongKongCharge::SettlementFee, 0.000042},
};

// What an instrument pays none of, whatever the date: a transfer of exchange-traded fund units pays no stamp duty.
struct ChargeExemption
{
    HongKongCharge charge;
    SymbolKind kind;
};
constexpr ChargeExemption kChargeExemptions[] = {
    {HongKongCharge::StampDuty, SymbolKind::Fund},
};

bool IsExempt(HongKongCharge charge, SymbolKind kind)
{
    return std::ranges::any_of(kChargeExemptions, [&](const ChargeExemption& exemption) {
        return exemption.charge == charge && exemption.kind == kind;
    });
}

// The account's trades, oldest first: those of the stocks that it had sold out before the last weeks (China Mobile,
// Alibaba and a first lot of Tencent), then those that make up the holdings that the day began with: the
// good-till-date buy of Tencent filled two days after it was entered, and the good-till-date sale of HSBC that the
// customer cancelled after a part filled.
struct PastTrade
{
    const char* symbol;
    int daysBack;
    KXP_BSType side;
    std::int64_t shares;
    double price;
    const char* notes = "";
};
constexpr PastTrade kPastTrades[] = {
    {"0700.HK", 60, KXP_BSType::Buy, 100, 372.2},  {"9988.HK", 52, KXP_BSType::Buy, 500, 86.05},
    {"0700.HK", 41, KXP_BSType::Sell, 100, 403},   {"0941.HK", 30, KXP_BSType::Buy, 1000, 70.1},
    {"9988.HK", 23, KXP_BSType::Sell, 500, 82.85}, {"0941.HK", 8, KXP_BSType::Sell, 1000, 75.1},
    {"0700.HK", 7, KXP_BSType::Buy, 200, 368},     {"0700.HK", 5, KXP_BSType::Buy, 300, 372.4},
    {"2800.HK", 4, KXP_BSType::Buy, 5000, 20.85},  {"0005.HK", 3, KXP_BSType::Buy, 1600, 64.15},
    {"0005.HK", 2, KXP_BSType::Sell, 400, 66.2},   {"80700.HK", 2, KXP_BSType::Buy, 200, 352.6, "人民幣櫃台"},
    {"0005.HK", 1, KXP_BSType::Buy, 800, 64.15},
};

// The row of each charge that is in force on the trade date; none for a charge that had not started.
std::array<const ChargeRate*, kHongKongChargeCount> RatesOn(int tradeDate)
{
    std::array<const ChargeRate*, kHongKongChargeCount> rates = {};
    for (const ChargeRate& row : kChargeRates) {
        const ChargeRate*& rate = rates[static_cast<std::size_t>(row.charge)];
        if (row.from <= tradeDate && (!rate || rate->from <= row.from))
            rate = &row;
    }
    return rates;
}

void Charge(HongKongTrade& trade, SymbolKind kind)
{
    const std::array<const ChargeRate*, kHongKongChargeCount> rates = RatesOn(trade.tradeDate);
    for (std::size_t index = 0; index < rates.size(); ++index) {
        const ChargeRate* rate = rates[index];
        if (!rate || IsExempt(rate->charge, kind))
            continue;
        const double value = trade.amount * rate->rate;
        trade.charges[index] = std::clamp(rate->rounding(value), rate->minimum, rate->maximum);
    }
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
                        .amount = HalfUpToCent(amount),
                        .currency = info ? info->currency : CString("HKD")};
    Charge(trade, info ? info->kind : SymbolKind::Stock);
    return trade;
}

} // namespace

void ChargeHongKongTrade(HongKongTrade& trade, SymbolKind kind)
{
    Charge(trade, kind);
}

double HongKongTrade::Settlement() const
{
    const double charged = std::accumulate(charges.begin(), charges.end(), 0.0);
    return HalfUpToCent(side == KXP_BSType::Buy ? amount + charged : amount - charged);
}

std::vector<HongKongTrade> HongKongTradesOf(const ServiceCall& call, const CString& accountId)
{
    std::vector<HongKongTrade> trades;
    if (accountId != Customer::kHongKongAccount)
        return trades;
    for (const PastTrade& past : kPastTrades) {
        trades.push_back(Trade(call, past.symbol, past.side, SampleTradeDay(past.daysBack).GetDateNumber(), past.shares,
                               past.price * static_cast<double>(past.shares)));
        trades.back().notes = past.notes;
    }
    for (const BookOrder* order : call.book.GetOrders(accountId)) {
        if (order->marketKind == MarketKind::HongKong && order->matchedVolume > 0)
            trades.push_back(Trade(call, order->symbol, order->side, SampleTradeDay(0).GetDateNumber(),
                                   order->matchedVolume, order->MatchedAmount()));
    }
    return trades;
}

double CHongKongLots::Add(const HongKongTrade& trade)
{
    Stock& stock = m_stocks[trade.symbol];
    if (trade.side == KXP_BSType::Buy) {
        stock.lots.push_back({trade.shares, trade.Settlement() / static_cast<double>(trade.shares)});
        stock.cost += trade.Settlement();
        return 0;
    }
    double cost = 0;
    for (std::int64_t left = trade.shares; left > 0 && !stock.lots.empty();) {
        Lot& oldest = stock.lots.front();
        const std::int64_t taken = std::min(left, oldest.shares);
        cost += oldest.costPerShare * static_cast<double>(taken);
        oldest.shares -= taken;
        left -= taken;
        if (oldest.shares == 0)
            stock.lots.pop_front();
    }
    cost = HalfUpToCent(cost);
    stock.cost = HalfUpToCent(stock.cost - cost);
    return cost;
}

double CHongKongLots::CostHeld(const CString& symbol) const
{
    const auto found = m_stocks.find(symbol);
    return found == m_stocks.end() ? 0 : found->second.cost;
}
