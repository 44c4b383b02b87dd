// The margin and short quotas of one stock for one account, both of which the user can change.
#pragma once

#include "framework/accounts/AccountCombo.h"
#include "framework/controls/Labels.h"
#include "framework/dialogs/QueryDialog.h"
#include "framework/dialogs/QuotaDetail.h"
#include "framework/lists/SummaryList.h"
#include "platform/base/Export.h"

class CQvtViewInterface;
class CTradeServiceInterface;
struct COrder;

class CQuotaDetailDlg : public CQueryDialog
{
public:
    explicit CQuotaDetailDlg(CWnd* parent);

    // What is typed is looked up by the host's view interface, or else by the trade service.
    void SetViewFace(CQvtViewInterface* face) { m_viewFace = face; }
    void SetTradeService(const CTradeServiceInterface* service) { m_service = service; }
    // With a symbol the dialog queries as it opens. Without a listed account it starts on the first.
    void SetOrderKeys(CString symbol, CString accountId);

private:
    // Kept together, so that one account's quota is never shown as another's.
    struct Answer
    {
        CString accountId;
        QuotaDetailRow quota;
    };

    void OnInitDialog() override;
    void OnQueryResult(const ITSResult& result) override;
    void SetQueryState(bool querying) override { m_queryButton.EnableWindow(!querying); }

    void FillAccounts();
    void OnQuery();
    std::optional<CString> LookUpTypedSymbol();
    void ShowAnswer();

    CAccountCombo m_accounts;
    CEdit m_symbolEdit;
    CButton m_queryButton;
    CFontLabel m_stockLabel;
    CColorLabel m_timeLabel;
    CSummaryList m_summary;

    CQvtViewInterface* m_viewFace = nullptr;
    const CTradeServiceInterface* m_service = nullptr;
    CString m_startSymbol;
    CString m_startAccountId;
    CString m_pendingAccountId;
    std::optional<Answer> m_answer;
};

// Runs the dialog, on the order's symbol and account when there is an order.
extern "C" QV_EXPORT void qvTradeViewQuotaDetail(CWnd* parent, COrder* order, CTradeServiceInterface* service);
