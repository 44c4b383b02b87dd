// Runs queries on behalf of windows, outside their own cycle of request and result.
#pragma once

#include "platform/proxy/TSRequest.h"
#include "platform/trade/Order.h"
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

// The day's orders of a user, fetched for a window.
enum class OrderQueryKind
{
    Stock = 0,
    FutOpt = 1
};
enum class OrderQueryState
{
    Complete = 1
};
// Posted to the notify windows once a query of QueryStockOrder or QueryFutoptOrder has its answer.
inline constexpr Message<OrderQueryKind, OrderQueryState> WM_ORDER_QUERY_DONE{0x538};

class CTradeCenter
{
public:
    void AddNotifyWnd(HWND window);
    void RemoveNotifyWnd(HWND window);
    // Fetch the day's orders of every account of the user on the market. A failed query leaves no orders.
    void QueryStockOrder(const CString& userId);
    void QueryFutoptOrder(const CString& userId);
    // The orders of the account that the last of those queries fetched.
    std::vector<COrder> GetQueryData(const CString& accountId, OrderQueryKind kind) const;

    // Sends a generic query for the account or, without one, for the group's accounts on that market, and returns its
    // id. Unless it is cancelled, one WM_GEN_API_RESULT is posted to the window.
    int QueryGenAPI(HWND window, const CString& service, ITSParam params, MarketKind market, const CString& group,
                    const CString& accountId);
    void CancelRequest(int requestId);

private:
    void Finish(HWND window, GenApiAnswer answer);
    void QueryOrders(const CString& userId, OrderQueryKind kind);

    std::vector<HWND> m_windows;
    std::map<OrderQueryKind, std::map<CString, std::vector<COrder>>> m_orders;
    std::map<OrderQueryKind, std::shared_ptr<ITSRequest>> m_orderQueries;

    std::map<int, std::shared_ptr<ITSRequest>> m_requests;
    int m_lastRequestId = 0;
};

// Never null.
CTradeCenter* TradeCenter();
