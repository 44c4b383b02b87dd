// A request that a dialog sends and waits for: the request cycle without a window, a time-out or a stale answer.
#pragma once

#include "framework/query/RequestCycle.h"
#include "platform/base/ReplyReading.h"

// Who signs a request.
struct RequestSigning
{
    CString serviceId = {};
    CString identity = {};
    MarketKind accountKind = MarketKind::Stock;
};

struct BlockingReply
{
    RequestOutcome outcome;
    std::shared_ptr<ITSResult> result = {}; // for ErrorCode and Answered
};

// The request may be null. User input is held back meanwhile, but messages and timers run.
BlockingReply RunBlockingRequest(const std::shared_ptr<ITSRequest>& request,
                                 const std::optional<KXP_ACCOUNT_INFO>& account,
                                 const std::optional<RequestSigning>& signing = std::nullopt);

void LogUnreadableBlockingReply(const ITSResult& result, const CString& flaw);

// Reads an answered reply of such a request whole, as a query's is read (ReplyReading.h): `read` takes what it needs
// into values of its own and acts on none of it. Nothing when the reply proves unreadable, which is then logged; the
// caller tells the user IDS_MSG_UNREADABLE_REPLY and acts on nothing.
template <class Read>
auto ReadBlockingReply(const BlockingReply& reply, Read read) -> decltype(read(*reply.result))
{
    const CReplyReading reading;
    auto values = read(*reply.result);
    if (reading.IsSound())
        return values;
    LogUnreadableBlockingReply(*reply.result, reading.GetFlaw());
    return {};
}
