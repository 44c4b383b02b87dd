#include "framework/dialogs/WithdrawalDlg.h"

#include "framework/Library.h"
#include "framework/query/BlockingRequest.h"
#include "framework/query/QueryMessages.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/report/NumberText.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "resources/common/Strings.h"
#include "resources/dialogs/Forms.h"
#include "resources/dialogs/Strings.h"

namespace {

// Empty when neither the service nor the server says anything.
CString DescribeRefusal(const ITSResult& result)
{
    if (result.GetCodeText().empty() && result.GetCodeMsg().empty())
        return CDealMgr::XferErrorCode(result.GetResultCode()).value_or(CString());
    return DescribeResultError(result);
}

} // namespace

CWithdrawalDlg::CWithdrawalDlg(Form form, CWnd* parent)
    : CDialog(std::move(form), parent), m_messageLabel(this, IDC_MESSAGE), m_termsLabel(this, IDC_WITHDRAWAL_TERMS),
      m_okButton(this, IDC_OK)
{
    m_messageLabel.SetFont({.bold = true});
}

void CWithdrawalDlg::SetRequestData(std::shared_ptr<ITSObject> object, KXP_ACCOUNT_INFO account, CString serviceId,
                                    CString signingText, MarketKind accountType)
{
    m_object = std::move(object);
    m_account = std::move(account);
    m_signing = {std::move(serviceId), std::move(signingText), accountType};
}

void CWithdrawalDlg::SetMode(Mode mode, const std::vector<CString>& terms)
{
    m_mode = mode;
    m_termsLabel.SetWindowText(Join(terms, "\n"));
}

// With every decimal that is sent.
CString CWithdrawalDlg::DescribeAmount(const CString& currency, double amount)
{
    return Format("%s：%s %s", LoadStringById(IDS_COL_WITHDRAWAL_AMOUNT), currency,
                  COrderUtil::ConvertNumber(FormatCellNumber(amount)));
}

void CWithdrawalDlg::OnInitDialog()
{
    m_messageLabel.SetWindowText(
        LoadStringById(m_mode == Mode::Apply ? IDS_MSG_CONFIRM_WITHDRAWAL : IDS_MSG_CONFIRM_CANCEL_WITHDRAWAL));
}

void CWithdrawalDlg::OnOK()
{
    // It is never enabled again: one confirmation sends at most one request.
    if (!m_okButton.IsWindowEnabled())
        return;
    m_okButton.EnableWindow(false);

    // Money leaves the account on this request: the log keeps what was asked, whatever the answer.
    GetLogMgr()->WriteLog("CWithdrawalDlg", m_mode == Mode::Apply ? "Apply" : "Cancel",
                          Format("[%s] %s", m_account.accountId, ReplaceAll(m_termsLabel.GetWindowText(), "\n", " ")));
    const BlockingReply reply = RunBlockingRequest(MakeRequest(m_object, m_account), m_account, m_signing);
    if (reply.outcome == RequestOutcome::NoResult)
        return EndDialog(DialogResult::Close);
    if (reply.outcome == RequestOutcome::ErrorCode)
        return Fail(DescribeRefusal(*reply.result));
    if (!reply.result)
        return Fail({});
    // A damaged answer says nothing of whether the request went through: the user is told so, not that it failed.
    if (const auto answer = ReadBlockingReply(reply, KXPResult_Withdraw))
        return OnAnswer(*answer, *reply.result);
    Fail(LoadStringById(IDS_MSG_UNREADABLE_REPLY));
}

void CWithdrawalDlg::Fail(const CString& message)
{
    const UINT standard = m_mode == Mode::Apply ? IDS_MSG_WITHDRAWAL_FAILED : IDS_MSG_CANCEL_WITHDRAWAL_FAILED;
    OnFailure(message.empty() ? LoadStringById(standard) : message);
}
