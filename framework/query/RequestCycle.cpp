/*
 * Runs a holder's requests by window messages and a timer. Send files a request as pending once it
 * has gone out; its completion stops the time-out and posts a second message, whose handler looks
 * the request up again and passes the answer to onAnswer. The pending list decides which answers
 * are dropped, while the number tells whether another query has begun or the last was ended. The
 * window's handlers capture this object, so it must still exist whenever they run.
 */
#include "framework/query/RequestCycle.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/proxy/TSRequest.h"
#include "platform/proxy/TSResult.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Wnd.h"
#include "resources/common/Strings.h"

#include <algorithm>
#include <utility>

RequestOutcome ClassifyResult(const ITSResult* result)
{
    if (!result)
        return RequestOutcome::NoResult;
    return result->GetResultCode() == kResultOk ? RequestOutcome::Answered : RequestOutcome::ErrorCode;
}

CRequestCycle::CRequestCycle(CWnd& owner, const RequestCycleTraits& traits, RequestCycleHandlers handlers)
    : m_owner(owner), m_traits(traits), m_handlers(std::move(handlers))
{
    owner.OnMessage(WM_REQUEST_COMPLETE, [this](const RequestContext& context) { OnComplete(context); });
    owner.OnMessage(WM_RESULT_READY, [this](RequestIds ids) { OnResultReady(ids); });
}

void CRequestCycle::Begin()
{
    m_pending.Clear();
    ++m_number;
}

bool CRequestCycle::Send(const std::shared_ptr<ITSRequest>& request, const std::vector<KXP_ACCOUNT_INFO>& accounts)
{
    const auto add = [&](const KXP_ACCOUNT_INFO& account) { return request->AddAccountInfo(account); };
    // The order of the tests matters: add uses the request, so null is ruled out first, and one
    // refused account ends the chain before anything is sent.
    return request && !accounts.empty() && std::ranges::all_of(accounts, add) && Send(request);
}

bool CRequestCycle::Send(const std::shared_ptr<ITSRequest>& request)
{
    const HWND window = m_owner.GetSafeHwnd();
    // The context carries the window and the request's ids, which OnComplete compares before it
    // accepts the completion. A request that could not be sent is never filed, so IsBusy does not
    // count it.
    if (!request || !request->SendAsync({window, WM_REQUEST_COMPLETE, {window, request->GetRequestIds()}}))
        return false;
    m_pending.Add(request);
    return true;
}

void CRequestCycle::StartTimeout()
{
    m_owner.SetTimer(kQueryTimeoutTimer, m_traits.timeoutMilliseconds, [this] { OnTimeout(); });
}

void CRequestCycle::StopTimeout()
{
    m_owner.KillTimer(kQueryTimeoutTimer);
}

void CRequestCycle::Cancel()
{
    StopTimeout();
    m_pending.CancelAll();
    // A follow-up that holds the old number now fails IsCurrent, even though no new query has
    // begun.
    ++m_number;
}

CString CRequestCycle::DescribeFailure(const ITSResult* result) const
{
    switch (ClassifyResult(result)) {
    case RequestOutcome::Answered:
        return {};
    case RequestOutcome::ErrorCode:
        break;
    default:
        // A null result ends here, so the code below the switch may use the result freely.
        return LoadStringById(IDS_MSG_NO_RESULT);
    }
    if (m_traits.wording == ServerErrorWording::Labelled)
        return DescribeResultError(*result);
    // The trade service's own text comes before both unlabelled wordings; the order of code and
    // message matters only when it has none.
    if (std::optional<CString> text = CDealMgr::XferErrorCode(result->GetResultCode()))
        return *text;
    if (m_traits.wording == ServerErrorWording::MessageThenCode)
        return Format("%s %s", result->GetCodeMsg(), result->GetCodeText());
    return Format("%s %s", result->GetCodeText(), result->GetCodeMsg());
}

std::optional<CString> CRequestCycle::ReadReply(const RequestAnswer& answer, const std::function<void()>& read) const
{
    // The reading must exist before read runs, since it is asked afterwards whether a flaw was
    // met.
    const CReplyReading reading(&m_owner);
    read();
    if (reading.IsSound())
        return std::nullopt;
    return Format("Service:%s Unreadable:%s", answer.request ? answer.request->GetService() : CString(),
                  reading.GetFlaw());
}

// Another window's completion, or one of a request that is no longer pending, changes nothing: the time-out goes on.
void CRequestCycle::OnComplete(const RequestContext& context)
{
    if (context.view != m_owner.GetSafeHwnd() || !m_pending.Find(context.ids))
        return;
    StopTimeout();
    PostMessage(m_owner.GetSafeHwnd(), WM_RESULT_READY, context.ids);
}

// The query may have been stopped, and even another begun, since the message was posted.
void CRequestCycle::OnResultReady(RequestIds ids)
{
    const std::shared_ptr<ITSRequest> request = m_pending.Find(ids);
    if (!request) {
        if (m_handlers.onDropped)
            m_handlers.onDropped(ids);
        return;
    }
    const std::shared_ptr<ITSResult> result = request->GetResult();
    const RequestOutcome outcome = ClassifyResult(result.get());
    m_handlers.onAnswer({ids, request, result, outcome, DescribeFailure(result.get())});
}

// The message box is modal: an answer that comes under it is still handled, and a query that the holder began under
// it is not this time-out's to stop.
void CRequestCycle::OnTimeout()
{
    // Stopped before the box opens, so that the same time-out cannot come again under it.
    StopTimeout();
    const unsigned number = m_number;
    if (!m_traits.silentTimeout)
        ShowViewMessageId(&m_owner, IDS_MSG_QUERY_TIMEOUT);
    // If the number was 5 and a query begun under the box made it 6, onTimeout is not called and
    // the new query runs on.
    if (number == m_number && m_handlers.onTimeout)
        m_handlers.onTimeout();
}
