// Runs queries on behalf of windows, outside their own cycle of request and result.
#pragma once

#include "platform/proxy/TSRequest.h"
#include "platform/ui/Message.h"

#include <map>

enum class GenApiStatus
{
    Answered = 6,
    Ended = 100 // refused, failed or cut off
};

struct GenApiAnswer
{
    int requestId = 0;
    CString service = {};
    CString text = {};
};

inline constexpr Message<GenApiStatus, GenApiAnswer> WM_GEN_API_RESULT{0x536};

class CTradeCenter
{
public:
    // Sends a generic query for the account or, without one, for the group's accounts on that market, and returns its
    // id. Unless it is cancelled, one WM_GEN_API_RESULT is posted to the window.
    int QueryGenAPI(HWND window, const CString& service, ITSParam params, MarketKind market, const CString& group,
                    const CString& accountId);
    void CancelRequest(int requestId);

private:
    void Finish(HWND window, GenApiAnswer answer);

    std::map<int, std::shared_ptr<ITSRequest>> m_requests;
    int m_lastRequestId = 0;
};

// Never null.
CTradeCenter* TradeCenter();
