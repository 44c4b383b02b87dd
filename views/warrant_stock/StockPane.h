// What the buy and sell panes of the warrant-by-stock screen share: their place in the container's strip (caption,
// layout, closing their own tab), the underlying's quote, the account's stock accounts and cancel-all.
#pragma once

#include "framework/host/WarrStockMessages.h"
#include "framework/report/ViewTitleReport.h"
#include "views/warrant_common/CancelAll.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/TabContainer.h"

// Which strip a pane sits in: the strip that the container closes its tab in, and the layout that enlarges it.
struct StockPaneStrip
{
    int closeStrip;
    WarrantLayout enlarged;
    const char* logSource;
};

class CWarrStockPane : public CViewTitleReport, public IWarrantTabPane, private ICancelAllHost
{
public:
    CWarrStockPane(const Form& form, const ViewTraits& traits, const ColumnLooks& columns, const StockPaneStrip& strip);

    void SetContainerWnd(HWND container) override { m_container = container; }
    void SetTabCaption(const CString& caption) override { m_caption = caption; }
    void SetLayoutMode(int mode) override;

protected:
    void OnInitialUpdate() override;
    void OnDestroy() override;
    bool DoActive(bool) override { return true; }
    void EnableQueryUI(bool enable) override;

    // Follows the underlying's quote ("2330.TW"; empty: none) from now on.
    void HoldUnderlying(const CString& underlying);
    const CString& Underlying() const { return m_underlying; }
    const CString& Caption() const { return m_caption; }

    // The guard is read and cleared before the close goes out: the container deletes the pane once it returns.
    void CloseOwnTab();
    CCloseGuard& CloseGuard() { return m_closeGuard; }

    std::vector<const TradeAccountRec*> StockAccounts(bool selectedOnly) const;

private:
    void ToggleLayout();
    void ReleaseUnderlying();
    void CancelAll(bool selectedOnly);

    void QueryUserOrders(CancelMarket market, const CString& userId) override;
    std::vector<COrder> CollectCancellable(CancelMarket market, const CString& userId) override;
    void SendCancels(CancelMarket market, const std::vector<COrder>& orders) override;
    void TellNothingToCancel() override;
    void CancelPassesEnded(bool) override {}

    const StockPaneStrip& m_strip;
    CButton m_layoutButton;
    CButton m_cancelSelected;
    CButton m_cancelEvery;
    CString m_caption;
    HWND m_container = HWND::None;
    int m_layoutMode = static_cast<int>(WarrantLayout::Both);
    CString m_underlying;
    bool m_underlyingHeld = false;
    CCloseGuard m_closeGuard;
    bool m_cancelSelectedOnly = false;
    CCancelAllEngine m_cancel{*this};
};
