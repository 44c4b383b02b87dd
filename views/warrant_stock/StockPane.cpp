#include "views/warrant_stock/StockPane.h"

#include "framework/Library.h"
#include "framework/view/ViewMessage.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "resources/warrant_stock/Forms.h"

#include <utility>

namespace {

constexpr const char* kMsgNothingToCancel = "無可刪除的委託單!!";

} // namespace

CWarrStockPane::CWarrStockPane(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                               const StockPaneStrip& strip)
    : CViewTitleReport(form, traits, columns), m_strip(strip), m_layoutButton(this, IDC_ENLARGE),
      m_cancelSelected(this, IDC_CANCEL_SELECTED), m_cancelEvery(this, IDC_CANCEL_EVERY_ACCOUNT)
{
    SetKeepRequestOnHide(true);
    WatchStockMgr();
    OnCommand(IDC_CANCEL_SELECTED, [this] { CancelAll(true); });
    OnCommand(IDC_CANCEL_EVERY_ACCOUNT, [this] { CancelAll(false); });
    // Which accounts answered is not read: the flow asks for the next one on every notice.
    OnMessage(WM_ORDER_QUERY_DONE,
              [this](OrderQueryKind, OrderQueryState) { m_cancel.OnQueryDone(CancelMarket::Stock, true); });
    OnCommand(IDC_CLOSE_OWN_TAB, [this] { CloseOwnTab(); });
    OnCommand(IDC_ENLARGE, [this] { ToggleLayout(); });
}

void CWarrStockPane::SetLayoutMode(int mode)
{
    m_layoutMode = mode;
    m_layoutButton.SetWindowText(mode == static_cast<int>(m_strip.enlarged) ? "還原" : "放大");
}

void CWarrStockPane::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    ShowTitleBand(false); // the tab's caption names the pane
    TradeCenter()->AddNotifyWnd(GetSafeHwnd());
}

void CWarrStockPane::OnDestroy()
{
    TradeCenter()->RemoveNotifyWnd(GetSafeHwnd());
    m_cancel.ClearCollected();
    ClearRecords();
    ReleaseUnderlying();
    CViewTitleReport::OnDestroy();
}

void CWarrStockPane::EnableQueryUI(bool enable)
{
    m_cancelSelected.EnableWindow(enable);
    m_cancelEvery.EnableWindow(enable);
    m_accounts.EnableWindow(enable);
}

void CWarrStockPane::HoldUnderlying(const CString& underlying)
{
    ReleaseUnderlying();
    m_underlying = underlying;
    m_underlyingHeld = !underlying.empty() && StockMgr()->AddPoolStockKey(underlying);
}

void CWarrStockPane::ReleaseUnderlying()
{
    if (std::exchange(m_underlyingHeld, false))
        StockMgr()->DelPoolStockKey(m_underlying);
}

void CWarrStockPane::CloseOwnTab()
{
    if (m_closeGuard.TakeClose() && m_container != HWND::None)
        SendMessage(m_container, WM_WARR_STOCK_CLOSE_TAB, m_strip.closeStrip);
}

void CWarrStockPane::ToggleLayout()
{
    if (m_container == HWND::None)
        return;
    const int both = static_cast<int>(WarrantLayout::Both);
    SetLayoutMode(m_layoutMode == both ? static_cast<int>(m_strip.enlarged) : both);
    SendMessage(m_container, WM_WARR_STOCK_LAYOUT, m_layoutMode);
}

std::vector<const TradeAccountRec*> CWarrStockPane::StockAccounts(bool selectedOnly) const
{
    std::vector<const TradeAccountRec*> accounts;
    if (selectedOnly) {
        if (const TradeAccountRec* account = GetSelectedAccount(); account && account->marketKind == MarketKind::Stock)
            accounts.push_back(account);
        return accounts;
    }
    for (const TradeAccountRec& account : m_accounts.GetAccounts())
        accounts.push_back(&account);
    return accounts;
}

// A second start while a flow runs is ignored.
void CWarrStockPane::CancelAll(bool selectedOnly)
{
    GetLogMgr()->WriteLog(m_strip.logSource, "OnDeleteOder", selectedOnly ? "755" : "758");
    if (m_cancel.IsRunning())
        return;
    m_cancelSelectedOnly = selectedOnly;
    m_cancel.Start(CancelUserIds(StockAccounts(selectedOnly), MarketKind::Stock), std::vector<CString>{});
}

void CWarrStockPane::QueryUserOrders(CancelMarket, const CString& userId)
{
    TradeCenter()->QueryStockOrder(userId);
}

std::vector<COrder> CWarrStockPane::CollectCancellable(CancelMarket, const CString& userId)
{
    std::vector<COrder> cancellable;
    for (const TradeAccountRec* account : StockAccounts(m_cancelSelectedOnly)) {
        if (!EqualsNoCase(account->ownerId, userId))
            continue;
        const std::vector<COrder> orders = TradeCenter()->GetQueryData(account->accountId, OrderQueryKind::Stock);
        GetLogMgr()->WriteLog(m_strip.logSource, "ACCOUNT RPT",
                              Format("%s[%d]", account->accountId, static_cast<int>(orders.size())));
        for (COrder order : orders) {
            if (!order.Allows(OrderAllows::Cancel))
                continue;
            order.accountId = account->accountId;
            order.accountText = account->displayText;
            order.secondAccountId = account->secondId;
            GetLogMgr()->WriteLog(m_strip.logSource, "DELETE RPT", Format("%s[%s]", order.accountId, order.orderNo));
            cancellable.push_back(std::move(order));
        }
    }
    return cancellable;
}

void CWarrStockPane::SendCancels(CancelMarket, const std::vector<COrder>& orders)
{
    SendOrders(RowCommand::Cancel, orders);
    GetLogMgr()->WriteLog(m_strip.logSource, "Send CancelOrder", "OK");
}

void CWarrStockPane::TellNothingToCancel()
{
    ShowViewMessage(this, kMsgNothingToCancel);
}
