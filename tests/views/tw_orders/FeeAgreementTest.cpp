#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeBar.h"
#include "tests/support/ScreenTest.h"
#include "tests/trade/FeeAnswers.h"
#include "views/tw_orders/Budget.h"

namespace {

// The day's budget and the trade bar count the same fee on the same purchase, and the fee of the hand-worked table at
// the list rate, cut to the dollar as the bill cuts it.
TEST_F(ScreenTest, TheBudgetAndTheTradeBarChargeTheSameFee)
{
    constexpr int kShares = 1000;
    const auto atListRate = [](const FeeRule& rule) {
        const FeeRule list = kCutListFee;
        return rule.rate == list.rate && rule.ratio == list.ratio && rule.minimum == list.minimum &&
               rule.rounding == list.rounding;
    };
    int orders = 0;
    for (const auto& [what, rule, amount, fee] : kFeeAnswers) {
        if (!atListRate(rule) || amount <= 0)
            continue;
        ++orders;
        const COrder order{.symbol = "2317.TW",
                           .side = Side::Buy,
                           .price = amount / kShares,
                           .volume = kShares,
                           .state = OrderState::Accepted};
        EXPECT_EQ(EstimateOpenAmount(order, {}), amount + fee) << what;
        Host().GetTradeBar()->SetOrder(order);
        Settle();
        EXPECT_EQ(Text(IDC_BAR_ESTIMATE), "預估應付 " + COrderUtil::ConvertNumber(Format("%.0f", amount + fee)))
            << what;
    }
    EXPECT_GT(orders, 3);
}

} // namespace
