// CViewTitleBase: listing, choosing and remembering accounts.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/orders/OrderSetup.h"
#include "framework/view/ViewTitleBase.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Forms.h"
#include "resources/common/Strings.h"

#include <algorithm>
#include <utility>

void CViewTitleBase::EnableDeal(const CString& tsid, bool connected)
{
    UpdateConnection(tsid, connected);
    if (m_traits.emptyOnConnect)
        ResetView();
}

void CViewTitleBase::UpdateConnection(const CString& tsid, bool connected)
{
    if (!connected) {
        // What the screen had asked for, to be shown again once the line is back.
        if (m_hasAsked && !m_lineDropped)
            m_askedAtDrop = m_accounts.IsAllAccountsSelected() ? CString() : m_accounts.GetSelectedAccountId();
        m_lineDropped = true;
        DealMgr()->CancelRequest();
        StopQuery();
        ClearInitialUpdated();
        if (!m_traits.keepsReply)
            ForgetKeptResult();
    }
    if (!m_accounts.IsWindow())
        return;

    const bool allAccountsSelected = m_accounts.IsAllAccountsSelected();
    m_accounts.Clear();
    if (connected) {
        FillAccounts(tsid, allAccountsSelected);
        return;
    }
    m_accountLabel.SetWindowText({});
    ClearQueryTime();
    ResetView();
}

void CViewTitleBase::FillAccounts(const CString& tsid, bool keepAllAccounts)
{
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(tsid);
    if (!service)
        return;
    std::vector<TradeAccountRec> accounts = service->accounts;
    std::erase_if(accounts, [this](const TradeAccountRec& account) { return !AcceptAccount(account); });
    if (accounts.empty())
        return;

    const MarketKind market = accounts.back().marketKind;
    m_accounts.Fill(std::move(accounts), HasAllAccountsItem());
    int item = 0;
    if (!keepAllAccounts && m_traits.rememberedAccount && !KeepSelectedAccount())
        item = std::max(m_accounts.FindItem(RememberedAccountFor(market)), 0);
    // Back after a dropped line, the screen shows again what it showed, for the account that it showed.
    const std::optional<CString> askAgain = std::exchange(m_askedAtDrop, std::nullopt);
    m_lineDropped = false;
    if (askAgain && m_accounts.FindItem(*askAgain) >= 0)
        item = m_accounts.FindItem(*askAgain);
    else if (askAgain && askAgain->empty() && HasAllAccountsItem())
        item = 0;
    SelectAccountItem(item);
    OnAccountSelected(item, false);

    const bool blocked = CDealMgr::bDelayQuery || (GetQvtViewFace() && GetQvtViewFace()->IsAutoQueryBlocked());
    if (!m_queryButton.IsWindow() || blocked)
        return;
    if (askAgain)
        AskAgainAfterDrop();
    else if (IsAutoQuery() && market == MarketKind::All)
        PostCommand(IDC_QUERY);
    else if (IsAutoQuery())
        PostRequery();
}

void CViewTitleBase::AskAgainAfterDrop()
{
    PostMessage(GetSafeHwnd(), WM_ASK_AGAIN);
}

bool CViewTitleBase::OnAccountSelected(int index, bool update)
{
    const TradeAccountRec* account = m_accounts.GetAccount(index);
    const bool allAccounts = index == 0 && m_accounts.GetCount() > 0 && HasAllAccountsItem();
    if (!account && !allAccounts) {
        if (IsUserQueryActive())
            ShowAccountHint();
        return false;
    }
    if (update) {
        // The band must not go on naming one account above the figures of all of them.
        m_accountLabel.SetWindowText(m_accounts.GetLBText(index));
        ClearQueryTime();
    }
    return true;
}

bool CViewTitleBase::SelectAccount(const CString& accountId, bool update)
{
    const int item = m_accounts.FindItem(accountId);
    if (item == CComboBox::kNone)
        return false;
    SelectAccountItem(item);
    return OnAccountSelected(item, update);
}

void CViewTitleBase::SelectAccountItem(int index)
{
    m_accounts.SetCurSel(index);
    StopQueryOfOtherAccount();
}

bool CViewTitleBase::SelectLinkedAccount(const std::vector<COrder>& orders)
{
    for (int item = 0; !orders.empty() && item < m_accounts.GetCount(); ++item) {
        if (m_accounts.GetLBText(item) == orders.front().symbol) {
            const int before = m_accounts.GetCurSel();
            SelectAccountItem(item);
            FollowHostChoice(before);
            return true;
        }
    }
    return false;
}

void CViewTitleBase::QueryLinkedAccount(const std::vector<COrder>& orders, CEdit& symbolEdit)
{
    if (!SelectLinkedAccount(orders))
        return;
    StopQuery();
    symbolEdit.SetWindowText({});
    ResetView();
    ContinueQuery();
}

void CViewTitleBase::FollowHostChoice(int itemBefore)
{
    if (m_accounts.GetCurSel() == itemBefore)
        return;
    m_accountLabel.SetWindowText({});
    ClearQueryTime();
    OnAccountSetByHost();
}

void CViewTitleBase::OnAccountChanged()
{
    if (m_traits.emptyOnAccountChange)
        ResetView();
}

void CViewTitleBase::OnAccountComboChange()
{
    StopQueryOfOtherAccount();
    OnAccountSelected(m_accounts.GetCurSel(), false);
    if (const TradeAccountRec* account = GetSelectedAccount())
        CDealMgr::strAccLastTradeID = account->accountId;
    OnAccountChanged();
}

bool CViewTitleBase::IsAskedAccount(std::string_view rowAccount) const
{
    const std::string_view account = TrimView(rowAccount);
    if (account.empty())
        return true;
    const bool asked =
        m_queried.accountId.empty()
            ? std::ranges::any_of(m_accounts.GetAccounts(),
                                  [&](const TradeAccountRec& listed) { return listed.accountId == account; })
            : m_queried.accountId == account;
    if (!asked)
        GetLogMgr()->WriteLog(GetClassName(), "CHECK_RESULT", Format("Account:%s NotAsked", CString(account)));
    return asked;
}

// An answer must never be taken for that of an account that was chosen after the question.
void CViewTitleBase::StopQueryOfOtherAccount()
{
    if (m_accounts.GetSelectedAccountId() == m_queried.accountId)
        return;
    m_cycle.Supersede();
    if (m_cycle.IsBusy())
        StopQuery();
}

void CViewTitleBase::RememberAccount(MarketKind kind)
{
    StopQuery();
    RememberedAccountFor(kind) = m_accounts.GetSelectedAccountId();
}

bool CViewTitleBase::SetQueryData(const CString& account, bool query)
{
    const int before = m_accounts.GetCurSel();
    SelectAccount(account, false);
    FollowHostChoice(before);
    if (query && m_queryButton.IsWindow())
        PostCommand(IDC_QUERY);
    return true;
}

bool CViewTitleBase::SetQueryData(const COrder& order)
{
    return SetQueryData(order.accountId, true);
}

bool CViewTitleBase::FillOrderAccount(COrder& order) const
{
    const TradeAccountRec* account = GetSelectedAccount();
    if (account)
        SetOrderAccount(order, *account);
    return account != nullptr;
}

bool CViewTitleBase::IsTradeConnected()
{
    return IsConnected(DealMgr()->TradeConnState(DealMgr()->GetActServiceTSID()));
}

void CViewTitleBase::ShowAccountHint()
{
    UINT hint = m_accounts.GetCount() == 0 ? IDS_MSG_NO_ACCOUNT : IDS_MSG_SELECT_ACCOUNT;
    if (!IsTradeConnected())
        hint = IDS_MSG_NOT_CONNECTED;
    ShowViewMessageId(this, hint);
    m_accounts.SetFocus();
}
