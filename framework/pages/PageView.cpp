#include "framework/pages/PageView.h"

#include "platform/base/ReplyReading.h"
#include "platform/ui/StandardDialogs.h"
#include "resources/common/PageForms.h"

CPageView::CPageView(const Form& form, const PageTraits& traits)
    : CViewTitleBase(form, {.accounts = traits.accounts, .lockAccount = traits.groupsOf.has_value()}),
      m_wndPage(this, IDC_PAGE), m_page(traits), m_cbTrustAccount(this, IDC_ACCOUNT_GROUP)
{
    // The other screens do not follow an account that is picked here.
    OnCommand(IDC_ACCOUNT, [this] { SelectAccountItem(m_accounts.GetCurSel()); });
    OnCommand(IDC_ACCOUNT_GROUP, [this] { OnTrustAccountChange(); });
}

void CPageView::SetUpView()
{
    // The user has not asked for this page, so waiting for it neither locks the button nor ends in a complaint.
    if (m_page.queryOnOpen && DoQuery()) {
        StopQueryTimeout();
        EnableQueryUI(true);
    }
}

void CPageView::EnableDeal(const CString& tsid, bool connected)
{
    m_connected = connected;
    CViewTitleBase::EnableDeal(tsid, connected);
    EnableQueryUI(connected);
    if (m_page.groupsOf)
        FillTrustAccounts();
    if (m_page.emptiedByConnection)
        m_wndPage.SetHtmlText({});
}

void CPageView::EnableQueryUI(bool enable)
{
    CViewTitleBase::EnableQueryUI(enable && m_connected);
}

bool CPageView::SetQueryData(const CString& account, bool query)
{
    const bool set = CViewTitleBase::SetQueryData(account, query);
    const TradeAccountRec* selected = GetSelectedAccount();
    for (int item = 0; selected && item < m_cbTrustAccount.GetCount(); ++item) {
        if (m_cbTrustAccount.GetLBText(item) == selected->filterText)
            m_cbTrustAccount.SetCurSel(item);
    }
    return set;
}

CString CPageView::GetConfigTextOf(DWORD configId, ConfigKey key) const
{
    return GetActiveConfigFace() ? GetActiveConfigFace()->GetConfigText(configId, key) : CString();
}

bool CPageView::AcceptAccount(const TradeAccountRec& account) const
{
    // Where one account stands for its group, it must not be one of another market.
    if (m_page.groupsOf && !m_page.wholeGroup)
        return account.marketKind == *m_page.groupsOf;
    return CViewTitleBase::AcceptAccount(account);
}

void CPageView::FillTrustAccounts()
{
    m_cbTrustAccount.ResetContent();
    for (const CString& group : m_accounts.GetGroups(*m_page.groupsOf))
        m_cbTrustAccount.AddString(group);
    m_cbTrustAccount.SetCurSel(0);
    OnTrustAccountChange();

    // A customer whose accounts form no group of the market asks for one of them alone.
    const bool singleAccounts = !HasGroups() && m_accounts.GetCount() > 0;
    m_accounts.ShowWindow(singleAccounts);
    m_cbTrustAccount.ShowWindow(!singleAccounts);
}

// A query that is running goes on: the choice is for the next one.
void CPageView::OnTrustAccountChange()
{
    if (const std::vector<TradeAccountRec> group = GetGroupAccounts(); !group.empty())
        m_accounts.SetCurSel(m_accounts.FindItem(group.front().accountId));
}

std::vector<TradeAccountRec> CPageView::GetGroupAccounts() const
{
    std::vector<TradeAccountRec> accounts = m_accounts.GetAccounts();
    const CString group = m_cbTrustAccount.GetWindowText();
    std::erase_if(accounts, [&](const TradeAccountRec& account) {
        return account.marketKind != m_page.groupsOf || account.filterText != group;
    });
    return accounts;
}

// For the sign centre, which is told no group for an account that is sent alone.
std::vector<TradeAccountRec> CPageView::GetListedAccounts() const
{
    if (HasGroups())
        return GetGroupAccounts();
    return {{.accountId = m_accounts.GetSelectedAccountId()}};
}

// The page stays until another arrives, so the title band does not name the account that is being asked for.
void CPageView::OnQuery()
{
    if (!IsQueryEnabled())
        return;
    if (m_page.groupsOf && !HasGroups() && !GetSelectedAccount())
        return ShowAccountHint();
    if (!PrepareQuery())
        return;
    SetUserQueryActive(m_page.userQuery);
    if (!DoQuery())
        SetUserQueryActive(false);
}

ITSParam CPageView::MakeParams() const
{
    if (!m_page.signFunction)
        return {};
    return MakeSignCenterParams(*m_page.signFunction, MarketKind::Stock, GetListedAccounts());
}

bool CPageView::MakeRequest()
{
    if (!m_page.groupsOf || !m_page.wholeGroup)
        return SendQuery(m_page.service, MakeParams());
    return SendQuery(m_page.service, MakeParams(),
                     m_accounts.BuildAllAccInfo(*m_page.groupsOf, m_cbTrustAccount.GetWindowText()));
}

bool CPageView::ParseReply(const CString& text)
{
    // A longer reply without both marks of its address has been cut short: that is no answer of "no page".
    const bool bare = IsBareEnvelope(text, m_page.envelopeBytes);
    if (!bare && m_page.reply != PageReply::HtmlText && !CutRowContent(text)) {
        NoteUnreadableReply("no page address in", text);
        return false;
    }
    if (!ShowReply(text))
        ShowNoData(0);
    return true;
}

bool CPageView::ShowReply(const CString& reply)
{
    const bool bare = IsBareEnvelope(reply, m_page.envelopeBytes);
    if (m_page.reply == PageReply::HtmlText) {
        m_wndPage.SetHtmlText(bare ? CString() : CutHtmlText(reply));
        return !bare;
    }

    const std::optional<CString> address = CutPageAddress(reply);
    if (bare || !address)
        return false;
    return m_page.reply == PageReply::AddressInView ? m_wndPage.SetHtmlUrl(*address) : OpenInSystemBrowser(*address);
}
