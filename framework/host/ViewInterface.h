// What a view may ask of its host. A view works without one, and then skips whatever needs it.
#pragma once

#include "framework/host/CacheItem.h"
#include "framework/host/HostMessages.h"
#include "platform/base/Export.h"

#include <memory>
#include <optional>

class CEdit;
class CTradeBar;
class CWnd;

// The tabs of the host's current trade page.
class QV_EXPORT ITradeTabControl
{
public:
    virtual ~ITradeTabControl() = default;
    virtual int GetCurSel() const = 0;
    virtual void SetCurSel(int index) = 0;
};

enum class TradeTabKind
{
    Stock = 0,
    OrderList = 2,
    Emerging = 5
};

struct TradeTabPosition
{
    int panel = kTradePanelBase;
    int index = -1; // -1: there is no such tab
};

struct ResolvedSymbol
{
    CString symbol; // as trade records carry it: "2330.TW"
    CString name;
};

// Which of the host's windows a symbol link opens.
enum class SymbolLinkMode
{
    FromOrder = 0,
    FromFill = 1,
    Closing = 2,
    Batch = 3,
    EmergingEntry = 4, // these two start an order with the terms given
    StockEntry = 5
};

class QV_EXPORT CQvtViewInterface
{
public:
    virtual ~CQvtViewInterface() = default;

    virtual CTradeBar* GetTradeBar() = 0;
    virtual ITradeTabControl* GetTradeTabControl() = 0;
    virtual TradeTabPosition FindTradeTab(TradeTabKind kind) = 0;
    virtual TradeTab GetCurrentTradeTab() = 0;
    virtual void SetTradeTabParam(int param) = 0;

    virtual HWND GetActiveViewWnd() = 0;
    // The window that takes commands for this view, and the second window that sending an order takes.
    virtual CWnd* GetHostWnd(CWnd& view) = 0;
    virtual CWnd* GetSendOrderWnd() = 0;
    // The id of the view's trade service.
    virtual CString GetServiceName(CWnd& view) = 0;

    virtual void AddCacheItem(std::unique_ptr<CQvtCacheItem> item) = 0;
    virtual std::vector<CQvtCacheItem*> FindCacheItems(const CString& key) = 0;
    virtual CString GetUserFolder() = 0;

    // Whether a query in one view refreshes the others.
    virtual bool IsLinkedRefreshOn() = 0;
    virtual bool IsAutoQueryBlocked() = 0;

    // The host's text for an order's source code; empty when it has none.
    virtual CString LookupOrderText(const CString& tsid, int kind, const CString& code) = 0;
    // Nothing, after the host has told the user so, when the text names no symbol.
    virtual std::optional<ResolvedSymbol> ResolveSymbol(CEdit& edit, CWnd& owner, const CString& text) = 0;
    // What the host adds to the requests for the broker's own web pages.
    virtual CString GetWebParam(const CString& name, int kind) = 0;

    // Opens the order's symbol, or without an order just that page, in the host's own windows. Index -1 is its choice.
    virtual void OpenSymbolLink(TradeTab tab, SymbolLinkMode mode, int index, std::optional<COrder> order) = 0;
    // Puts orders in the host's list of orders waiting to be sent.
    virtual void AddOrderBatch(int kind, std::vector<COrder> orders) = 0;
    // Opens the screen that the orders' link kind names and hands it the orders with WM_HOST_ORDER.
    virtual void LinkOrders(int kind, std::vector<COrder> orders) = 0;
};
