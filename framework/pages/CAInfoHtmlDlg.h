// The corporate actions of a Hong Kong stock, as the page that the trade server writes for one account.
#pragma once

#include "platform/proxy/RequestNotify.h"
#include "platform/proxy/TSRequest.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/HtmlMessageWnd.h"

class CCAInfoHtmlDlg : public CDialog
{
public:
    explicit CCAInfoHtmlDlg(CWnd* parent);

    // Before DoModal. The value is the stock's trade id.
    void SetArgs(CString value, const CString& accountId, const CString& secondId);

private:
    void OnInitDialog() override;
    void OnCancel() override { EndDialog(DialogResult::Close); }

    bool SendQuery();
    void CancelRequest();
    void OnRequestDone();
    void ShowResult(const ITSResult& result);

    CHtmlMessageWnd m_wndPage;
    std::shared_ptr<ITSRequest> m_pRequest; // null while none is pending
    CString m_strQueryValue;
    CString m_strAccountId;
    CString m_strSecondId;
};
