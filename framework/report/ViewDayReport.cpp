#include "framework/report/ViewDayReport.h"

#include "framework/orders/CellTexts.h"
#include "framework/orders/OrderSetup.h"
#include "platform/trade/TradeDate.h"

#include <utility>

CViewDayReport::CViewDayReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                               std::vector<MarketKind> markets)
    : CViewVirtualReport(form, traits, columns), m_markets(std::move(markets))
{
    OnMessage(WM_TRADE_TAB_CHANGED, [this] { FollowTradeTab(); });
}

void CViewDayReport::EnableDeal(const CString& tsid, bool connected)
{
    // An answer on its way may be for an item that is about to leave the combo.
    StopQuery();
    CViewVirtualReport::EnableDeal(tsid, connected);
    ShowSelection();
}

// Only the active view follows trade events, and hiding a view stops its query: back in front, it may have to catch up.
bool CViewDayReport::DoActive(bool active)
{
    if (active && (m_missedEvent || m_brokenOff))
        PostRequery();
    return CViewVirtualReport::DoActive(active);
}

void CViewDayReport::OnDestroy()
{
    SaveViewState();
    CViewVirtualReport::OnDestroy();
}

void CViewDayReport::OnAccountChanged()
{
    StopQuery();
    RememberedAccountFor(m_markets.front()) = m_accounts.GetSelectedAccountId();
    ShowSelection();
    PostRequery();
}

void CViewDayReport::ShowSelection()
{
    m_shownAccountId = m_accounts.GetSelectedAccountId();
    ForgetRecords();
    SetUpForAccount();
    ApplyColumnVisibility();
    RefreshRows();
}

// One account's rows never stay under the name of another, whoever has made the choice.
void CViewDayReport::FollowSelection()
{
    if (m_accounts.GetSelectedAccountId() != m_shownAccountId)
        ShowSelection();
}

void CViewDayReport::ApplyFilters()
{
    ResetView();
    ApplyColumnVisibility();
    RefreshRows();
}

// A refused filter asked for by the trader queries nothing and changes nothing: the rows, their time, the summary
// and whatever is summed from the day's orders stay those of the last query. A query of the screen's own, after a
// reconnect or an order, still renews the day's orders under the filter last taken, so that no figure goes stale.
bool CViewDayReport::PrepareQuery()
{
    if (!CheckQueryInputs() || (!ReadTypedFilters() && IsUserQueryActive()))
        return false;
    StartCycle();
    return true;
}

void CViewDayReport::OnRequeryMessage()
{
    if (IsQueryEnabled()) {
        // Asked again after an order changed, the list comes back where the trader was reading it.
        const int top = m_report.GetTopRow();
        SetUserQueryActive(false);
        StartCycle();
        m_keptTopRow = top;
    }
    QueryNow();
}

void CViewDayReport::ForgetRecords()
{
    ResetView();
    ClearStore();
    m_chain.Clear();
    m_brokenOff = m_missedEvent = false;
}

void CViewDayReport::StartCycle()
{
    m_keptTopRow.reset();
    ForgetRecords();
    m_chain.Start(ListGroups());
}

// The rows of the groups that did answer are shown, so that their orders can still be cancelled.
void CViewDayReport::BreakOffCycle()
{
    m_chain.Clear();
    m_brokenOff = true;
    RefreshRows();
}

void CViewDayReport::OnQueryStopped()
{
    if (m_chain.GetCurrent())
        BreakOffCycle();
}

CString CViewDayReport::FormatTotal(double sum, int decimals) const
{
    return m_brokenOff ? kNoValueText : FormatPriceCell(sum, decimals);
}

std::vector<CViewDayReport::AccountGroup> CViewDayReport::ListGroups() const
{
    if (const TradeAccountRec* account = GetSelectedAccount()) {
        const auto market = std::ranges::find(m_markets, account->marketKind);
        return {{market == m_markets.end() ? m_markets.front() : *market, {}}};
    }
    // An empty group text would name every account, whose records would then come twice.
    std::vector<AccountGroup> groups;
    for (const MarketKind market : m_markets) {
        for (const CString& filterText : m_accounts.GetGroups(market)) {
            if (!filterText.empty())
                groups.push_back({market, filterText, {}});
        }
        for (const TradeAccountRec& account : m_accounts.GetAccounts()) {
            if (account.marketKind == market && account.filterText.empty())
                groups.push_back({market, {}, account.accountId});
        }
    }
    return groups;
}

bool CViewDayReport::MakeRequest()
{
    const AccountGroup* group = m_chain.GetCurrent();
    if (group && GetQvtViewFace() && SendQuery(MakeGroupRequest(group->market), ListGroupAccounts(*group)))
        return true;
    BreakOffCycle();
    return false;
}

std::vector<KXP_ACCOUNT_INFO> CViewDayReport::ListGroupAccounts(const AccountGroup& group) const
{
    if (group.accountId.empty())
        return m_accounts.BuildAllAccInfo(group.market, group.filterText);
    std::vector<KXP_ACCOUNT_INFO> accounts;
    if (std::optional<KXP_ACCOUNT_INFO> account = m_accounts.BuildAccInfoFor(group.accountId))
        accounts.push_back(std::move(*account));
    return accounts;
}

bool CViewDayReport::MakeResult(const ITSResult& result)
{
    const AccountGroup* group = m_chain.GetCurrent();
    if (!group || !StoreResult(result, group->market)) {
        BreakOffCycle();
        return false;
    }
    ShowQueryTime(result.GetServerTime());
    if (m_chain.Advance()) {
        ContinueQuery();
        return true;
    }
    RefreshRows();
    if (const std::optional<int> top = std::exchange(m_keptTopRow, std::nullopt))
        m_report.SetTopRow(*top);
    return true;
}

bool CViewDayReport::IsEmergingTabShown() const
{
    return GetQvtViewFace() && GetQvtViewFace()->GetCurrentTradeTab() == TradeTab::Emerging;
}

int CViewDayReport::GetQueryDate(TradeType type)
{
    return GetTradeDateInt(GetQvtViewFace() ? GetQvtViewFace()->GetServiceName(*this) : CString(), type);
}

bool CViewDayReport::CompleteOrder(COrder& order)
{
    // With one account chosen, a row of another account is no row of this one, even where it is the customer's.
    const TradeAccountRec* account = m_accounts.FindAccountById(order.accountId);
    if (!account || (!m_shownAccountId.empty() && account->accountId != m_shownAccountId))
        return false;
    EnsureOrderTSID(order);
    ApplyOrderDefaults(order);
    SetOrderAccount(order, *account);
    return true;
}

std::optional<KXP_ACCOUNT_INFO> CViewDayReport::BuildEventAccount(const TradeNotifyRecord& event) const
{
    const bool shown = m_shownAccountId.empty() || m_shownAccountId == event.accountId;
    return shown ? m_accounts.BuildAccInfoFor(event.accountId) : std::nullopt;
}

void CViewDayReport::OpenSymbolLink(COrder order, SymbolLinkMode mode)
{
    if (!GetQvtViewFace())
        return;
    if (const CWnd* frame = GetTopLevelParent()) {
        const bool emerging = order.tradeType == TradeType::Emerging;
        SendMessage(frame->GetSafeHwnd(), WM_FRAME_COMMAND, FrameCommand::SelectQuoteLayout,
                    emerging ? QuoteLayout::Emerging : QuoteLayout::Listed);
    }
    order.origin = SymbolLink{};
    GetQvtViewFace()->OpenSymbolLink(TradeTab::Stock, mode, -1, std::move(order));
}

CString CViewDayReport::GetCacheKey() const
{
    return CString(GetClassName()) + (IsEmergingTabShown() ? "1" : "0");
}

void CViewDayReport::SaveViewState()
{
    const TradeAccountRec* account = GetSelectedAccount();
    if (CQvtCacheItem* item = account ? GetResetCacheItem(GetCacheKey()) : nullptr) {
        item->account = account->accountId;
        SaveCacheChoices(*item);
    }
}

bool CViewDayReport::RestoreCachedResult()
{
    const CQvtCacheItem* item = FindCacheItem(GetCacheKey());
    if (!item || !SelectAccount(item->account, false))
        return false;
    FollowSelection();
    RestoreCacheChoices(*item);
    ApplyFilters();
    return true;
}

void CViewDayReport::FollowTradeTab()
{
    const CString accountBefore = m_shownAccountId;
    OnTradeTabChanged();
    if (!RestoreCachedResult())
        ApplyFilters();
    if (m_shownAccountId != accountBefore)
        PostRequery();
}
