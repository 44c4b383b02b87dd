#include "framework/query/BlockingRequest.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/trade/DealMgr.h"

BlockingReply RunBlockingRequest(const std::shared_ptr<ITSRequest>& request,
                                 const std::optional<KXP_ACCOUNT_INFO>& account,
                                 const std::optional<RequestSigning>& signing)
{
    if (!request)
        return {RequestOutcome::NoRequest};
    if (!account || !request->AddAccountInfo(*account))
        return {RequestOutcome::AccountRefused};
    if (signing && !DealMgr()->RequestDoSign(signing->serviceId, signing->identity, *request, signing->accountKind))
        return {RequestOutcome::NotSigned};

    const std::shared_ptr<ITSResult> result = DealMgr()->HandleRequest(request);
    return {ClassifyResult(result.get()), result};
}

void LogUnreadableBlockingReply(const ITSResult& result, const CString& flaw)
{
    GetLogMgr()->WriteLog("RunBlockingRequest", "CHECK_RESULT",
                          Format("Code:%s Unreadable:%s", result.GetCodeText(), flaw));
}
