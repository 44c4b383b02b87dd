#include "platform/proxy/HKBalances.h"
#include "platform/proxy/RecordXml.h"
#include "platform/proxy/Withdrawals.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

constexpr const char* kScreen = "CViewVorlHKPanApply";
constexpr const char* kAmount = "申請金額";

class HKWithdrawalApplicationTest : public ScreenTest
{
protected:
    void Apply(const CString& amount, int row = 0)
    {
        Grid().EditCell(row, kAmount, amount, false);
        Grid().ClickButton(row, RowCommand::Apply);
    }

    Texts SentServices()
    {
        Texts sent;
        for (const CString& service : RequestedServices()) {
            if (service == kServiceHKWithdraw || service == kServiceHKWithdrawCancel)
                sent.push_back(service);
        }
        return sent;
    }
};

// What the day began with: 5,000 Hong Kong dollars applied for. An application adds to it, and a cancellation
// withdraws all of it; both go through the confirmation and are followed by a fresh query.
TEST_F(HKWithdrawalApplicationTest, AppliesAndCancelsThroughTheConfirmation)
{
    Open(kScreen);
    Select(IDC_HK_COMBO1, "港幣");
    Query(kHongKongAccount);
    EXPECT_THAT(Grid().Lines(), ElementsAre(HasSubstr("|5,000.00|647,590.07|港幣|647,590.07|0|申請(港幣)")));
    EXPECT_THAT(Grid(IDC_HK_SECOND_GRID).Lines(),
                ElementsAre(CString(kHongKongAccount) + "|5,000.00|港幣|網路申請|取消申請(港幣)"));

    OnDialog([&] { Click(IDC_OK); });
    Apply("1200.5");
    const auto application = std::ranges::find(Broker().GetRequests(), kServiceHKWithdraw, &ITSRequest::GetService);
    ASSERT_NE(application, Broker().GetRequests().end());
    EXPECT_EQ((*application)->GetInfo<KXP_HK_WITHDRAW_INFO>()->currency, "HKD");
    EXPECT_EQ((*application)->GetInfo<KXP_HK_WITHDRAW_INFO>()->amount, 1200.5);
    EXPECT_THAT(TakeMessages(), ElementsAre("出金申請已受理"));
    EXPECT_EQ(LastService(), kServiceHKQueryWithdraw);
    EXPECT_EQ(Grid().Cell(0, "申請中金額"), "6,200.50");

    OnDialog([&] { Click(IDC_OK); });
    Grid(IDC_HK_SECOND_GRID).ClickButton(0, RowCommand::CancelApplication);
    EXPECT_THAT(TakeMessages(), ElementsAre("出金申請已取消"));
    EXPECT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 0);
    EXPECT_EQ(Grid().Cell(0, "申請中金額"), "0.00");
    EXPECT_THAT(SentServices(), ElementsAre(kServiceHKWithdraw, kServiceHKWithdrawCancel));
}

// Today's withdrawals are one list: an application of 200 US dollars joins the Hong Kong and Taiwan dollars that the
// day began with on the withdrawal history and on the money in and out, each in its own currency, and once cancelled
// it is a cancelled one on the history and moves no money.
TEST_F(HKWithdrawalApplicationTest, AnApplicationIsOneOfTheDaysWithdrawalsOnEveryScreen)
{
    constexpr int kHistoryCurrencyItem = 2;
    constexpr int kHistoryStatusItem = 5;
    const auto showToday = [&](const char* screen) {
        Close();
        Open(screen);
        SetDate(IDC_DATE_FROM, kToday);
        SetDate(IDC_DATE_TO, kToday);
        Query(kHongKongAccount);
    };
    Open(kScreen);
    Select(IDC_HK_COMBO1, "美元");
    Query(kHongKongAccount);
    OnDialog([&] { Click(IDC_OK); });
    Apply("200");
    EXPECT_THAT(TakeMessages(), ElementsAre("出金申請已受理"));

    showToday("CViewVorlHKQueryWithdraw");
    EXPECT_EQ(Grid().Column(kHistoryCurrencyItem), (Texts{"HKD", "TWD", "USD"}));
    EXPECT_EQ(Grid().Column(kHistoryStatusItem), (Texts{"處理中", "處理中", "處理中"}));
    showToday("CViewVorlHKAccountBalance");
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/18|入金|852-004|012-345678-001|港幣|500,000.00|銀行匯入",
                                            "2026/03/18|出金|852-004|012-345678-001|港幣|5,000.00|網路申請",
                                            "2026/03/18|出金|901|0012-100-135791|台幣|186,400.00|網路申請",
                                            "2026/03/18|出金|852-004|012-345678-201|美元|200.00|網路申請"));

    Close();
    Open(kScreen);
    Select(IDC_HK_COMBO1, "美元");
    Query(kHongKongAccount);
    OnDialog([&] { Click(IDC_OK); });
    Grid(IDC_HK_SECOND_GRID).ClickButton(0, RowCommand::CancelApplication);
    EXPECT_THAT(TakeMessages(), ElementsAre("出金申請已取消"));
    showToday("CViewVorlHKQueryWithdraw");
    EXPECT_EQ(Grid().Column(kHistoryStatusItem), (Texts{"處理中", "處理中", "已取消"}));
    showToday("CViewVorlHKAccountBalance");
    EXPECT_EQ(Grid().RowCount(), 3);
}

// Nothing is sent for an amount that is not above 0, nor for one above the largest, and the amount goes back to 0.
TEST_F(HKWithdrawalApplicationTest, RefusesAnAmountThatIsNotAboveZeroOrTooLarge)
{
    Open(kScreen);
    Select(IDC_HK_COMBO1, "港幣");
    Query(kHongKongAccount);
    const std::pair<const char*, const char*> cases[] = {
        {"", "申請金額必須是大於0的數字"},
        {"0", "申請金額必須是大於0的數字"},
        {"0.0", "申請金額必須是大於0的數字"},
        {".", "申請金額必須是大於0的數字"},
        {"-3", "申請金額必須是大於0的數字"},
        {"12,5", "申請金額必須是大於0的數字"},
        {"1000000000000", "申請金額不可大於999999999999"},
    };
    for (const auto& [amount, message] : cases) {
        Apply(amount);
        EXPECT_THAT(TakeMessages(), ElementsAre(message)) << amount;
        EXPECT_EQ(Grid().Cell(0, kAmount), "0") << amount;
    }
    EXPECT_THAT(SentServices(), IsEmpty());
}

// A currency that the service does not name has no code to send, so neither button sends anything.
TEST_F(HKWithdrawalApplicationTest, SendsNothingForACurrencyWithoutACode)
{
    Broker().SetReply(kServiceHKQueryWithdraw,
                      WriteRecords(std::vector<KXP_HK_WITHDRAW_STATE>{
                          {.accountId = kHongKongAccount, .currencyName = "歐元", .pending = "10.00"}}));
    Open(kScreen);
    Query(kHongKongAccount);
    ASSERT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 1);

    Apply("100");
    Grid(IDC_HK_SECOND_GRID).ClickButton(0, RowCommand::CancelApplication);
    EXPECT_THAT(SentServices(), IsEmpty());
    EXPECT_THAT(DialogTitles(), IsEmpty());
}

// The buttons act for the selected account: its rows go on a change, and a reply to the account before never
// comes in under the new one.
TEST_F(HKWithdrawalApplicationTest, AnotherAccountEmptiesBothGridsAndTheLateReplyIsDropped)
{
    AddSecondHKAccount();
    Open(kScreen);
    Select(IDC_HK_COMBO1, "港幣");
    Query(kHongKongAccount);
    ASSERT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 1);

    Broker().SetSilent(kServiceHKQueryWithdraw);
    SelectAccount(kSecondHKAccount);
    EXPECT_EQ(LastAccounts(), (Texts{kSecondHKAccount}));
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 0);

    Broker().ClearReply(kServiceHKQueryWithdraw);
    SelectAccount(kHongKongAccount);
    ASSERT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 1);
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_EQ(Grid(IDC_HK_SECOND_GRID).Cell(0, "帳號"), kHongKongAccount);
    EXPECT_EQ(Grid().RowCount(), 1);
}

} // namespace
