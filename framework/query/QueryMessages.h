// The messages and timers of the request cycle, and the text of a failed result.
#pragma once

#include "platform/proxy/RequestNotify.h"

class ITSResult;

// The trade server has finished a request.
inline constexpr Message<RequestContext> WM_REQUEST_COMPLETE{0x539};
// From a window to itself: handle that request's result.
inline constexpr Message<RequestIds> WM_RESULT_READY{0x590};
// From a view to itself: send the next request of a chain. It carries whether the user started the chain, and the
// number of the query that it follows.
inline constexpr Message<bool, unsigned> WM_CONTINUE_RESULT{0x6BD};
// From a view to itself: ask again, after a dropped line, what was asked before it.
inline constexpr Message<> WM_ASK_AGAIN{0x6BE};

inline constexpr UINT kQueryTimeoutTimer = 1;
inline constexpr int kQueryTimeoutMilliseconds = 120'000;
inline constexpr UINT kHousekeepingTimer = 2;
inline constexpr int kHousekeepingMilliseconds = 200;

// The service's own text for the result's code, or else the code and message that the server sent.
CString DescribeResultError(const ITSResult& result);
