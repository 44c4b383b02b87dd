/*
 * Drives the screen that lists withdrawal applications and cancels them. The fixture prepares a
 * reply with two applications, opens the screen and queries, so each test starts with a filled
 * grid. The tests then check the listed text, the request sent when the dialog is confirmed, and
 * that closing the dialog sends nothing.
 */
#include "platform/proxy/RequestIds.h"
#include "platform/proxy/Withdrawals.h"
#include "resources/dialogs/Forms.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kService = "efQueryWithdraw";
constexpr const char* kScreen = "CViewVorlTFXQueryWithdrawCancel";

class WithdrawalCancelTest : public ScreenTest
{
protected:
    WithdrawalCancelTest()
    {
        // The second record leaves out WebID, CID and BankName, so its cells stay empty and its
        // bank shows as the bare number. It carries CanModify='N' and gets no button; the first
        // has no such field and gets one.
        Broker().SetReply(kService,
                          ReplyOf({"TDate='20260318' TTime='093518' OID='W1' WebID='N1' CID='5' Amount='15000.75' "
                                   "Currency='TWD' BankNo='905' BankAccount='0531-220' Status='處理中' Source='網路' "
                                   "BankName='晨光銀行'",
                                   "TDate='20260318' TTime='083011' OID='W2' Amount='50000' Currency='EUR' "
                                   "BankNo='901' BankAccount='0012' CanModify='N' Status='已匯出'"}));
        Open(kScreen);
        Query(Customer::kFuturesAccount);
    }
};

TEST_F(WithdrawalCancelTest, ListsTheApplicationsWithAButtonWhereTheyMayBeCancelled)
{
    EXPECT_EQ(LastParams(), ITSParam{0});
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("取消|W1|台幣|15,000.75|晨光銀行|905-0531-220|處理中|2026/03/18|09:35:18|網路|N1|5",
                            "|W2|EUR|50,000||901-0012|已匯出|2026/03/18|08:30:11|||"));
}

TEST_F(WithdrawalCancelTest, ACancellationSendsTheRowsApplicationAndQueriesAgain)
{
    // Drops the fixture's own query, which would otherwise be counted among the requests below.
    Broker().ClearReceived();
    // The answer is set up before the click, because the click is what raises the dialog.
    OnDialog([&] { Click(IDC_OK); });
    Grid().ClickButton(0, RowCommand::CancelApplication);

    // The cancellation must come before the new query, and the lines below read the first request
    // as the cancellation.
    ASSERT_THAT(RequestedServices(), ElementsAre(kServiceTFXWithdrawCancel, kService));
    const ITSRequest& request = *Broker().GetRequests().front();
    const KXP_TFX_WITHDRAW_CANCEL_INFO& sent = *request.GetInfo<KXP_TFX_WITHDRAW_CANCEL_INFO>();
    // The bank is cut at its first hyphen, and the amount loses its decimals.
    EXPECT_THAT((Texts{sent.bankNo, sent.bankAccount, sent.applicationId, sent.webId, sent.currency}),
                ElementsAre("905", "0531-220", "W1", "N1", "TWD"));
    EXPECT_EQ(sent.date, 20260318);
    EXPECT_EQ(sent.amount, 15000);
    EXPECT_EQ(request.GetAccounts().at(0).accountId, Customer::kFuturesAccount);
    EXPECT_EQ(request.GetSigner(), Customer::kUserId);
}

TEST_F(WithdrawalCancelTest, ClosingTheDialogSendsNothing)
{
    Broker().ClearReceived();
    OnDialog([&] { Click(IDC_CANCEL); });
    Grid().ClickButton(0, RowCommand::CancelApplication);
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_EQ(Grid().RowCount(), 2);
}

} // namespace
