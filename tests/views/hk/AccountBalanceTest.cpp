#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

constexpr const char* kScreen = "CViewVorlHKAccountBalance";
constexpr const char* kService = "efQueryHisWithdraw";

using HKAccountBalanceTest = ScreenTest;

// Two dates are asked for; each field is shown as the server words it, and an empty answer says so.
TEST_F(HKAccountBalanceTest, ShowsEachFieldAsSent)
{
    Open(kScreen);
    SetDate(IDC_DATE_FROM, 20260301);
    SetDate(IDC_DATE_TO, 20260318);
    Query(kHongKongAccount);
    EXPECT_EQ(LastService(), kService);
    EXPECT_EQ(LastParams(), (ITSParam{20260301, 20260318}));
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/18|入金|852-004|012-345678-001|港幣|500,000.00|銀行匯入",
                                            "2026/03/18|出金|852-004|012-345678-001|港幣|5,000.00|網路申請",
                                            "2026/03/12|出金|852-004|012-345678-001|港幣|20,000.00|網路申請",
                                            "2026/03/05|出金|852-024|808-112233-838|人民幣|3,000.00|臨櫃"));

    Broker().SetReply(kService, ReplyOf({}));
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre("查無資料"));
}

// The reply stays with the account that it was asked for: another account shows nothing and sends nothing, the
// queried one shows it again, and a view opened anew starts with it, its account and its dates.
TEST_F(HKAccountBalanceTest, TheReplyIsShownOnlyForTheAccountQueried)
{
    AddSecondHKAccount();
    Open(kScreen);
    SetDate(IDC_DATE_FROM, 20260301);
    Query(kHongKongAccount);
    ASSERT_EQ(Grid().RowCount(), 4);
    const std::size_t requests = RequestedServices().size();

    SelectAccount(kSecondHKAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    SelectAccount(kHongKongAccount);
    EXPECT_EQ(Grid().RowCount(), 4);
    SelectAccount(kSecondHKAccount);
    SetDate(IDC_DATE_FROM, 20260310);
    Close();

    Open(kScreen);
    EXPECT_EQ(Grid().RowCount(), 4);
    EXPECT_THAT(Text(IDC_ACCOUNT), HasSubstr(kHongKongAccount));
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/01");
    EXPECT_EQ(RequestedServices().size(), requests);
}

} // namespace
