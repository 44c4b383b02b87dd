// The requests that a window has sent and not yet finished with.
#pragma once

#include "platform/proxy/TSRequest.h"

#include <map>

class CPendingRequests
{
public:
    // Replaces a request with the same ids.
    void Add(std::shared_ptr<ITSRequest> request);
    void Remove(RequestIds ids) { m_requests.erase(ids); }
    std::shared_ptr<ITSRequest> Find(RequestIds ids) const;
    bool IsEmpty() const { return m_requests.empty(); }

    // Forgets the requests without telling the server; their answers then find nothing pending.
    void Clear() { m_requests.clear(); }
    void CancelAll();

private:
    std::map<RequestIds, std::shared_ptr<ITSRequest>> m_requests;
};
