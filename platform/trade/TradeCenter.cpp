#include "platform/trade/TradeCenter.h"

#include "platform/trade/DealMgr.h"

namespace {

void AddAccounts(ITSRequest& request, MarketKind market, const CString& group, const CString& accountId)
{
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (!service)
        return;
    for (const TradeAccountRec& account : service->accounts) {
        const bool named = accountId.empty() ? account.filterText == group : account.accountId == accountId;
        if (!named || !account.TradesOn(market))
            continue;
        if (const auto info = DealMgr()->BuildRequestAccInfo(service->object, account.accountId, account.secondId))
            request.AddAccountInfo(*info);
    }
}

} // namespace

int CTradeCenter::QueryGenAPI(HWND window, const CString& service, ITSParam params, MarketKind market,
                              const CString& group, const CString& accountId)
{
    const int requestId = ++m_lastRequestId;
    const auto finish = [=, this] { Finish(window, {requestId, service}); };
    const auto request = KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), service, std::move(params));
    m_requests[requestId] = request;
    if (request)
        AddAccounts(*request, market, group, accountId);
    if (!request || !request->Send(finish))
        finish();
    return requestId;
}

void CTradeCenter::CancelRequest(int requestId)
{
    if (const auto entry = m_requests.extract(requestId))
        entry.mapped()->Cancel();
}

void CTradeCenter::Finish(HWND window, GenApiAnswer answer)
{
    const auto entry = m_requests.extract(answer.requestId);
    if (!entry)
        return;
    const std::shared_ptr<ITSResult> result = entry.mapped() ? entry.mapped()->GetResult() : nullptr;
    const bool answered = result && result->GetResultCode() == kResultOk;
    if (answered)
        answer.text = result->GetReplyText();
    PostMessage(window, WM_GEN_API_RESULT, answered ? GenApiStatus::Answered : GenApiStatus::Ended, answer);
}

CTradeCenter* TradeCenter()
{
    static CTradeCenter center;
    return &center;
}
