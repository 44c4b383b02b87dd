#include "framework/pages/CAInfoHtmlDlg.h"

#include "framework/pages/PageReplies.h"
#include "framework/query/QueryMessages.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/PageForms.h"

namespace {

// The page may take as long as a view's query, and a late one is given up without a word.
constexpr RequestCycleTraits kCAInfoCycle{.timeoutMilliseconds = kQueryTimeoutMilliseconds,
                                          .silentTimeout = true,
                                          .wording = ServerErrorWording::MessageThenCode};

} // namespace

CCAInfoHtmlDlg::CCAInfoHtmlDlg(CWnd* parent)
    : CQueryDialog(kCAInfoForm, parent, kCAInfoCycle), m_wndPage(this, IDC_PAGE)
{}

void CCAInfoHtmlDlg::SetArgs(CString value, const CString& accountId, const CString& secondId)
{
    m_strQueryValue = std::move(value);
    m_strAccountId = accountId;
    m_strSecondId = secondId;
}

void CCAInfoHtmlDlg::OnInitDialog()
{
    StartQuery(KXPRequest_MIXHKQueryData(DealMgr()->GetTSObject(), "eOTSCAInfo", {m_strQueryValue}), m_strAccountId,
               m_strSecondId);
}

void CCAInfoHtmlDlg::OnQueryResult(const ITSResult& result)
{
    const CString& reply = result.GetReplyText();
    const CString html = IsBareEnvelope(reply, kShortEnvelopeBytes) ? "" : CutRowContent(reply).value_or("");
    // The server escapes only the angle brackets; any other entity is the page's own.
    m_wndPage.SetHtmlText(ReplaceAll(ReplaceAll(html, "&lt;", "<"), "&gt;", ">"));
}
