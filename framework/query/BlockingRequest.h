// A request that a dialog sends and waits for: the request cycle without a window, a time-out or a stale answer.
#pragma once

#include "framework/query/RequestCycle.h"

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
