#include "platform/proxy/Withdrawals.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"
#include "resources/dialogs/Forms.h"
#include "resources/web/Forms.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kScreen = "CViewVorlPanApply";
constexpr const char* kBanks = "efWithdrawBankAccount";
constexpr const char* kAmount = "申請金額";
constexpr const char* kOtherAccount = "F901-0000002";

struct WithdrawalScreenTest : ScreenTest
{
    WithdrawalScreenTest()
    {
        std::vector<TradeAccountRec>& accounts = DealMgr()->GetTradeService(Customer::kServiceId)->accounts;
        for (TradeAccountRec& account : accounts)
            account.asksWithdrawalPassword = true;
        accounts.push_back({.marketKind = MarketKind::FutOpt,
                            .accountId = kOtherAccount,
                            .displayText = kOtherAccount,
                            .filterText = "F901"});
        Broker().SetReply(kBanks,
                          ReplyOf({"BankNo='901' BankName='甲' BankAccount='111' Currency='TWD' Amount='5000000000.9'",
                                   "BankNo='902' BankName='乙' BankAccount='222' Currency='USD' Amount='80'",
                                   "BankNo='9-3' BankName='丙-分行' BankAccount='33-3' Currency='USD' Amount='70'"}));
        SetConfig(ConfigKey::List, "HKD");
        Open(kScreen);
        Query();
    }

    void Apply(int row, const CString& amount)
    {
        Grid().EditCell(row, kAmount, amount, false);
        Grid().ClickButton(row, RowCommand::Apply);
    }
};

TEST_F(WithdrawalScreenTest, ListsTheBanksOfTheChosenCurrency)
{
    EXPECT_THAT(Items(IDC_SERVICE_CURRENCY), ElementsAre("台幣", "美元", "人民幣"));
    EXPECT_THAT(Grid().Lines(), ElementsAre("台幣|901-甲-111|5,000,000,000|0|申請"));
    Select(IDC_SERVICE_CURRENCY, "美元");
    EXPECT_THAT(Grid().Column("銀行帳戶"), ElementsAre("902-乙-222", "9-3-丙-分行-33-3"));

    Grid().EditCell(0, kAmount, "5");
    Grid().EditCell(1, kAmount, "6", false);
    Click(IDC_RESET_AMOUNTS);
    EXPECT_THAT(Grid().Column(kAmount), ElementsAre("0", "0"));

    Select(IDC_SERVICE_CURRENCY, "人民幣");
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(RequestedServices(), SizeIs(1));
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_NO_DATA)));

    Close();
    Open(kScreen);
    EXPECT_EQ(Grid().RowCount(), 1);
    EXPECT_THAT(RequestedServices(), SizeIs(2));
}

TEST_F(WithdrawalScreenTest, AWithdrawalGoesToTheBankOfItsRow)
{
    Select(IDC_SERVICE_CURRENCY, "美元");
    Grid().ClickHeader("可出金金額");
    Broker().ClearReceived();
    OnDialog([&] {
        Type(IDC_WITHDRAWAL_ENTRY, "1234");
        Click(IDC_OK);
    });
    Apply(0, "12.5");

    ASSERT_THAT(RequestedServices(), ElementsAre(kServiceTFXWithdraw, kBanks));
    const ITSRequest& request = *Broker().GetRequests().front();
    const KXP_TFX_WITHDRAW_INFO& sent = *request.GetInfo<KXP_TFX_WITHDRAW_INFO>();
    EXPECT_THAT((Texts{sent.bankNo, sent.bankAccount, sent.currency}), ElementsAre("9-3", "33-3", "USD"));
    EXPECT_EQ(sent.amount, 12.5);
    EXPECT_EQ(request.GetAccounts().at(0).accountId, Customer::kFuturesAccount);
    EXPECT_EQ(request.GetSigner(), Customer::kUserId);
    EXPECT_THAT(TakeMessages(), ElementsAre("出金申請已送出"));
}

TEST_F(WithdrawalScreenTest, TheBrokerPaysNoMoreThanTheRowShows)
{
    Broker().ClearReply();
    Query();
    ASSERT_EQ(Grid().Cell(1, "可出金金額"), "1,191,547");
    OnDialog([&] {
        Type(IDC_WITHDRAWAL_ENTRY, "1234");
        Click(IDC_OK);
        EXPECT_THAT(Text(IDC_MESSAGE), HasSubstr("不可超過可出金金額"));
    });
    Apply(1, "1191547.01");
    EXPECT_THAT(Messages(), IsEmpty());

    OnDialog([&] {
        Type(IDC_WITHDRAWAL_ENTRY, "1234");
        Click(IDC_OK);
    });
    Apply(1, "1191547.0000001"); // six decimals count
    EXPECT_THAT(TakeMessages(), ElementsAre("出金申請已送出"));
}

TEST_F(WithdrawalScreenTest, RefusesWhatIsNoAmount)
{
    for (const char* amount : {"", ".", "0", "0.0", "00", "-1", "1.2.3", "0.0000001"}) {
        Grid().EditCell(0, kAmount, "7");
        Apply(0, amount);
        EXPECT_THAT(TakeMessages(), ElementsAre("申請金額必須是大於0的數字")) << amount;
        EXPECT_EQ(Grid().Cell(0, kAmount), "0");
    }
    for (const char* amount : {"999999999999.5", "100000000000000000000"}) {
        Grid().EditCell(0, kAmount, amount);
        Grid().ClickButton(0, RowCommand::Apply);
        EXPECT_THAT(TakeMessages(), ElementsAre("申請金額不可大於999999999999")) << amount;
    }
    EXPECT_THAT(DialogTitles(), IsEmpty());

    // The largest amount gets as far as the confirmation, which is declined.
    Apply(0, "999999999999");
    EXPECT_THAT(DialogTitles(), SizeIs(1));
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(RequestedServices(), ElementsAre(kBanks));
}

TEST_F(WithdrawalScreenTest, BanksShowOnlyUnderTheirOwnAccount)
{
    SelectAccount(kOtherAccount);
    Select(IDC_SERVICE_CURRENCY, "美元");
    EXPECT_EQ(Grid().RowCount(), 0);
    SelectAccount(Customer::kFuturesAccount);
    EXPECT_EQ(Grid().RowCount(), 2);

    Disconnect();
    Select(IDC_SERVICE_CURRENCY, "台幣");
    EXPECT_EQ(Grid().RowCount(), 0);
    // Back on the line, the screen asks again for the account that it showed, in the currency chosen meanwhile.
    Connect();
    EXPECT_EQ(Grid().RowCount(), 1);
    Select(IDC_SERVICE_CURRENCY, "美元");
    EXPECT_EQ(Grid().RowCount(), 2);

    View().SetQueryData(kOtherAccount, false);
    EXPECT_EQ(Grid().RowCount(), 0);
}

} // namespace

// The withdrawable amount is read whole, its digits grouped or not; one that is no figure shows nothing of the reply
// and says so, rather than a withdrawable 0. The next sound reply is shown again.
TEST_F(WithdrawalScreenTest, ReadsTheWithdrawableAmountWhole)
{
    const auto replyWith = [](const CString& amount) {
        return ReplyOf({"BankNo='901' BankName='甲' BankAccount='111' Currency='TWD' Amount='" + amount + "'"});
    };
    Broker().SetReply(kBanks, replyWith("1,415,194"));
    Query();
    EXPECT_THAT(Grid().Lines(), ElementsAre("台幣|901-甲-111|1,415,194|0|申請"));
    for (const char* damaged : {"NaN", "1e308", "1415194abc", "0x159A1A"}) {
        SCOPED_TRACE(damaged);
        Broker().SetReply(kBanks, replyWith(damaged));
        Query();
        EXPECT_THAT(Grid().Lines(), IsEmpty());
        EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
    }
    Broker().SetReply(kBanks, replyWith(" 1.415194e+06 "));
    Query();
    EXPECT_THAT(Grid().Lines(), ElementsAre("台幣|901-甲-111|1,415,194|0|申請"));
    EXPECT_THAT(TakeMessages(), IsEmpty());
}
