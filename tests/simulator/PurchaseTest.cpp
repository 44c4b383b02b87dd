// What a sale's shares had been bought for is cut toward zero, as the purchase's bill was: an amount whose next digit
// is exactly a half loses it, in Taiwan dollars and in the cents of a foreign currency alike.
#include "simulator/Ledger.h"
#include "tests/simulator/BrokerTesting.h"

namespace {

using PurchaseTest = BrokerTest;

TEST_F(PurchaseTest, APurchaseIsCutTowardZeroAsItsBillWas)
{
    const struct
    {
        const char* symbol;
        double bought;
        double amount;
    } kPurchases[] = {
        {"2330.TW", 586.5, 586},          {"2330.TW", 586.49, 586},         {"2330.TW", 586.99, 586},
        {"2330.TW", 35.95 * 1000, 35950}, {"0700.HK", 82380.125, 82380.12}, {"0700.HK", 82380.129, 82380.12},
        {"0700.HK", 0.29 * 100, 29},
    };
    for (const auto& [symbol, bought, amount] : kPurchases) {
        constexpr double kFee = 20;
        const Purchase purchase = PurchaseOf(symbol, bought, kFee, kToday, "W0001");
        EXPECT_DOUBLE_EQ(purchase.amount, amount) << symbol << " " << bought;
        EXPECT_EQ(purchase.fee, kFee) << bought;
    }
}

} // namespace
