#include "platform/proxy/HKHoldings.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

constexpr int kReasonItem = 1;
constexpr int kAmountItem = 2;
constexpr int kReleaseItem = 3;

class HKUnblockTest : public ScreenTest
{
protected:
    void OpenForHKD()
    {
        Open("CViewVorlHKUnblock");
        Select(IDC_HK_COMBO1, "港幣");
        Query(kHongKongAccount);
    }

    int HeldAmountQueries()
    {
        const Texts services = RequestedServices();
        return static_cast<int>(std::ranges::count(services, CString(kServiceHKQueryPPAccount)));
    }
};

TEST_F(HKUnblockTest, AReleaseIsSignedAndTheAmountsAreQueriedAgain)
{
    OpenForHKD();
    ASSERT_EQ(Grid().Column(kReasonItem), (Texts{"港股買進交割款圈存", "出金申請圈存"}));
    // The open 500 shares of the day's working buy of 9988 at 84.50.
    EXPECT_EQ(Grid().Cell(0, kAmountItem), "42,250.00");
    EXPECT_EQ(LastRequest().GetInfo<KXP_HK_CURRENCY_PARAM>()->currency, "HKD");
    const int queries = HeldAmountQueries();

    Grid().ClickButton(0, kReleaseItem);

    EXPECT_EQ(TakeMessages(), (Texts{"回覆訊息:圈存款項已解除"}));
    const auto released = std::ranges::find(Broker().GetRequests(), CString(kServiceHKUNHoldAmount),
                                            [](const auto& request) { return request->GetService(); });
    ASSERT_NE(released, Broker().GetRequests().end());
    EXPECT_TRUE((*released)->IsSigned());
    EXPECT_EQ(HeldAmountQueries(), queries + 1);
    EXPECT_EQ(Grid().RowCount(), 0);
}

// However the refusal is worded, or not worded at all, it is an error: no success, and no new query.
TEST_F(HKUnblockTest, EveryRefusalIsAnError)
{
    const std::pair<TSReply, const char*> cases[] = {
        {{.code = ResultCode::Busy, .codeText = "8", .codeMsg = "忙碌"}, "主機忙碌中，請稍後再試"},
        {{.code = 777, .codeText = "777", .codeMsg = "額度不足"}, "錯誤代碼:777\n錯誤訊息:額度不足"},
        {{.code = 778}, "錯誤代碼:\n錯誤訊息:"},
    };
    for (const auto& [reply, message] : cases) {
        Broker().SetHandler(kServiceHKUNHoldAmount, [reply](const ITSRequest&) { return reply; });
        OpenForHKD();
        const int queries = HeldAmountQueries();
        TakeMessages();

        Grid().ClickButton(0, kReleaseItem);

        EXPECT_EQ(TakeMessages(), (Texts{message}));
        EXPECT_EQ(HeldAmountQueries(), queries) << message;
        EXPECT_EQ(Grid().RowCount(), 2) << message;
        Close();
    }
}

TEST_F(HKUnblockTest, AnotherAccountEmptiesTheRowsThatItsButtonsWouldActFor)
{
    AddSecondHKAccount();
    OpenForHKD();
    ASSERT_EQ(Grid().RowCount(), 2);
    Broker().SetSilent(kServiceHKQueryPPAccount);

    SelectAccount(kSecondHKAccount);

    EXPECT_EQ(Grid().RowCount(), 0);
}

// A code is cut to its bytes on a character boundary.
TEST(HKCurrencyCode, IsCutToSixBytes)
{
    EXPECT_EQ(HKCurrencyCode("HKD"), "HKD");
    EXPECT_EQ(HKCurrencyCode("ABCDEFGH"), "ABCDEF");
    EXPECT_EQ(HKCurrencyCode("港幣元整"), "港幣元"); // two bytes each in Big5
}

} // namespace
