#include "framework/pages/CAInfoHtmlDlg.h"

#include "framework/pages/PageReplies.h"
#include "framework/query/QueryMessages.h"
#include "framework/view/ViewMessage.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/PageForms.h"

#include <utility>

CCAInfoHtmlDlg::CCAInfoHtmlDlg(CWnd* parent) : CDialog(kCAInfoForm, parent), m_wndPage(this, IDC_PAGE)
{
    OnMessage(WM_REQUEST_COMPLETE, [this](const RequestContext&) { OnRequestDone(); });
}

void CCAInfoHtmlDlg::SetArgs(CString value, const CString& accountId, const CString& secondId)
{
    m_strQueryValue = std::move(value);
    m_strAccountId = accountId;
    m_strSecondId = secondId;
}

void CCAInfoHtmlDlg::OnInitDialog()
{
    if (SendQuery())
        SetTimer(kQueryTimeoutTimer, kQueryTimeoutMilliseconds, [this] { CancelRequest(); });
}

bool CCAInfoHtmlDlg::SendQuery()
{
    const std::shared_ptr<ITSObject> server = DealMgr()->GetTSObject();
    const std::shared_ptr<ITSRequest> request = KXPRequest_MIXHKQueryData(server, "eOTSCAInfo", {m_strQueryValue});
    const auto account = DealMgr()->BuildRequestAccInfo(server, m_strAccountId, m_strSecondId);
    if (!request || !account || !request->AddAccountInfo(*account) ||
        !request->SendAsync({GetSafeHwnd(), WM_REQUEST_COMPLETE, {GetSafeHwnd(), request->GetRequestIds()}}))
        return false;
    m_pRequest = request;
    return true;
}

void CCAInfoHtmlDlg::CancelRequest()
{
    KillTimer(kQueryTimeoutTimer);
    if (const std::shared_ptr<ITSRequest> request = std::exchange(m_pRequest, nullptr))
        request->Cancel();
}

void CCAInfoHtmlDlg::OnRequestDone()
{
    if (!m_pRequest)
        return;
    KillTimer(kQueryTimeoutTimer);
    const std::shared_ptr<ITSResult> result = std::exchange(m_pRequest, nullptr)->GetResult();
    if (!result)
        ShowViewMessageId(this, IDS_MSG_NO_RESULT, MessageIcon::Error);
    else if (result->GetResultCode() != kResultOk)
        ShowViewMessage(this, DescribeResultError(*result), MessageIcon::Error);
    else
        ShowResult(*result);
}

void CCAInfoHtmlDlg::ShowResult(const ITSResult& result)
{
    const CString& reply = result.GetReplyText();
    const CString html = IsBareEnvelope(reply, kShortEnvelopeBytes) ? "" : CutRowContent(reply).value_or("");
    // The server escapes only the angle brackets; any other entity is the page's own.
    m_wndPage.SetHtmlText(ReplaceAll(ReplaceAll(html, "&lt;", "<"), "&gt;", ">"));
}
