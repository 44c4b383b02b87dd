// The corporate actions of a Hong Kong stock, as the page that the trade server writes for one account.
#pragma once

#include "framework/dialogs/QueryDialog.h"
#include "platform/ui/HtmlMessageWnd.h"

class CCAInfoHtmlDlg : public CQueryDialog
{
public:
    explicit CCAInfoHtmlDlg(CWnd* parent);

    // Before DoModal. The value is the stock's trade id.
    void SetArgs(CString value, const CString& accountId, const CString& secondId);

private:
    void OnInitDialog() override;
    void OnCancel() override { EndDialog(DialogResult::Close); }
    void OnQueryResult(const ITSResult& result) override;

    CHtmlMessageWnd m_wndPage;
    CString m_strQueryValue;
    CString m_strAccountId;
    CString m_strSecondId;
};
