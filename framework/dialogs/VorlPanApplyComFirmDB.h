// Confirms and sends a futures account's withdrawal application, or the cancellation of one.
#pragma once

#include "framework/dialogs/WithdrawalDlg.h"

// DoModal gives DialogResult::Ok only when the server has accepted. The dialog shows a failure itself.
class CVorlPanApplyComFirmDB : public CWithdrawalDlg
{
public:
    explicit CVorlPanApplyComFirmDB(CWnd* parent);

    // Each also sets the mode. With `showEdit` the user is asked for the withdrawal password.
    void SetApplyParams(const CString& bankNo, const CString& bankAccount, const CString& currency, double amount,
                        bool showEdit);
    // The dialog fills in the channel and the entry.
    void SetCancelParams(const KXP_TFX_WITHDRAW_CANCEL_INFO& application, bool showEdit);

    void SetMsginfo(const CString& text) { m_messageLabel.SetWindowText(text); }

private:
    void OnInitDialog() override;
    std::shared_ptr<ITSRequest> MakeRequest(const std::shared_ptr<ITSObject>& object,
                                            const KXP_ACCOUNT_INFO& account) override;
    void OnAnswer(const KXP_WITHDRAW_RESULT& answer, const ITSResult& result) override;
    void OnFailure(const CString& message) override;

    CStatic m_entryLabel;
    CEdit m_entry;
    bool m_showEdit = false;
    KXP_TFX_WITHDRAW_INFO m_application;
    KXP_TFX_WITHDRAW_CANCEL_INFO m_cancellation;
};
