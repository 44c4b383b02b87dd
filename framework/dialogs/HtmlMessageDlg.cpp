#include "framework/dialogs/HtmlMessageDlg.h"

#include "resources/common/Forms.h"

namespace {

const Form kForm{IDD_HTML_MESSAGE, Title{"訊息公告"}, Area{IDC_HTML, 80, 20}, OkOnly{}};

} // namespace

CHtmlMessageDlg::CHtmlMessageDlg(CWnd* parent, Mode mode, CString content)
    : CDialog(kForm, parent), m_htmlWnd(this, IDC_HTML), m_nMode(mode), m_strContent(std::move(content))
{}

void CHtmlMessageDlg::OnInitDialog()
{
    if (m_nMode == Mode::HtmlText)
        m_htmlWnd.SetHtmlText(m_strContent);
    else if (!m_htmlWnd.SetHtmlUrl(m_strContent))
        m_htmlWnd.SetHtmlText(LoadStringById(IDS_NO_DATA));
}
