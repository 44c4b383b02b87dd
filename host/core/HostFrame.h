// The top-level window as the views know it: it opens and closes them, answers their questions and takes what they
// hand over. Its widget is empty; whoever owns the frame lays the views and the trade bar out in it.
#pragma once

#include "framework/view/ViewBase.h"
#include "host/core/Handover.h"
#include "host/core/HostConfig.h"
#include "platform/trade/TradeBar.h"

class CHostFrame : public CWnd, public CQvtViewInterface, public ITradeTabControl
{
public:
    CHostFrame(HostSettings settings, CSimulatedBroker& broker);
    ~CHostFrame() override;

    HostSettings& Settings() { return m_settings; }
    // Called for each hand-over, after the trade bar has taken what is meant for it.
    void SetHandoverListener(std::function<void(const Handover&)> listener) { m_listener = std::move(listener); }

    // Creates the view by its class name, lets `place` put its widget somewhere, shows it and makes it the active one.
    // Throws std::invalid_argument for a name that is no view's.
    CViewBase& OpenView(const CString& className, const std::function<void(CViewBase&)>& place);
    void CloseView(CViewBase& view);
    // The account that a host's warrant filter names by default.
    CString FirstStockAccount() const;
    void ActivateView(CViewBase* view);
    // Each is null when there is none.
    CViewBase* GetActiveView() const { return m_active; }
    CViewBase* FindView(const CString& className) const;

    // Connects or disconnects the broker, and tells the trade bar and the views.
    void SetConnected(bool connected);

    CTradeBar* GetTradeBar() override { return &m_tradeBar; }
    ITradeTabControl* GetTradeTabControl() override { return this; }
    TradeTabPosition FindTradeTab(TradeTabKind kind) override;
    TradeTab GetCurrentTradeTab() override { return m_tradeTab; }
    void SetTradeTabParam(int param) override { m_tradeTabParam = param; }
    std::optional<int> GetTradeTabParam() const { return m_tradeTabParam; }
    int GetCurSel() const override { return m_tabIndex; }
    void SetCurSel(int index) override { m_tabIndex = index; }

    HWND GetActiveViewWnd() override;
    CWnd* GetHostWnd(CWnd&) override { return this; }
    CWnd* GetSendOrderWnd() override { return this; }
    CString GetServiceName(CWnd& view) override;

    void AddCacheItem(std::unique_ptr<CQvtCacheItem> item) override;
    std::vector<CQvtCacheItem*> FindCacheItems(const CString& key) override;
    CString GetUserFolder() override;
    bool IsLinkedRefreshOn() override { return m_settings.linkedRefresh; }
    bool IsAutoQueryBlocked() override { return m_settings.autoQueryBlocked; }

    CString LookupOrderText(const CString& tsid, int kind, const CString& code) override;
    std::optional<ResolvedSymbol> ResolveSymbol(CEdit& edit, CWnd& owner, const CString& text) override;
    CString GetWebParam(const CString& name, int kind) override;

    void OpenSymbolLink(TradeTab tab, SymbolLinkMode mode, int index, std::optional<COrder> order) override;
    void AddOrderBatch(int kind, std::vector<COrder> orders) override;
    void LinkOrders(int kind, std::vector<COrder> orders) override;

private:
    // Stands between the views and the frame: they send some messages to their parent's parent.
    struct Pane : CWnd
    {
        explicit Pane(CWnd* frame) : CWnd(nullptr, frame) {}
    };

    void OnHostOrder(HostOrderCommand command, const std::vector<COrder>& orders);
    void OnTradeTab(int panel, int index);
    void Announce(const Handover& handover);
    std::vector<HWND> GetViewHandles() const;

    HostSettings m_settings;
    CSimulatedBroker& m_broker;
    CHostConfig m_config{m_settings, m_broker};
    Pane m_pane{this};
    CTradeBar m_tradeBar;
    std::vector<std::unique_ptr<CViewBase>> m_views;
    CViewBase* m_active = nullptr;
    std::vector<std::unique_ptr<CQvtCacheItem>> m_cache;
    std::function<void(const Handover&)> m_listener;
    TradeTab m_tradeTab = TradeTab::Stock;
    int m_tabIndex = 0;
    std::optional<int> m_tradeTabParam;
};
