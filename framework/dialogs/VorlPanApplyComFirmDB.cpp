/*
 * Confirms a futures account's withdrawal application, or the cancellation of one, and builds the
 * matching request. SetApplyParams or SetCancelParams must be called before DoModal: it cuts the
 * texts to their field sizes, stores them and sets the mode and the terms on show. On OK the base
 * class calls MakeRequest, which adds the user's entry, and then passes the outcome to OnAnswer or
 * OnFailure.
 */
#include "framework/dialogs/VorlPanApplyComFirmDB.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Base64.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/trade/DealMgr.h"
#include "resources/dialogs/Forms.h"

namespace {

// The sizes of the requests' fields.
constexpr size_t kShortFieldBytes = 20;
constexpr size_t kLongFieldBytes = 31;

CString DescribeBank(const CString& bankNo, const CString& bankAccount)
{
    return Format("銀行帳號：%s-%s", bankNo, bankAccount);
}

} // namespace

CVorlPanApplyComFirmDB::CVorlPanApplyComFirmDB(CWnd* parent)
    : CWithdrawalDlg(MakeTFXWithdrawalForm(), parent), m_entryLabel(this, IDC_LABEL),
      m_entry(this, IDC_WITHDRAWAL_ENTRY)
{
    m_entry.SetPassword();
}

void CVorlPanApplyComFirmDB::SetApplyParams(const CString& bankNo, const CString& bankAccount, const CString& currency,
                                            double amount, bool showEdit)
{
    m_application = {.bankNo = LeftBig5(bankNo, kShortFieldBytes),
                     .bankAccount = LeftBig5(bankAccount, kLongFieldBytes),
                     .amount = amount,
                     .currency = LeftBig5(currency, kCurrencyBytes),
                     .channel = kRequestChannel};
    m_showEdit = showEdit;
    // The bank and currency are described from the stored fields, after they were cut, so the user
    // confirms the texts that will be sent.
    SetMode(Mode::Apply, {DescribeBank(m_application.bankNo, m_application.bankAccount),
                          DescribeAmount(m_application.currency, amount)});
}

void CVorlPanApplyComFirmDB::SetCancelParams(const KXP_TFX_WITHDRAW_CANCEL_INFO& application, bool showEdit)
{
    m_cancellation = {.bankNo = LeftBig5(application.bankNo, kShortFieldBytes),
                      .bankAccount = LeftBig5(application.bankAccount, kShortFieldBytes),
                      .date = application.date,
                      .applicationId = LeftBig5(application.applicationId, kLongFieldBytes),
                      .channel = kRequestChannel,
                      .webId = LeftBig5(application.webId, kLongFieldBytes),
                      .currency = LeftBig5(application.currency, kCurrencyBytes),
                      .amount = application.amount};
    m_showEdit = showEdit;
    SetMode(Mode::Cancel, {DescribeBank(m_cancellation.bankNo, m_cancellation.bankAccount),
                           DescribeAmount(m_cancellation.currency, static_cast<double>(application.amount))});
}

void CVorlPanApplyComFirmDB::OnInitDialog()
{
    CWithdrawalDlg::OnInitDialog();
    m_entryLabel.ShowWindow(m_showEdit);
    m_entry.ShowWindow(m_showEdit);
    // When no password is asked for, the box stays empty and MakeRequest encodes an empty text.
    m_entry.EnableWindow(m_showEdit);
    if (m_showEdit)
        m_entry.SetFocus();
}

std::shared_ptr<ITSRequest> CVorlPanApplyComFirmDB::MakeRequest(const std::shared_ptr<ITSObject>& object,
                                                                const KXP_ACCOUNT_INFO&)
{
    // The entry has to be read before the box is cleared. Clearing it keeps the password from
    // staying in the dialog while the request runs or after it fails.
    const CString entry = LeftBig5(CQvcUtil::Base64Enc(m_entry.GetWindowText()), kSecretBytes);
    m_entry.SetWindowText({});
    m_entry.EnableWindow(false);

    if (GetMode() == Mode::Cancel) {
        // The entry goes into a copy, so the stored fields never hold it.
        KXP_TFX_WITHDRAW_CANCEL_INFO info = m_cancellation;
        info.entry = entry;
        return KXPRequest_TFXWithdrawCancel(object, info);
    }
    KXP_TFX_WITHDRAW_INFO info = m_application;
    info.entry = entry;
    // An application without a currency yields no request, so nothing is sent.
    return info.currency.empty() ? nullptr : KXPRequest_TFXWithdraw(object, info);
}

void CVorlPanApplyComFirmDB::OnAnswer(const KXP_WITHDRAW_RESULT& answer, const ITSResult&)
{
    // Any status but accepted is a failure, and an empty message is replaced by the standard text
    // in Fail.
    if (answer.status == KXP_WITHDRAW_RESULT::kAccepted)
        EndDialog(DialogResult::Ok);
    else
        Fail(answer.message);
}

void CVorlPanApplyComFirmDB::OnFailure(const CString& message)
{
    SetMsginfo(message);
    // A failed application stays open with its message, but the base class has disabled OK, so
    // sending again takes a new dialog.
    if (GetMode() == Mode::Apply)
        return;
    // The label goes with the dialog, and the user must not be left to think that the money stays.
    ShowViewMessage(this, message, MessageIcon::Error);
    EndDialog(DialogResult::Cancel);
}
