// What the two withdrawal confirmations share: the question, and the signed request that OK sends.
#pragma once

#include "framework/query/BlockingRequest.h"
#include "platform/proxy/Withdrawals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

// DoModal gives DialogResult::Close when the user declines, and also when the server gives no result.
class CWithdrawalDlg : public CDialog
{
public:
    void SetRequestData(std::shared_ptr<ITSObject> object, KXP_ACCOUNT_INFO account, CString serviceId,
                        CString signingText, MarketKind accountType);

protected:
    enum class Mode
    {
        Apply,
        Cancel
    };

    static constexpr size_t kCurrencyBytes = 6;
    static constexpr size_t kSecretBytes = 255;

    CWithdrawalDlg(Form form, CWnd* parent);

    // The terms are shown under the question, one to a line.
    void SetMode(Mode mode, const std::vector<CString>& terms);
    Mode GetMode() const { return m_mode; }
    static CString DescribeAmount(const CString& currency, double amount);
    // With the standard text in place of an empty message.
    void Fail(const CString& message);

    void OnInitDialog() override;
    // Null when there is nothing that could be sent.
    virtual std::shared_ptr<ITSRequest> MakeRequest(const std::shared_ptr<ITSObject>& object,
                                                    const KXP_ACCOUNT_INFO& account) = 0;
    virtual void OnAnswer(const KXP_WITHDRAW_RESULT& answer, const ITSResult& result) = 0;
    virtual void OnFailure(const CString& message) = 0;

    CStatic m_messageLabel;

private:
    void OnOK() override;
    void OnCancel() override { EndDialog(DialogResult::Close); }

    CStatic m_termsLabel;
    CButton m_okButton;
    Mode m_mode = Mode::Apply;
    std::shared_ptr<ITSObject> m_object;
    KXP_ACCOUNT_INFO m_account;
    RequestSigning m_signing;
};
