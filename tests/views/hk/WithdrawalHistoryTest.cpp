/*
 * Drives the Hong Kong withdrawal screen against the simulated broker and checks both the requests
 * it sends and the rows it then shows. The dates and the currency are followed into the request
 * parameters. The account change is checked while the service stays silent, so that rows left in
 * the grid could come from nowhere but the account before.
 */
#include "framework/accounts/AccountKinds.h"
#include "platform/proxy/HKBalances.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

constexpr int kCurrencyItem = 2;

class HKWithdrawalHistoryTest : public ScreenTest
{
protected:
    const KXP_HKQueryWithdrawParam& LastParam() { return *LastRequest().GetInfo<KXP_HKQueryWithdrawParam>(); }
};

TEST_F(HKWithdrawalHistoryTest, AskForTheDatesAndTheCurrencyAndQueryOnEachChoice)
{
    Open("CViewVorlHKQueryWithdraw");
    SetDate(IDC_DATE_FROM, 20260301);
    SetDate(IDC_DATE_TO, 20260318);
    Query(kHongKongAccount);
    EXPECT_EQ(LastParam().currency, "");
    EXPECT_EQ(LastParam().from, 20260301);
    EXPECT_EQ(LastParam().to, 20260318);
    EXPECT_EQ(Grid().Column(kCurrencyItem), (Texts{"HKD", "TWD", "HKD", "CNY"}));

    // Counted after the first query, so that the one added request belongs to the choice of the
    // currency alone.
    const std::size_t requests = RequestedServices().size();
    Select(IDC_HK_COMBO1, "人民幣");
    EXPECT_EQ(RequestedServices().size(), requests + 1);
    EXPECT_EQ(LastParam().currency, "CNY");
    EXPECT_EQ(Grid().Column(kCurrencyItem), (Texts{"CNY"}));
}

// The rows of one account never stay under another: the choice of an account queries it, as a currency does.
TEST_F(HKWithdrawalHistoryTest, AnotherAccountIsQueriedAtOnceAndRememberedAsAHongKongOne)
{
    AddSecondHKAccount();
    RememberedAccountFor(MarketKind::Stock) = kMainAccount;
    Open("CViewVorlHKQueryWithdraw");
    Query(kHongKongAccount);
    ASSERT_GT(Grid().RowCount(), 0);
    // With no answer coming, the grid can be empty below because the selection itself cleared it;
    // a reply would fill it again and hide that.
    Broker().SetSilent(kServiceHKQueryHistWithdraw);

    SelectAccount(kSecondHKAccount);

    EXPECT_EQ(LastService(), kServiceHKQueryHistWithdraw);
    EXPECT_EQ(LastAccounts(), (Texts{kSecondHKAccount}));
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(RememberedAccountFor(MarketKind::Stock), kMainAccount);
    EXPECT_EQ(RememberedAccountFor(MarketKind::HongKong), kSecondHKAccount);
}

} // namespace
