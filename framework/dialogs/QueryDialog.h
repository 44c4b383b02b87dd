// A dialog with one request in flight at a time: it sends it, waits for a limited time, and reports a failure.
#pragma once

#include "framework/query/RequestCycle.h"
#include "platform/ui/Dialog.h"

class CQueryDialog : public CDialog
{
protected:
    CQueryDialog(Form form, CWnd* parent, const RequestCycleTraits& traits = kDialogCycle);

    // Sends the request for that account, in place of one that is pending. When it is null or cannot be sent, the
    // dialog is idle and says nothing.
    bool StartQuery(const std::shared_ptr<ITSRequest>& request, const CString& accountId, const CString& secondId);
    // Cancels the pending request, if there is one.
    void StopQuery();
    bool IsQuerying() const { return m_cycle.IsBusy(); }

    // The result's code is 0.
    virtual void OnQueryResult(const ITSResult& result) = 0;
    // After the message of a request that failed or came back with an error code.
    virtual void OnQueryFailed() {}
    virtual void SetQueryState(bool /*querying*/) {}
    // The request has timed out and is cancelled; under a silent time-out the user is told nothing else.
    virtual void OnQueryTimeout() {}

private:
    void OnAnswer(const RequestAnswer& answer);

    CRequestCycle m_cycle;
};
