// The cycle of request and answer that a view or a dialog runs with the trade server: it sends, waits for a limited
// time, drops an answer that is no longer wanted, and words a failure. What sets one holder apart is data.
#pragma once

#include "framework/query/PendingRequests.h"
#include "framework/query/QueryMessages.h"

#include <functional>
#include <vector>

class CWnd;

// How far a request got.
enum class RequestOutcome
{
    NoRequest,
    AccountRefused,
    NotSigned,
    NoResult,
    ErrorCode,
    Answered
};

// NoResult, ErrorCode or Answered.
RequestOutcome ClassifyResult(const ITSResult* result);

// How a result code that the trade service has no text of its own for is put into words.
enum class ServerErrorWording
{
    Labelled,        // 錯誤代碼:77, a line break, 錯誤訊息:...
    CodeThenMessage, // "77 ..."
    MessageThenCode  // "... 77"
};

struct RequestCycleTraits
{
    int timeoutMilliseconds = kQueryTimeoutMilliseconds;
    // A time-out cancels without telling the user.
    bool silentTimeout = false;
    ServerErrorWording wording = ServerErrorWording::Labelled;
};

inline constexpr int kDialogTimeoutMilliseconds = 60'000;
inline constexpr RequestCycleTraits kViewCycle{};
inline constexpr RequestCycleTraits kDialogCycle{.timeoutMilliseconds = kDialogTimeoutMilliseconds,
                                                 .silentTimeout = true,
                                                 .wording = ServerErrorWording::CodeThenMessage};

// An answer to a request that was still pending when it came.
struct RequestAnswer
{
    RequestIds ids;
    std::shared_ptr<ITSRequest> request;
    std::shared_ptr<ITSResult> result;
    RequestOutcome outcome;
    // Empty when answered.
    CString failure;
};

// The holder's part. Only onAnswer is needed.
struct RequestCycleHandlers
{
    std::function<void(const RequestAnswer&)> onAnswer;
    // An answer came for a request that was stopped or replaced; it has been dropped.
    std::function<void(RequestIds)> onDropped = {};
    // The time-out, after its message if there is one, unless a new query began under that message. The holder
    // stops its query here.
    std::function<void()> onTimeout = {};
};

// A query is a number and the requests sent under it; several may be pending at once. A holder begins a query, sends
// its requests and starts the time-out. The first completion stops the time-out; each answer comes to onAnswer once,
// and stays pending until the holder forgets it. A chain of requests or a follow-up posted by the holder carries
// GetNumber, and goes on only while IsCurrent says so.
class CRequestCycle
{
public:
    // Handles the completion messages of `owner`, whose timer kQueryTimeoutTimer it uses.
    CRequestCycle(CWnd& owner, const RequestCycleTraits& traits, RequestCycleHandlers handlers);

    // A new query: the requests of the last one are forgotten, without telling the server, and their answers dropped.
    void Begin();
    // Adds the accounts, of which there must be one at least, and sends.
    bool Send(const std::shared_ptr<ITSRequest>& request, const std::vector<KXP_ACCOUNT_INFO>& accounts);
    // Sends a request that is complete, and files it as pending.
    bool Send(const std::shared_ptr<ITSRequest>& request);
    void StartTimeout();
    void StopTimeout();
    // Cancels what is pending and ends the query; answers on their way are dropped.
    void Cancel();
    // Ends the query without cancelling, for instance when another account is chosen: nothing still to come belongs
    // to a query that is running.
    void Supersede() { ++m_number; }
    void Forget(RequestIds ids) { m_pending.Remove(ids); }

    bool IsBusy() const { return !m_pending.IsEmpty(); }
    unsigned GetNumber() const { return m_number; }
    bool IsCurrent(unsigned number) const { return number == m_number; }

    // The text for a failed result, as this holder words it; empty for an answer.
    CString DescribeFailure(const ITSResult* result) const;

    // Runs `read` over an answered reply. When the reply proves unreadable (ReplyReading.h), the holder is to show
    // none of its figures and to tell the user IDS_MSG_UNREADABLE_REPLY: the result is the log line, which names the
    // service and the flaw. The reading is the holder's: only what `read` and the holder's own handlers read of the
    // reply can find it unreadable.
    std::optional<CString> ReadReply(const RequestAnswer& answer, const std::function<void()>& read) const;

private:
    void OnComplete(const RequestContext& context);
    void OnResultReady(RequestIds ids);
    void OnTimeout();

    CWnd& m_owner;
    RequestCycleTraits m_traits;
    RequestCycleHandlers m_handlers;
    CPendingRequests m_pending;
    unsigned m_number = 0;
};
