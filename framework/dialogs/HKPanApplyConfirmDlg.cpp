#include "framework/dialogs/HKPanApplyConfirmDlg.h"

#include "platform/base/Big5.h"
#include "platform/base/Figure.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/trade/SecretDigest.h"
#include "resources/dialogs/Forms.h"

namespace {

// Any code but none or 0 refuses, and so does one that is no figure at all: only a plain 0 says that all went well.
bool IsAcceptingCode(const CString& code)
{
    const FigureText figure = ReadFigure(code);
    return figure.kind == FigureText::Kind::NoValue || (figure.HasValue() && figure.value == 0);
}

} // namespace

CHKPanApplyConfirmDlg::CHKPanApplyConfirmDlg(CWnd* parent) : CWithdrawalDlg(MakeHKWithdrawalForm(), parent) {}

void CHKPanApplyConfirmDlg::SetApplyParams(const CString& currency, double amount)
{
    m_currency = LeftBig5(currency, kCurrencyBytes);
    m_amount = amount;
    SetMode(Mode::Apply, {DescribeAmount(m_currency, amount)});
}

void CHKPanApplyConfirmDlg::SetCancelParams(const CString& currency)
{
    m_currency = LeftBig5(currency, kCurrencyBytes);
    SetMode(Mode::Cancel, {Format("%s：%s", LoadStringById(IDS_COL_WITHDRAWAL_CURRENCY), m_currency)});
}

std::shared_ptr<ITSRequest> CHKPanApplyConfirmDlg::MakeRequest(const std::shared_ptr<ITSObject>& object,
                                                               const KXP_ACCOUNT_INFO& account)
{
    const CString token = LeftBig5(EncryptParam(account.token), kSecretBytes);
    if (GetMode() == Mode::Cancel)
        return KXPRequest_HKWithdrawCancel(object, {.currency = m_currency, .protectedToken = token});
    return KXPRequest_HKWithdraw(object, {.currency = m_currency, .amount = m_amount, .protectedToken = token});
}

void CHKPanApplyConfirmDlg::OnAnswer(const KXP_WITHDRAW_RESULT& answer, const ITSResult& result)
{
    if (answer.status != KXP_WITHDRAW_RESULT::kAccepted || !IsAcceptingCode(answer.code)) {
        const bool explained = !answer.code.empty() || !answer.message.empty();
        return Fail(explained ? Format("%s:%s", answer.code, answer.message) : CString());
    }
    m_result = AcceptedResult{result.GetResultIds(), result.GetCacheText()};
    m_message = answer.message;
    EndDialog(DialogResult::Ok);
}

void CHKPanApplyConfirmDlg::OnFailure(const CString& message)
{
    m_message = message;
    EndDialog(DialogResult::Ok);
}
