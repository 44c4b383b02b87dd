#include "framework/dialogs/HKPanApplyConfirmDlg.h"
#include "framework/dialogs/VorlPanApplyComFirmDB.h"
#include "platform/trade/DealMgr.h"
#include "tests/dialogs/DialogTesting.h"

namespace {

using namespace Customer;

class WithdrawalTest : public DialogTest
{
protected:
    WithdrawalTest()
    {
        Broker().SetReply("efWithdrawBankAccount",
                          ReplyOf({"BankNo='822' BankAccount='123456789012' Currency='TWD' Amount='90000'",
                                   "BankNo='822' BankAccount='123456789012' Currency='USD' Amount='2000'"}));
    }

    static void SetAccount(CWithdrawalDlg& dialog, const char* accountId, MarketKind kind)
    {
        const auto object = DealMgr()->GetTSObject();
        dialog.SetRequestData(object, *DealMgr()->BuildRequestAccInfo(object, accountId, {}), kServiceId, kUserId,
                              kind);
    }

    DialogResult ApplyFutures(const CString& currency, double amount, bool password, std::function<void()> action,
                              const char* accountId = kFuturesAccount)
    {
        CVorlPanApplyComFirmDB dialog(nullptr);
        dialog.SetApplyParams("822", "123456789012", currency, amount, password);
        SetAccount(dialog, accountId, MarketKind::FutOpt);
        return Run(dialog, std::move(action));
    }

    DialogResult CancelFutures(const CString& applicationId)
    {
        CVorlPanApplyComFirmDB dialog(nullptr);
        dialog.SetCancelParams({.date = kToday, .applicationId = applicationId, .currency = "TWD", .amount = 500},
                               false);
        SetAccount(dialog, kFuturesAccount, MarketKind::FutOpt);
        return Run(dialog, [&] {
            EXPECT_EQ(Text(IDC_MESSAGE), "確定要取消出金申請嗎？");
            Click(IDC_OK);
        });
    }

    // Applies for the amount, or cancels without one. Gives the message, marked when the server has accepted.
    CString ConfirmHongKong(std::optional<double> amount, const CString& currency = "HKD")
    {
        CHKPanApplyConfirmDlg dialog(nullptr);
        amount ? dialog.SetApplyParams(currency, *amount) : dialog.SetCancelParams(currency);
        SetAccount(dialog, kHongKongAccount, MarketKind::HongKong);
        EXPECT_EQ(Run(dialog, [&] { Click(IDC_OK); }), DialogResult::Ok);
        return (dialog.GetResult() ? "+" : "") + dialog.GetMessage();
    }
};

TEST_F(WithdrawalTest, SendsTheSignedApplicationWithItsCentsAndTheMaskedEntry)
{
    EXPECT_EQ(ApplyFutures(
                  "USD", 1234.56, true,
                  [&] {
                      EXPECT_EQ(Text(IDC_WITHDRAWAL_TERMS), "銀行帳號：822-123456789012\n申請金額：USD 1,234.56");
                      EXPECT_EQ(static_cast<QLineEdit&>(Widget(IDC_WITHDRAWAL_ENTRY)).echoMode(), QLineEdit::Password);
                      Type(IDC_WITHDRAWAL_ENTRY, "secret");
                      Click(IDC_OK);
                  }),
              DialogResult::Ok);
    const auto info = LastInfo<KXP_TFX_WITHDRAW_INFO>();
    EXPECT_EQ(info.amount, 1234.56);
    EXPECT_EQ(Join({info.bankNo, info.bankAccount, info.currency, info.channel, info.entry}, "|"),
              "822|123456789012|USD|5|c2VjcmV0");
    EXPECT_EQ(LastRequest().GetSigner(), kUserId);
    EXPECT_THAT(LastAccounts(), ElementsAre(kFuturesAccount));
}

TEST_F(WithdrawalTest, AFailedApplicationStaysOpenAndCannotBeSentTwice)
{
    const auto expectFailure = [&](const CString& message) {
        return [this, message] {
            EXPECT_FALSE(IsShown(IDC_WITHDRAWAL_ENTRY));
            Click(IDC_OK);
            EXPECT_THAT(Text(IDC_MESSAGE), HasSubstr(message));
            EXPECT_FALSE(IsEnabled(IDC_OK));
            PressKey(IDC_MESSAGE, Qt::Key_Return);
        };
    };
    EXPECT_EQ(ApplyFutures("", 100, false, expectFailure("出金申請失敗")), DialogResult::Close);
    ApplyFutures("TWD", 100, false, expectFailure("出金申請失敗"), kMainAccount);
    EXPECT_THAT(RequestedServices(), IsEmpty());

    ApplyFutures("TWD", 9e9, false, expectFailure("超過可出金金額"));
    // An empty outcome says nothing of whether the application went through: it is no refusal to apply again after.
    Broker().SetReply(kServiceTFXWithdraw, "<Result><Outcome><Row/></Outcome></Result>");
    ApplyFutures("TWD", 100, false, expectFailure("無法判讀"));
    Broker().SetError(kServiceTFXWithdraw, 77, "主機維護中");
    ApplyFutures("TWD", 100, false, expectFailure("錯誤訊息:主機維護中"));
    EXPECT_THAT(RequestedServices(), SizeIs(3));
}

TEST_F(WithdrawalTest, DecliningAndSilenceBothEndWithClose)
{
    EXPECT_EQ(ApplyFutures("TWD", 100, false, [&] { Click(IDC_CANCEL); }), DialogResult::Close);
    EXPECT_THAT(RequestedServices(), IsEmpty());
    Broker().SetNoResult(kServiceTFXWithdraw);
    EXPECT_EQ(ApplyFutures("TWD", 100, false, [&] { Click(IDC_OK); }), DialogResult::Close);
}

TEST_F(WithdrawalTest, AFailedCancellationIsToldBeforeTheDialogEnds)
{
    EXPECT_EQ(CancelFutures("W1"), DialogResult::Ok);
    const auto info = LastInfo<KXP_TFX_WITHDRAW_CANCEL_INFO>();
    EXPECT_EQ(std::tie(info.date, info.applicationId, info.amount), std::tuple(kToday, "W1", 500));
    EXPECT_EQ(CancelFutures(""), DialogResult::Cancel);
    EXPECT_THAT(Messages(), ElementsAre("查無可取消的出金申請"));
}

TEST_F(WithdrawalTest, HongKongLeavesTheOutcomeToItsOpener)
{
    EXPECT_EQ(ConfirmHongKong(std::nullopt, "USD"), "202:查無可取消的出金申請");
    EXPECT_EQ(ConfirmHongKong(800.25, "USD"), "+出金申請已受理");
    EXPECT_EQ(LastInfo<KXP_HK_WITHDRAW_INFO>().amount, 800.25);
    EXPECT_EQ(ConfirmHongKong(std::nullopt, "USD"), "+出金申請已取消");

    Broker().SetReply(kServiceHKWithdraw, WriteWithdrawResult({KXP_WITHDRAW_RESULT::kAccepted, "12", "餘額不足"}));
    EXPECT_EQ(ConfirmHongKong(1), "12:餘額不足");
    // A code that is no figure is no 0: nothing says that the server accepted.
    Broker().SetReply(kServiceHKWithdraw, WriteWithdrawResult({KXP_WITHDRAW_RESULT::kAccepted, "E1", "帳號凍結"}));
    EXPECT_EQ(ConfirmHongKong(1), "E1:帳號凍結");
    Broker().SetReply(kServiceHKWithdraw, WriteWithdrawResult({KXP_WITHDRAW_RESULT::kAccepted, " 0 ", "已受理"}));
    EXPECT_EQ(ConfirmHongKong(1), "+已受理");
    Broker().SetReply(kServiceHKWithdrawCancel, "");
    EXPECT_EQ(ConfirmHongKong(std::nullopt), "交易主機回覆的資料無法判讀，請重新查詢")
        << "an empty answer says nothing of the outcome";
}

} // namespace
