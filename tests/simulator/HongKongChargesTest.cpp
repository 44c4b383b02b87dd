// Each dated rate of the Hong Kong charges holds from its first day to its last: the day before it starts the
// previous rate (or none) applies, and on the day the next row starts that row does.
#include "simulator/HongKongTrades.h"

#include <gtest/gtest.h>

namespace {

// Large enough that every rate gives a figure of its own: each charge is then the rate times a million, to the cent.
constexpr double kAmount = 1'000'000;

struct DatedCharges
{
    int tradeDate;
    // Brokerage, transaction levy, stamp duty, trading fee, settlement fee, the reporting council's levy.
    std::array<double, kHongKongChargeCount> charges;
};

// The stamp duty is 0.13% from 2021-08-01 and 0.1% from 2023-11-17; the reporting council's levy of 0.00015% starts
// on 2022-01-01, the trading fee of 0.00565% on 2023-01-01; the settlement fee of 0.002% (2 to 100) gives way to
// 0.0042% without a bound on 2025-06-30.
constexpr DatedCharges kDays[] = {
    {20210731, {2500, 27, 0, 0, 20, 0}},         {20210801, {2500, 27, 1300, 0, 20, 0}},
    {20211231, {2500, 27, 1300, 0, 20, 0}},      {20220101, {2500, 27, 1300, 0, 20, 1.5}},
    {20221231, {2500, 27, 1300, 0, 20, 1.5}},    {20230101, {2500, 27, 1300, 56.5, 20, 1.5}},
    {20231116, {2500, 27, 1300, 56.5, 20, 1.5}}, {20231117, {2500, 27, 1000, 56.5, 20, 1.5}},
    {20250629, {2500, 27, 1000, 56.5, 20, 1.5}}, {20250630, {2500, 27, 1000, 56.5, 42, 1.5}},
};

TEST(HongKongCharges, EachDatedRateHoldsFromItsFirstDayToItsLast)
{
    for (const DatedCharges& day : kDays) {
        HongKongTrade trade{.symbol = "0700.HK", .tradeDate = day.tradeDate, .shares = 1000, .amount = kAmount};
        ChargeHongKongTrade(trade, SymbolKind::Stock);
        for (std::size_t charge = 0; charge < trade.charges.size(); ++charge)
            EXPECT_DOUBLE_EQ(trade.charges[charge], day.charges[charge]) << day.tradeDate << " charge " << charge;
    }
}

// The settlement fee's bounds before 2025-06-30: a figure on a bound is the bound, one beyond it is cut to it.
TEST(HongKongCharges, TheSettlementFeeStaysWithinItsBounds)
{
    const std::pair<double, double> kFees[] = {{50'000, 2},      {100'000, 2},     {150'000, 3},
                                               {5'000'000, 100}, {6'000'000, 100}, {4'500'000, 90}};
    for (const auto& [amount, fee] : kFees) {
        HongKongTrade trade{.tradeDate = 20250629, .shares = 1000, .amount = amount};
        ChargeHongKongTrade(trade, SymbolKind::Stock);
        EXPECT_DOUBLE_EQ(trade.charges[4], fee) << amount;
    }
}

} // namespace
