// CViewTitleBase: pushed trade events, and the refreshes that views ask of one another.
#include "framework/view/ViewTitleBase.h"
#include "platform/base/Numbers.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"

namespace {

// Turns pushed trade notices and other views' refreshes into new queries. ClassifyTradeNotify
// reduces a notice to an event or to nothing, and the handler set by WatchTradeEvents passes it to
// a virtual method, which by default posts WM_REQUERY to the view itself. The handler set by
// WatchRequery takes that message, and the broadcasts of other views, on to QueryNow. Both
// handlers rely on the window being registered with StockMgr for what comes from outside.
int StatusNumber(const TradeNotifyRecord& record)
{
    constexpr size_t kDigits = 2;
    return ToInt(record.statusText.substr(0, kDigits));
}

bool IsSessionStart(const TradeNotifyRecord& record)
{
    // A login counts only with its flag set, a reconnection without it.
    return (record.statusCode == kStatusLogin && record.statusFlag) || record.statusCode == kStatusReconnected;
}

} // namespace

void CViewTitleBase::WatchStockMgr()
{
    // WatchTradeEvents and WatchRequery both come through here; the remembered handle keeps a view
    // that uses both from registering twice.
    if (m_notifyWindow != HWND::None)
        return;
    m_notifyWindow = GetSafeHwnd();
    StockMgr()->AddNotifyWnd(m_notifyWindow);
}

void CViewTitleBase::UnwatchStockMgr()
{
    if (m_notifyWindow == HWND::None)
        return;
    StockMgr()->RemoveNotifyWnd(m_notifyWindow);
    m_notifyWindow = HWND::None;
}

void CViewTitleBase::WatchTradeEvents(int categories)
{
    WatchStockMgr();
    OnMessage(WM_TRADE_NOTIFY, [this, categories](TradeNotifyKind kind, const TradeNotifyRecord* record) {
        const TradeEvent event = ClassifyTradeNotify(kind, record, categories);
        // In the background an event is only noted as missed, whatever its kind, and none of the
        // handlers below runs.
        if (event != TradeEvent::None && GetHostActiveWnd() != GetSafeHwnd())
            return OnTradeEventMissed();
        switch (event) {
        case TradeEvent::All:
            return OnTradeEventAll();
        case TradeEvent::Order:
            // The record is not null here: a notice without one is classified as All.
            return OnTradeEventOrder(*record);
        case TradeEvent::Match:
            return OnTradeEventMatch(*record);
        case TradeEvent::None:
            return;
        }
    });
}

CViewTitleBase::TradeEvent CViewTitleBase::ClassifyTradeNotify(TradeNotifyKind kind, const TradeNotifyRecord* record,
                                                               int categories) const
{
    if (!record)
        return TradeEvent::All;
    // A view whose account list is empty has nothing to refresh, and notices of a service other
    // than the active one are dropped.
    if ((m_accounts.IsWindow() && m_accounts.GetCount() == 0) || record->serviceId != DealMgr()->GetActServiceTSID())
        return TradeEvent::None;

    const auto when = [](bool condition, TradeEvent event) { return condition ? event : TradeEvent::None; };
    switch (kind) {
    case TradeNotifyKind::ServiceStatus:
        return when(IsSessionStart(*record), TradeEvent::All);
    case TradeNotifyKind::Report: {
        IActReportConfig* config = GetActiveConfigFace();
        const int reported = config ? config->GetNotifyCategories(record->marketKind, StatusNumber(*record)) : 0;
        // A report without an account passes whatever its category. Otherwise one shared bit is
        // enough: categories 6 and reported 4 give 4, so the view refreshes. Without a config,
        // reported is 0 and no report that names an account passes.
        return when(record->accountId.empty() || (IsAccountInView(*record) && (categories & reported) != 0),
                    TradeEvent::All);
    }
    case TradeNotifyKind::AccountChanged:
    case TradeNotifyKind::PositionChanged:
        return when(IsAccountInView(*record), TradeEvent::All);
    case TradeNotifyKind::Order:
        // Here the categories are a mere switch: any value but 0 lets orders and matches through.
        return when(categories != 0 && IsAccountInView(*record), TradeEvent::Order);
    case TradeNotifyKind::Match:
        return when(categories != 0 && IsAccountInView(*record), TradeEvent::Match);
    case TradeNotifyKind::MatchBatch:
        // A batch is judged by its kind of match alone, with no look at account or categories.
        return when(record->matchKind == MatchKind::Stock || record->matchKind == MatchKind::Emerging,
                    TradeEvent::Match);
    }
    return TradeEvent::None;
}

bool CViewTitleBase::IsAccountInView(const TradeNotifyRecord& record) const
{
    if (!m_accounts.IsWindow())
        return true;
    const auto isNamed = [&](const TradeAccountRec& account) {
        // The market must agree too: the same id in another market is another account.
        return account.accountId == record.accountId && account.marketKind == record.marketKind;
    };
    const TradeAccountRec* selected = GetSelectedAccount();
    // With no single account selected, any listed account will do; a view without the combo takes
    // every record.
    return selected ? isNamed(*selected) : std::ranges::any_of(m_accounts.GetAccounts(), isNamed);
}

void CViewTitleBase::WatchRequery(RefreshKind kind, bool askHost)
{
    WatchStockMgr();
    OnMessage(WM_REQUERY, [this, kind, askHost](HWND sender, int senderKind) {
        // PostRequery sends no window and kind 0, so the view's own request skips the tests below.
        // RefreshKind starts at 1, which keeps a real broadcast apart from it.
        const bool broadcast = sender != HWND::None && senderKind != 0;
        if (broadcast) {
            const bool concerned =
                GetHostActiveWnd() == GetSafeHwnd() && sender != GetSafeHwnd() && senderKind == static_cast<int>(kind);
            if (!concerned || (askHost && !GetQvtViewFace()->IsLinkedRefreshOn()))
                return;
        }
        OnRequeryMessage();
    });
}

void CViewTitleBase::OnRequeryMessage()
{
    SetUserQueryActive(false);
    // While a query runs this only marks another as pending, so several events in that time lead
    // to one further query, started from FinishRequest.
    QueryNow();
}

void CViewTitleBase::PostRequery()
{
    // Posted, not called, so the query starts after the present message is done.
    PostMessage(GetSafeHwnd(), WM_REQUERY, HWND::None, 0);
}

void CViewTitleBase::PostRefreshToStockMgr(RefreshKind kind)
{
    StockMgr()->BroadcastRequery(GetSafeHwnd(), static_cast<int>(kind));
}
