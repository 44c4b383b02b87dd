#include "framework/dialogs/QueryDialog.h"

#include "framework/query/QueryMessages.h"
#include "framework/view/ViewMessage.h"
#include "platform/base/Format.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"

#include <utility>

CQueryDialog::CQueryDialog(Form form, CWnd* parent, int timeoutMilliseconds)
    : CDialog(std::move(form), parent), m_timeoutMilliseconds(timeoutMilliseconds)
{
    OnMessage(WM_REQUEST_COMPLETE, [this](const RequestContext& context) {
        if (context.view != GetSafeHwnd() || !IsPending(context.ids))
            return;
        KillTimer(kQueryTimeoutTimer);
        PostMessage(GetSafeHwnd(), WM_RESULT_READY, context.ids);
    });
    OnMessage(WM_RESULT_READY, [this](RequestIds ids) { OnResultReady(ids); });
}

bool CQueryDialog::StartQuery(const std::shared_ptr<ITSRequest>& request, const CString& accountId,
                              const CString& secondId)
{
    StopQuery();
    const HWND window = GetSafeHwnd();
    const auto account = DealMgr()->BuildRequestAccInfo(DealMgr()->GetTSObject(), accountId, secondId);
    if (!request || !account || !request->AddAccountInfo(*account) ||
        !request->SendAsync({window, WM_REQUEST_COMPLETE, {window, request->GetRequestIds()}}))
        return false;

    m_request = request;
    SetQueryState(true);
    SetTimer(kQueryTimeoutTimer, m_timeoutMilliseconds, [this] {
        KillTimer(kQueryTimeoutTimer);
        OnQueryTimeout();
        StopQuery();
    });
    return true;
}

void CQueryDialog::StopQuery()
{
    KillTimer(kQueryTimeoutTimer);
    if (const std::shared_ptr<ITSRequest> request = std::exchange(m_request, nullptr))
        request->Cancel();
    SetQueryState(false);
}

CString CQueryDialog::DescribeServerError(const ITSResult& result) const
{
    return Format("%s %s", result.GetCodeText(), result.GetCodeMsg());
}

void CQueryDialog::OnResultReady(RequestIds ids)
{
    // The query may have been stopped, and even another started, since this message was posted.
    if (!IsPending(ids))
        return;
    const std::shared_ptr<ITSResult> result = std::exchange(m_request, nullptr)->GetResult();
    SetQueryState(false);

    if (!result)
        ShowViewMessageId(this, IDS_MSG_NO_RESULT, MessageIcon::Error);
    else if (const int code = result->GetResultCode(); code != kResultOk)
        ShowViewMessage(this, CDealMgr::XferErrorCode(code).value_or(DescribeServerError(*result)), MessageIcon::Error);
    else
        OnQueryResult(*result);
}
