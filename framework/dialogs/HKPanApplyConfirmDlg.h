// Confirms and sends a Hong Kong account's withdrawal application, or the cancellation of one.
#pragma once

#include "framework/dialogs/WithdrawalDlg.h"

// DoModal gives DialogResult::Ok for a failure too: the opener shows GetMessage, and GetResult tells the two apart.
class CHKPanApplyConfirmDlg : public CWithdrawalDlg
{
public:
    // For KXPCreateResult.
    struct AcceptedResult
    {
        RequestIds ids;
        CString cacheText;
    };

    explicit CHKPanApplyConfirmDlg(CWnd* parent);

    // Each also sets the mode.
    void SetApplyParams(const CString& currency, double amount);
    void SetCancelParams(const CString& currency);

    // Nothing unless the server has accepted.
    const std::optional<AcceptedResult>& GetResult() const { return m_result; }
    const CString& GetMessage() const { return m_message; }

private:
    std::shared_ptr<ITSRequest> MakeRequest(const std::shared_ptr<ITSObject>& object,
                                            const KXP_ACCOUNT_INFO& account) override;
    void OnAnswer(const KXP_WITHDRAW_RESULT& answer, const ITSResult& result) override;
    void OnFailure(const CString& message) override;

    CString m_currency;
    double m_amount = 0;
    std::optional<AcceptedResult> m_result;
    CString m_message;
};
