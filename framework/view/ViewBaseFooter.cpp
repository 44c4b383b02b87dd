#include "framework/view/ViewBaseFooter.h"

#include "framework/Library.h"
#include "framework/host/HostMessages.h"
#include "framework/orders/OrderSetup.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Files.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/TradeBar.h"
#include "resources/common/Forms.h"

namespace {

const ViewClass<CViewBaseFooter> kClass{"CViewBaseFooter"};

void SelectTab(ITradeTabControl& tabs, int index)
{
    if (tabs.GetCurSel() != index)
        tabs.SetCurSel(index);
}

} // namespace

CViewBaseFooter::CViewBaseFooter() : CViewBaseFooter(Form{IDD_VIEW_BASE}) {}

CViewBaseFooter::CViewBaseFooter(const Form& form, bool autoQuery)
    : CViewBase(form.WithBottom(Slot{IDC_FOOTER})), m_footer(this, IDC_FOOTER), m_autoQuery(autoQuery)
{}

void CViewBaseFooter::OnCreate()
{
    m_footer.ShowWindow(false);
    if (GetFooterID() != 0)
        LoadFooter(GetFooterID());
}

void CViewBaseFooter::OnInitialUpdate()
{
    m_initialUpdated = true;
    if (GetFooterID() != 0 && m_footerHeight == 0)
        LoadFooter(GetFooterID());

    const CString service = DealMgr()->GetActServiceTSID();
    EnableDeal(service, IsConnected(DealMgr()->TradeConnState(service)));
}

void CViewBaseFooter::LoadFooter(DWORD footerId)
{
    const std::optional<FooterPage> page = DealMgr()->GetFooter(DealMgr()->GetActServiceTSID(), footerId);
    if (!page || (page->url.empty() && page->html.empty()))
        return;
    m_footerHeight = std::max(DealMgr()->GetFooterHeight(footerId), 0);
    if (m_footerHeight == 0)
        return;

    m_footer.SetFixedHeight(m_footerHeight);
    m_footer.ShowWindow(true);
    if (page->url.empty())
        m_footer.SetHtmlText(page->html);
    else
        m_footer.SetHtmlUrl(page->url);
}

bool CViewBaseFooter::SaveUserFile(const CString& fileName, std::string_view bytes)
{
    if (!GetQvtViewFace())
        return false;
    const CString path = JoinPath(GetQvtViewFace()->GetUserFolder(), fileName);
    if (WriteFileBytes(path, bytes))
        return true;
    GetLogMgr()->WriteLog("CViewBaseFooter", "SaveUserFile", "Cannot write " + path);
    return false;
}

std::optional<std::string> CViewBaseFooter::ReadUserFile(const CString& fileName) const
{
    if (!GetQvtViewFace())
        return std::nullopt;
    return ReadFileBytes(JoinPath(GetQvtViewFace()->GetUserFolder(), fileName));
}

HWND CViewBaseFooter::GetHostActiveWnd() const
{
    return GetQvtViewFace() ? GetQvtViewFace()->GetActiveViewWnd() : HWND::None;
}

HWND CViewBaseFooter::GetHostHwnd()
{
    const CWnd* window = GetQvtViewFace() ? GetQvtViewFace()->GetHostWnd(*this) : nullptr;
    return window ? window->GetSafeHwnd() : HWND::None;
}

bool CViewBaseFooter::PrefillTradeDialog(const COrder& order)
{
    CTradeBar* bar = GetQvtViewFace() ? GetQvtViewFace()->GetTradeBar() : nullptr;
    CTradeBarCtxInterface* dialog = bar ? bar->GetActiveTradeDlgInterface() : nullptr;
    if (!dialog)
        return false;
    if (!bar->ChangeTrade(order.dealKind, DealMgr()->GetActServiceTSID())) {
        // An order that the entry cannot take empties it: the one entered before must not stand for this one.
        dialog->SetOrder(order);
        return false;
    }
    dialog->SetTradeType(TradeType::AllStock);
    dialog->SetCreditType(DealMgr()->GetCreditType());
    dialog->SetOrder(order);
    return true;
}

bool CViewBaseFooter::PrefillTradeBar(const COrder& order)
{
    CQvtViewInterface* host = GetQvtViewFace();
    CTradeBar* bar = host ? host->GetTradeBar() : nullptr;
    if (!bar || !bar->ChangeTrade(order.dealKind, host->GetServiceName(*this)))
        return false;
    CTradeBarCtxInterface* entry = bar->GetActiveTradeDlgInterface();
    if (!entry || !entry->IsReady())
        return false;
    entry->SetOrder(order);
    return true;
}

bool CViewBaseFooter::PostToTradeTab(COrder order)
{
    const HWND host = GetHostHwnd();
    if (host == HWND::None || !GetQvtViewFace())
        return false;
    order.origin = {}; // the host outlives the row
    const TradeTabPosition tab = GetQvtViewFace()->FindTradeTab(
        order.flags & OrderFlag::PreOrder ? TradeTabKind::Emerging : TradeTabKind::Stock);
    PostMessage(host, WM_HOST_NEW_ORDER, static_cast<TradeTab>(tab.panel - kTradePanelBase), tab.index,
                std::move(order));
    return true;
}

bool CViewBaseFooter::ShowInOrderListTab(std::vector<COrder> orders)
{
    CQvtViewInterface* host = GetQvtViewFace();
    if (!host)
        return false;
    const int index = host->FindTradeTab(TradeTabKind::OrderList).index;
    ITradeTabControl* tabs = host->GetTradeTabControl();
    if (!tabs || index < 0)
        return false;
    SelectTab(*tabs, index);
    SendMessage(host->GetActiveViewWnd(), WM_HOST_ORDER, HostOrderCommand::ShowInOrderTab, std::move(orders));
    return true;
}

bool CViewBaseFooter::SendHostOrder(HostOrderCommand command, const COrder& order)
{
    if (!GetQvtViewFace())
        return false;
    SendMessage(GetHostHwnd(), WM_HOST_ORDER, command, {order});
    return true;
}

void CViewBaseFooter::ActivateTradeTab(DealKind kind, int tab, int param)
{
    CQvtViewInterface* host = GetQvtViewFace();
    if (!host)
        return;
    const TradeTab current = host->GetCurrentTradeTab();
    TradeTab target = current;
    if (IsTaiwanStock(kind))
        target = kind == DealKind::Emerging ? TradeTab::Emerging : TradeTab::Stock;

    host->SetTradeTabParam(param);
    if (target != current)
        PostMessage(GetHostHwnd(), WM_HOST_TRADE_TAB, static_cast<int>(target) + kTradePanelBase, tab);
    else if (ITradeTabControl* tabs = host->GetTradeTabControl())
        SelectTab(*tabs, tab);
}

void CViewBaseFooter::ApplyOrderDefaults(COrder& order)
{
    if (IActReportConfig* config = GetActiveConfigFace()) {
        OrderSetting setting;
        if (!config->HasOrderSetting(order, false) && config->GetDefaultOrderSetting(order.settingsKey, setting))
            order.defaultText = setting.defaultText;
        config->ApplyOrderSetting(order);
    }
    NormalizeOrderKinds(order);
}
