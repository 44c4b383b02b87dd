/*
 * Carries one question from its making to its answer. The factory functions make a request unsent,
 * accounts are added while it is so, and Send hands it to the server object, which answers through
 * Complete or CompleteWithoutResult. Those two and Cancel act only on a pending request and end in
 * Finish, so the first of them settles it. KXPGet_Typed bypasses Send and asks the server
 * directly.
 */
#include "platform/proxy/TSRequest.h"

#include "platform/proxy/RequestNotify.h"
#include "platform/proxy/TSObject.h"

#include <utility>

namespace {

RequestIds NextRequestIds(RequestKind kind)
{
    // One count runs through all kinds: a Typed request made first gets {3, 1}, a Generic one
    // after it {1, 2}.
    static int serial = 0;
    return {static_cast<int>(kind) + 1, ++serial};
}

std::shared_ptr<ITSRequest> MakeRequest(const std::shared_ptr<ITSObject>& object, RequestKind kind, CString service,
                                        ITSParam params, std::any info)
{
    if (!object || service.empty())
        return nullptr;
    return std::make_shared<ITSRequest>(object, kind, std::move(service), std::move(params), std::move(info));
}

} // namespace

ITSRequest::ITSRequest(std::weak_ptr<ITSObject> object, RequestKind kind, CString service, ITSParam params,
                       std::any info)
    : m_object(std::move(object)), m_ids(NextRequestIds(kind)), m_kind(kind), m_service(std::move(service)),
      m_params(std::move(params)), m_info(std::move(info))
{}

bool ITSRequest::AddAccountInfo(const KXP_ACCOUNT_INFO& account)
{
    if (account.accountId.empty() || m_state != State::Unsent)
        return false;
    m_accounts.push_back(account);
    return true;
}

bool ITSRequest::SendAsync(const RequestNotify& notify)
{
    // Captures this and not a shared pointer, since the request stores the function itself and
    // would hold itself alive while pending.
    return Send([this, notify] {
        if (m_state != State::Cancelled)
            PostMessage(notify.window, notify.message, notify.context);
    });
}

bool ITSRequest::Send(std::function<void()> finished)
{
    const std::shared_ptr<ITSObject> object = m_object.lock();
    if (!object || m_state != State::Unsent)
        return false;
    // Set before Submit, because Complete ignores an answer to a request that is not pending, even
    // one given inside that call.
    m_state = State::Pending;
    m_finished = std::move(finished);
    if (object->Submit(shared_from_this()))
        return true;
    // A refusal uses the request up: another Send returns false.
    m_state = State::Finished;
    m_finished = nullptr;
    return false;
}

void ITSRequest::Cancel()
{
    if (!IsPending())
        return;
    // The server may hold the last reference.
    const std::shared_ptr<ITSRequest> self = shared_from_this();
    // The callback runs before the server is told, and an answer arriving from here on is ignored.
    Finish(State::Cancelled);
    if (const std::shared_ptr<ITSObject> object = m_object.lock())
        object->Cancel(*this);
}

void ITSRequest::Complete(TSReply reply)
{
    if (!IsPending())
        return;
    // Stored before Finish, so that the callback already finds it through GetResult.
    m_result = std::make_shared<ITSResult>(m_ids, std::move(reply));
    Finish(State::Finished);
}

void ITSRequest::CompleteWithoutResult()
{
    if (IsPending())
        Finish(State::Finished);
}

void ITSRequest::Finish(State state)
{
    m_state = state;
    // Taken out of the member before the call, so that it cannot run twice.
    if (const std::function<void()> finished = std::exchange(m_finished, nullptr))
        finished();
}

std::shared_ptr<ITSRequest> KXPRequest_MIXQueryData(const std::shared_ptr<ITSObject>& object, CString service,
                                                    ITSParam params)
{
    return MakeRequest(object, RequestKind::Generic, std::move(service), std::move(params), {});
}

std::shared_ptr<ITSRequest> KXPRequest_MIXHKQueryData(const std::shared_ptr<ITSObject>& object, CString service,
                                                      ITSParam params)
{
    return MakeRequest(object, RequestKind::GenericHK, std::move(service), std::move(params), {});
}

std::shared_ptr<ITSRequest> KXPRequest_Typed(const std::shared_ptr<ITSObject>& object, CString service, std::any info)
{
    return MakeRequest(object, RequestKind::Typed, std::move(service), {}, std::move(info));
}

std::shared_ptr<ITSResult> KXPGet_Typed(const std::shared_ptr<ITSObject>& object, const KXP_ACCOUNT_INFO& account,
                                        CString service, std::any info)
{
    const std::shared_ptr<ITSRequest> request = KXPRequest_Typed(object, std::move(service), std::move(info));
    if (!request || !request->AddAccountInfo(account))
        return nullptr;
    // The check on the request covers a null object too, as none is made for one.
    std::optional<TSReply> reply = object->LookUp(*request);
    if (!reply || reply->code != kResultOk)
        return nullptr;
    return std::make_shared<ITSResult>(request->GetRequestIds(), std::move(*reply));
}
