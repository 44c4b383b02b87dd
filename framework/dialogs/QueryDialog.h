// A dialog with one request in flight at a time: it sends it, waits for a limited time, and reports a failure.
#pragma once

#include "platform/proxy/TSRequest.h"
#include "platform/ui/Dialog.h"

class CQueryDialog : public CDialog
{
public:
    static constexpr int kTimeoutMilliseconds = 60'000;

protected:
    CQueryDialog(Form form, CWnd* parent, int timeoutMilliseconds = kTimeoutMilliseconds);

    // Sends the request for that account, in place of one that is pending. When it is null or cannot be sent, the
    // dialog is idle and says nothing.
    bool StartQuery(const std::shared_ptr<ITSRequest>& request, const CString& accountId, const CString& secondId);
    // Cancels the pending request, if there is one.
    void StopQuery();
    bool IsQuerying() const { return m_request != nullptr; }

    // The result's code is 0.
    virtual void OnQueryResult(const ITSResult& result) = 0;
    virtual void SetQueryState(bool /*querying*/) {}
    // Called before the request is cancelled.
    virtual void OnQueryTimeout() {}
    // For a result code that the trade service has no text for.
    virtual CString DescribeServerError(const ITSResult& result) const;

private:
    bool IsPending(RequestIds ids) const { return m_request && m_request->GetRequestIds() == ids; }
    void OnResultReady(RequestIds ids);

    int m_timeoutMilliseconds;
    std::shared_ptr<ITSRequest> m_request;
};
