// One question to the trade server.
#pragma once

#include "platform/proxy/AccountInfo.h"
#include "platform/proxy/TSParam.h"
#include "platform/proxy/TSResult.h"

#include <any>
#include <functional>
#include <optional>

class ITSObject;
struct RequestNotify;

enum class RequestKind
{
    Generic,
    GenericHK,
    Typed
};

// Made by the KXPRequest_ functions. A request is sent at most once.
class ITSRequest : public std::enable_shared_from_this<ITSRequest>
{
public:
    ITSRequest(std::weak_ptr<ITSObject> object, RequestKind kind, CString service, ITSParam params, std::any info);

    RequestIds GetRequestIds() const { return m_ids; }

    // False for a record without an account id, and once the request has been sent.
    bool AddAccountInfo(const KXP_ACCOUNT_INFO& account);

    // False when the server is gone or refuses the request. Nothing is posted for a cancelled request.
    bool SendAsync(const RequestNotify& notify);
    // As SendAsync; `finished` is called once, on completion and on cancellation alike.
    bool Send(std::function<void()> finished);
    void Cancel();

    // Null until the server has answered.
    std::shared_ptr<ITSResult> GetResult() const { return m_result; }

    // See CDealMgr::RequestDoSign.
    void SetSigner(CString identity) { m_signer = std::move(identity); }

    // The server's side.

    RequestKind GetKind() const { return m_kind; }
    // "eHisMatch", or the name of a typed query: "QueryAll".
    const CString& GetService() const { return m_service; }
    const ITSParam& GetParams() const { return m_params; }
    const std::vector<KXP_ACCOUNT_INFO>& GetAccounts() const { return m_accounts; }
    bool IsSigned() const { return m_signer.has_value(); }
    const std::optional<CString>& GetSigner() const { return m_signer; }

    // A typed query's info record; null when it is of another type.
    template <class Info>
    const Info* GetInfo() const
    {
        return std::any_cast<Info>(&m_info);
    }

    // Sent, and neither answered nor cancelled.
    bool IsPending() const { return m_state == State::Pending; }

    // Ignored unless the request is pending.
    void Complete(TSReply reply);
    void CompleteWithoutResult();

private:
    enum class State
    {
        Unsent,
        Pending,
        Finished,
        Cancelled
    };

    void Finish(State state);

    std::weak_ptr<ITSObject> m_object;
    RequestIds m_ids;
    RequestKind m_kind;
    CString m_service;
    ITSParam m_params;
    std::any m_info;
    std::vector<KXP_ACCOUNT_INFO> m_accounts;
    std::optional<CString> m_signer;
    State m_state = State::Unsent;
    std::function<void()> m_finished;
    std::shared_ptr<ITSResult> m_result;
};

// Each gives null without a server object or a service name.
std::shared_ptr<ITSRequest> KXPRequest_MIXQueryData(const std::shared_ptr<ITSObject>& object, CString service,
                                                    ITSParam params);
std::shared_ptr<ITSRequest> KXPRequest_MIXHKQueryData(const std::shared_ptr<ITSObject>& object, CString service,
                                                      ITSParam params);

// What every typed query is made with; OrderQueries.h shows how to add one.
std::shared_ptr<ITSRequest> KXPRequest_Typed(const std::shared_ptr<ITSObject>& object, CString service, std::any info);

// A blocking typed look-up for one account; null unless the server answers with success.
std::shared_ptr<ITSResult> KXPGet_Typed(const std::shared_ptr<ITSObject>& object, const KXP_ACCOUNT_INFO& account,
                                        CString service, std::any info);
