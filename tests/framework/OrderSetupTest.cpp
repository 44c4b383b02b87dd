/*
 * Checks how an order is completed before use and how a bad price is found. The first test
 * prepares orders against an open probe view, whose configuration and accounts PrepareOrder needs,
 * and the second calls FindOrderFault without a screen.
 */
#include "framework/orders/OrderSetup.h"
#include "framework/orders/OrderChecks.h"
#include "tests/framework/ProbeView.h"

#include <limits>

namespace {

using OrderSetupTest = ProbeTest;
using namespace OrderPreparation;

TEST_F(OrderSetupTest, CompletesAnOrderWithoutChangingWhoseItIs)
{
    CProbeView& view = OpenProbe();
    SelectAccount(Customer::kSavingsAccount);
    // Takes the order by value, so each case starts from its own fields and gets back the
    // completed copy.
    const auto prepared = [&](COrder order) {
        EXPECT_TRUE(PrepareOrder(view.GetActiveConfigFace(), order, Account | Service | Kinds, view.m_accounts));
        return order;
    };

    const COrder blank = prepared({.dealKind = DealKind::HongKong, .matchPriceDecimals = 1});
    EXPECT_EQ(blank.accountId, Customer::kSavingsAccount);
    EXPECT_EQ(blank.serviceId, Customer::kServiceId);
    EXPECT_EQ(blank.priceDecimals, 3);
    // A value that the order already carries is kept, here 1, while priceDecimals is filled with
    // 3.
    EXPECT_EQ(blank.matchPriceDecimals, 1);
    EXPECT_EQ(prepared({.accountId = Customer::kBranchAccount}).accountText,
              Customer::FindAccount(Customer::kBranchAccount)->displayText);
    EXPECT_EQ(prepared({.accountId = "unlisted"}).accountId, "unlisted");

    COrder unconfigured;
    // Without a configuration the call reports failure, yet the service is still filled in and the
    // account stays blank.
    EXPECT_FALSE(PrepareOrder(nullptr, unconfigured, Account | Service, view.m_accounts));
    EXPECT_EQ(unconfigured.serviceId, Customer::kServiceId);
    EXPECT_EQ(unconfigured.accountId, "");
}

TEST(OrderChecksTest, APriceThatIsNoFiniteNumberStopsARowsOrder)
{
    using Limits = std::numeric_limits<double>;
    for (const PriceKind kind : {PriceKind::Limit, PriceKind::LimitUp}) {
        for (const double price : {Limits::quiet_NaN(), Limits::infinity()})
            EXPECT_TRUE(FindOrderFault({.priceKind = kind, .price = price, .volume = 1000}));
        // The same order with a price of 10 has no fault, so the price alone caused the ones
        // above.
        EXPECT_FALSE(FindOrderFault({.priceKind = kind, .price = 10, .volume = 1000}));
    }
}

} // namespace
