/*
 * Hosts the screens: opens, activates and closes views, answers their questions and reports what
 * they hand over. m_views owns the open views, and m_active points at the one in front or is null.
 * Messages, commands and direct calls from a view are turned into a Handover, which Announce
 * passes to m_listener. OnTradeTab stores the chosen trade tab, and GetActiveViewWnd reads it to
 * decide whether the frame or the active view is addressed.
 */
#include "host/core/HostFrame.h"

#include "framework/host/ScreenLink.h"
#include "framework/host/WarrantMessages.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/StandardDialogs.h"
#include "simulator/SimulatedBroker.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace {

// The tabs of a trade page.
constexpr int kEntryTab = 0;
// While this tab is selected, GetActiveViewWnd returns the frame itself.
constexpr int kOrderListTab = 1;

// A key without an entry gives an empty text rather than an exception from at().
CString TextFor(const std::map<CString, CString>& texts, const CString& key)
{
    return texts.contains(key) ? texts.at(key) : CString();
}

} // namespace

CHostFrame::CHostFrame(HostSettings settings, CSimulatedBroker& broker)
    : CWnd(new QWidget, nullptr), m_settings(std::move(settings)), m_broker(broker)
{
    // The lambdas' parameter lists have to match what senders pass with each message. Handlers
    // that also change the frame's state have their own method; the others only announce.
    OnMessage(WM_HOST_ORDER,
              [this](HostOrderCommand command, const std::vector<COrder>& orders) { OnHostOrder(command, orders); });
    OnMessage(WM_HOST_TRADE_TAB, [this](int panel, int index) { OnTradeTab(panel, index); });
    OnMessage(WM_HOST_NEW_ORDER, [this](TradeTab tab, int index, const COrder& order) {
        Announce({.kind = HandoverKind::NewOrder, .tab = tab, .index = index, .orders = {order}});
    });
    OnMessage(WM_FRAME_COMMAND, [this](FrameCommand, QuoteLayout layout) {
        Announce({.kind = HandoverKind::QuoteLayout, .layout = layout});
    });
    OnMessage(WM_HOST_OPEN_LINK, [this](int kind) { Announce({.kind = HandoverKind::OpenLink, .code = kind}); });
    OnMessage(WM_HOST_FRONT_TAB_CHANGED, [this] { Announce({.kind = HandoverKind::FrontTab}); });
    OnCommand(ID_HOST_TRADE_SETTINGS,
              [this] { Announce({.kind = HandoverKind::Command, .code = static_cast<int>(ID_HOST_TRADE_SETTINGS)}); });

    m_tradeBar.Create(this);
    m_tradeBar.ShowWindow(true);
    // Gives the new bar the present connection state; later changes reach it through SetConnected.
    m_tradeBar.EnableDeal(DealMgr()->GetActServiceTSID(), m_broker.IsConnected());
}

CHostFrame::~CHostFrame()
{
    // Cleared first, so that whatever the views hand over while closing no longer reaches the
    // listener.
    m_listener = nullptr;
    // CloseView takes the view out of m_views, which is what ends this loop.
    while (!m_views.empty())
        CloseView(*m_views.back());
    m_tradeBar.DestroyWindow();
    // The views are deleted from the event loop, and must be gone before the interfaces that they point at.
    QCoreApplication::sendPostedEvents();
}

CViewBase& CHostFrame::OpenView(const CString& className, const std::function<void(CViewBase&)>& place)
{
    const CRuntimeClass* viewClass = CRuntimeClass::FromName(className);
    std::unique_ptr<CFormView> object = viewClass ? viewClass->CreateObject() : nullptr;
    // One test covers both an unregistered class, where object is null, and a class that is no
    // CViewBase. The object is still owned here, so the exception frees it.
    if (!dynamic_cast<CViewBase*>(object.get()))
        throw std::invalid_argument("unknown screen class " + className);
    // The reference is to the view itself and not to the vector's element, so it stays valid when
    // m_views grows.
    CViewBase& view = *m_views.emplace_back(static_cast<CViewBase*>(object.release()));

    const ScreenSettings& settings = m_settings.Screen(className);
    // The interfaces, footer id and view data are set before Create, so the view's creation and
    // first update can already use them.
    view.SetQvtViewFace(this);
    view.SetActiveConfigFace(&m_config);
    view.SetFooterID(settings.footerId);
    view.SetViewData(settings.viewData);

    // The old view is told that it is inactive before the new one takes its place. m_active is
    // then set directly, because ActivateView would call DoActive on a view that has no window
    // yet.
    ActivateView(nullptr);
    m_active = &view;
    view.Create(&m_pane);
    // The caller puts the created but still unshown view into its surroundings.
    place(view);
    view.ShowWindow(true);
    // The first update comes before activation, and both before the filters below, which are sent
    // to a view that is ready.
    view.Dispatch([&] { view.OnInitialUpdate(); });
    view.Dispatch([&] { view.DoActive(true); });
    if (settings.warrantFilter) {
        // Works on a copy: the account and the name are looked up at each opening and must not end
        // up in the settings.
        CWarrantArgv filter = *settings.warrantFilter;
        filter.account = FirstStockAccount();
        // An unknown underlying keeps the name from the settings, and the tab is opened all the
        // same.
        if (const std::optional<SymbolInfo> underlying = LookUpSymbol(filter.underlying, SymbolMarket::Listed))
            filter.underlyingName = underlying->name;
        SendMessage(view.GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, filter);
    }
    if (settings.stockFilter) {
        StockFilterChoice choice = *settings.stockFilter;
        choice.account = FirstStockAccount();
        if (const std::optional<SymbolInfo> underlying = LookUpSymbol(choice.underlying, SymbolMarket::Listed))
            choice.underlyingName = underlying->name;
        // One choice may be sent as filters for the class at hand; the handling otherwise follows
        // that of the warrant filter above.
        SendStockFilter(view.GetSafeHwnd(), className, MakeStockFilters(choice));
    }
    if (settings.expertFilter) {
        ExpertFilterChoice choice = *settings.expertFilter;
        choice.account = FirstStockAccount();
        if (const std::optional<SymbolInfo> underlying = LookUpSymbol(choice.underlying, SymbolMarket::Listed))
            choice.underlyingName = underlying->name;
        SendExpertFilter(view.GetSafeHwnd(), className, MakeExpertFilter(className, choice));
    }
    return view;
}

// Goes through the accounts in the service's order. Without a service or a stock account the
// result is empty, and the filters are sent with an empty account.
CString CHostFrame::FirstStockAccount() const
{
    if (const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID())) {
        for (const TradeAccountRec& account : service->accounts) {
            if (account.marketKind == MarketKind::Stock)
                return account.accountId;
        }
    }
    return {};
}

void CHostFrame::CloseView(CViewBase& view)
{
    // Compares addresses, so a view that this frame does not hold is ignored.
    const auto found = std::ranges::find(m_views, &view, &std::unique_ptr<CViewBase>::get);
    if (found == m_views.end())
        return;
    // Dropped before the view goes, so that m_active does not point at a deleted view. No other
    // view is activated in its place.
    if (m_active == &view)
        m_active = nullptr;
    // Taken out of the list before it is closed, so that code running during the close no longer
    // finds it in m_views.
    std::unique_ptr<CViewBase> closing = std::move(*found);
    m_views.erase(found);
    CloseAndDelete(std::move(closing));
}

void CHostFrame::ActivateView(CViewBase* view)
{
    // m_active changes before either view is told, so a DoActive handler that asks for the active
    // view already gets the new one. Passing null just deactivates the current view.
    CViewBase* previous = std::exchange(m_active, view);
    if (previous == view)
        return;
    if (previous)
        previous->Dispatch([&] { previous->DoActive(false); });
    if (view)
        view->Dispatch([&] { view->DoActive(true); });
}

CViewBase* CHostFrame::FindView(const CString& className) const
{
    // With several open views of the class, the one opened first is found.
    const auto found = std::ranges::find(m_views, className, &CViewBase::GetClassName);
    return found == m_views.end() ? nullptr : found->get();
}

// By handle, because a view's handler may open or close views.
std::vector<HWND> CHostFrame::GetViewHandles() const
{
    std::vector<HWND> handles;
    for (const auto& view : m_views)
        handles.push_back(view->GetSafeHwnd());
    return handles;
}

void CHostFrame::SetConnected(bool connected)
{
    if (connected)
        m_broker.Connect();
    else
        m_broker.Disconnect();
    // Read after connecting or disconnecting, so that the bar and the views are told the service
    // as it now is.
    const CString serviceId = DealMgr()->GetActServiceTSID();
    m_tradeBar.EnableDeal(serviceId, connected);
    for (const HWND handle : GetViewHandles()) {
        // The handle is looked up afresh each time: a view closed by an earlier handler gives null
        // and is skipped.
        if (auto* view = static_cast<CViewBase*>(FromHandle(handle)))
            view->Dispatch([&] { view->EnableDeal(serviceId, connected); });
    }
}

TradeTabPosition CHostFrame::FindTradeTab(TradeTabKind kind)
{
    const TradeTab tab = kind == TradeTabKind::Emerging ? TradeTab::Emerging : TradeTab::Stock;
    // The order list shares the stock panel: OrderList gives the Stock panel with tab 1, Emerging
    // its own panel with tab 0. OnTradeTab undoes the addition of kTradePanelBase.
    return {kTradePanelBase + static_cast<int>(tab), kind == TradeTabKind::OrderList ? kOrderListTab : kEntryTab};
}

// A screen reaches the list of orders by selecting its tab and then addressing the active view.
HWND CHostFrame::GetActiveViewWnd()
{
    // Messages meant for the order list then arrive at the frame, where OnHostOrder takes them.
    if (m_tabIndex == kOrderListTab)
        return GetSafeHwnd();
    return m_active ? m_active->GetSafeHwnd() : HWND::None;
}

CString CHostFrame::GetServiceName(CWnd&)
{
    return DealMgr()->GetActServiceTSID();
}

void CHostFrame::AddCacheItem(std::unique_ptr<CQvtCacheItem> item)
{
    m_cache.push_back(std::move(item));
}

// The pointers are borrowed from m_cache, which keeps ownership; several items may share a key,
// and they come in the order they were added.
std::vector<CQvtCacheItem*> CHostFrame::FindCacheItems(const CString& key)
{
    std::vector<CQvtCacheItem*> items;
    for (const auto& item : m_cache) {
        if (item->key == key)
            items.push_back(item.get());
    }
    return items;
}

CString CHostFrame::GetUserFolder()
{
    return UserDataFolder();
}

CString CHostFrame::LookupOrderText(const CString&, int, const CString& code)
{
    return TextFor(m_settings.orderTexts, code);
}

std::optional<ResolvedSymbol> CHostFrame::ResolveSymbol(CEdit& edit, CWnd& owner, const CString& text)
{
    CString words = Trim(text);
    // Only the first word is looked up, so a text such as "2330 name" is resolved by "2330".
    const CString code = SplitFirstToken(words, " ");
    if (const std::optional<SymbolInfo> info = LookUpSymbol(code))
        return ResolvedSymbol{info->id, info->name};
    // Selecting the whole text lets the user type over it once the message is closed. An empty
    // entry and an unknown code get different messages.
    edit.SetFocus();
    edit.SelectAll();
    qvShowMessageStr(&owner, code.empty() ? "請輸入商品代號" : "查無此商品代號：" + code, MessageButtons::Ok,
                     MessageIcon::Exclamation);
    return std::nullopt;
}

CString CHostFrame::GetWebParam(const CString& name, int)
{
    return TextFor(m_settings.webParams, name);
}

void CHostFrame::OpenSymbolLink(TradeTab tab, SymbolLinkMode mode, int index, std::optional<COrder> order)
{
    Handover handover{.kind = HandoverKind::SymbolLink, .tab = tab, .mode = mode, .index = index};
    // The bar gets just what was handed over, as the list of hand-overs shows it.
    if (order) {
        // The bar has to be given the order before the next line moves it into the hand-over.
        m_tradeBar.SetOrder(*order);
        handover.orders.push_back(std::move(*order));
    }
    Announce(handover);
}

void CHostFrame::AddOrderBatch(int kind, std::vector<COrder> orders)
{
    Announce({.kind = HandoverKind::Batch, .code = kind, .orders = std::move(orders)});
}

void CHostFrame::LinkOrders(int kind, std::vector<COrder> orders)
{
    Announce({.kind = HandoverKind::LinkOrders, .code = kind, .orders = std::move(orders)});
}

void CHostFrame::OnHostOrder(HostOrderCommand command, const std::vector<COrder>& orders)
{
    // The list of orders covers no screen here, so the screen that filled it is at once the active view again.
    if (command == HostOrderCommand::ShowInOrderTab)
        m_tabIndex = kEntryTab;
    else if (!orders.empty())
        m_tradeBar.SetOrder(orders.front());
    Announce({.kind = HandoverKind::HostOrder, .command = command, .orders = orders});
}

void CHostFrame::OnTradeTab(int panel, int index)
{
    // The panel number carries kTradePanelBase, as FindTradeTab gave it out; taking it off leaves
    // the TradeTab.
    m_tradeTab = static_cast<TradeTab>(panel - kTradePanelBase);
    m_tabIndex = index;
    // Posted and not sent, so the views react after this method is done; the new tab is already
    // stored by then.
    for (const HWND handle : GetViewHandles())
        PostMessage(handle, WM_TRADE_TAB_CHANGED);
    Announce({.kind = HandoverKind::TradeTab, .tab = m_tradeTab, .index = index});
}

void CHostFrame::Announce(const Handover& handover)
{
    // Without a listener, as during destruction, the hand-over is dropped.
    if (m_listener)
        m_listener(handover);
}
