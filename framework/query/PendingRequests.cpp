#include "framework/query/PendingRequests.h"

#include <utility>

void CPendingRequests::Add(std::shared_ptr<ITSRequest> request)
{
    const RequestIds ids = request->GetRequestIds();
    m_requests[ids] = std::move(request);
}

std::shared_ptr<ITSRequest> CPendingRequests::Find(RequestIds ids) const
{
    const auto found = m_requests.find(ids);
    return found == m_requests.end() ? nullptr : found->second;
}

void CPendingRequests::CancelAll()
{
    for (const auto& [ids, request] : std::exchange(m_requests, {}))
        request->Cancel();
}
