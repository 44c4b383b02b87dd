// A notice that the trade server gave as an HTML text or as a web address.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/HtmlMessageWnd.h"

class CHtmlMessageDlg : public CDialog
{
public:
    enum class Mode
    {
        HtmlText = 0,
        Address = 1
    };

    CHtmlMessageDlg(CWnd* parent, Mode mode, CString content);

private:
    void OnInitDialog() override;
    void OnCancel() override { EndDialog(DialogResult::Close); }

    CHtmlMessageWnd m_htmlWnd;
    Mode m_nMode;
    CString m_strContent;
};
