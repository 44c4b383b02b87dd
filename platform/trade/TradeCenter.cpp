/*
 * Sends queries for accounts of the active trade service and tells windows of the outcome by
 * posted messages. A generic query stays in m_requests under its id until it finishes or is
 * cancelled, and its reply text travels in the message itself. An order query stores its result by
 * kind and account instead, so its message is just the cue to call GetQueryData. A request that
 * could not be made or sent runs the same finishing code as an answered one, so the window still
 * hears of it.
 */
#include "platform/trade/TradeCenter.h"

#include "platform/proxy/OrderQueries.h"
#include "platform/trade/DealMgr.h"

#include <algorithm>

namespace {

// An account id overrides the group: filterText is compared just when accountId is empty. Either
// way the account must also trade on the market.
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
    // Stored before Send, and even when null, because Finish posts nothing for an id that it
    // cannot find here.
    m_requests[requestId] = request;
    if (request)
        AddAccounts(*request, market, group, accountId);
    if (!request || !request->Send(finish))
        finish();
    return requestId;
}

void CTradeCenter::CancelRequest(int requestId)
{
    // The entry goes before Cancel is called, so a callback that still arrives finds nothing in
    // Finish and posts nothing. An id that has already finished is ignored.
    if (const auto entry = m_requests.extract(requestId))
        entry.mapped()->Cancel();
}

void CTradeCenter::Finish(HWND window, GenApiAnswer answer)
{
    // Taking the entry out lets one call per id get past this point, and the extracted entry keeps
    // the request alive while its result is read.
    const auto entry = m_requests.extract(answer.requestId);
    if (!entry)
        return;
    const std::shared_ptr<ITSResult> result = entry.mapped() ? entry.mapped()->GetResult() : nullptr;
    const bool answered = result && result->GetResultCode() == kResultOk;
    if (answered)
        answer.text = result->GetReplyText();
    PostMessage(window, WM_GEN_API_RESULT, answered ? GenApiStatus::Answered : GenApiStatus::Ended, answer);
}

void CTradeCenter::AddNotifyWnd(HWND window)
{
    // A window added twice is kept once, so it gets one message for a query and one
    // RemoveNotifyWnd is enough.
    if (std::ranges::count(m_windows, window) == 0)
        m_windows.push_back(window);
}

void CTradeCenter::RemoveNotifyWnd(HWND window)
{
    std::erase(m_windows, window);
}

void CTradeCenter::QueryStockOrder(const CString& userId)
{
    QueryOrders(userId, OrderQueryKind::Stock);
}

void CTradeCenter::QueryFutoptOrder(const CString& userId)
{
    QueryOrders(userId, OrderQueryKind::FutOpt);
}

void CTradeCenter::QueryOrders(const CString& userId, OrderQueryKind kind)
{
    const MarketKind market = kind == OrderQueryKind::Stock ? MarketKind::Stock : MarketKind::FutOpt;
    const std::shared_ptr<ITSRequest> request = kind == OrderQueryKind::Stock
                                                    ? KXPRequest_QueryAll(DealMgr()->GetTSObject(), {})
                                                    : KXPRequest_TFXQueryAll(DealMgr()->GetTSObject(), {});
    // The old orders go at once, so GetQueryData returns an empty list until the answer is in, and
    // after a failure.
    m_orders[kind].clear();
    m_orderQueries[kind] = request;
    const auto finish = [this, kind, request] {
        // If query B of the same kind starts before A answers, the map holds B, and A's late
        // answer is dropped without a message. Stock and FutOpt queries have separate entries and
        // do not displace each other.
        if (m_orderQueries[kind] != request)
            return; // a later query took its place
        m_orderQueries.erase(kind);
        const std::shared_ptr<ITSResult> result = request ? request->GetResult() : nullptr;
        std::map<CString, std::vector<COrder>>& byAccount = m_orders[kind];
        if (result && result->GetResultCode() == kResultOk) {
            const auto keep = [&](const auto& records) {
                for (const auto& record : records) {
                    COrder order;
                    bool read = false;
                    // The two record types need different importers; if constexpr compiles just
                    // the call that fits the type at hand.
                    if constexpr (std::is_same_v<std::decay_t<decltype(record)>, KXP_QUERYORDER_RECORD>)
                        read = order.ImportQueryResData(record);
                    else
                        read = order.ImportQueryFutOptData(record);
                    if (read)
                        byAccount[record.accountId].push_back(std::move(order));
                }
            };
            if (kind == OrderQueryKind::Stock) {
                if (const auto records = KXPResult_QueryAll(*result))
                    keep(*records);
            } else if (const auto records = KXPResult_TFXQueryAll(*result)) {
                keep(*records);
            }
        }
        for (const HWND window : std::vector(m_windows))
            PostMessage(window, WM_ORDER_QUERY_DONE, kind, OrderQueryState::Complete);
    };
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (request && service) {
        for (const TradeAccountRec& account : service->accounts) {
            if (account.ownerId != userId || !account.TradesOn(market))
                continue;
            if (const auto info = DealMgr()->BuildRequestAccInfo(service->object, account.accountId, account.secondId))
                request->AddAccountInfo(*info);
        }
    }
    if (!request || !request->Send(finish))
        finish();
}

std::vector<COrder> CTradeCenter::GetQueryData(const CString& accountId, OrderQueryKind kind) const
{
    // Uses find because operator[] would add entries and cannot be called on a const map. The
    // caller gets a copy, which a later query does not change.
    const auto orders = m_orders.find(kind);
    if (orders == m_orders.end())
        return {};
    const auto found = orders->second.find(accountId);
    return found == orders->second.end() ? std::vector<COrder>{} : found->second;
}

CTradeCenter* TradeCenter()
{
    static CTradeCenter center;
    return &center;
}
