// The margin-call trial of one account: its maintenance rate now, and what it would have to pay in to reach a
// trial rate.
#pragma once

#include "framework/dialogs/QueryDialog.h"
#include "platform/trade/TradeAccount.h"
#include "platform/ui/Controls.h"

class CStockMaintainRateDlg : public CQueryDialog
{
public:
    CStockMaintainRateDlg(CWnd* parent, TradeAccountRec account);

    // Thousands grouped in the whole part only; a text that is no number stays as it is.
    static CString FormatThousands(const CString& text);

protected:
    void OnInitDialog() override;
    void OnOK() override { OnTrial(); }
    void OnQueryResult(const ITSResult& result) override;
    void SetQueryState(bool querying) override;
    void OnQueryTimeout() override;

private:
    enum class Reply
    {
        CurrentRate,
        Trial
    };

    void Send(Reply reply);
    void OnTrial();
    void ClearTrial(bool withValue);

    TradeAccountRec m_account;
    Reply m_reply = Reply::CurrentRate;
    CButton m_trialButton;
    CStatic m_accountLabel;
    CEdit m_currentRate;
    CEdit m_trialValue;
    CEdit m_marginAmount;
    CEdit m_shortAmount;
};
