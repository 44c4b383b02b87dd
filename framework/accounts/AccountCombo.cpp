/*
 * Keeps the account records in step with the combo's items, so that an item index leads to a
 * record and records lead to the account data of a request. An all-accounts item takes index 0 and
 * moves each account one item down, which FirstAccountItem accounts for.
 */
#include "framework/accounts/AccountCombo.h"

#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"

void CAccountCombo::Fill(std::vector<TradeAccountRec> accounts, bool allAccountsItem)
{
    m_accounts = std::move(accounts);
    // Counted on m_accounts because the argument has been moved from.
    m_hasAllItem = allAccountsItem && m_accounts.size() > 1;
    ResetContent();
    if (m_hasAllItem)
        AddString(LoadStringById(IDS_ALL_ACCOUNTS));
    for (const TradeAccountRec& account : m_accounts)
        AddString(account.displayText);
}

const TradeAccountRec* CAccountCombo::GetAccount(int index) const
{
    // With the all-accounts item, item 1 gives position 0, and item 0 gives -1 and so null.
    const int position = index - FirstAccountItem();
    return position >= 0 && position < std::ssize(m_accounts) ? &m_accounts[position] : nullptr;
}

CString CAccountCombo::GetSelectedAccountId() const
{
    const TradeAccountRec* account = GetSelectedAccount();
    return account ? account->accountId : CString();
}

const TradeAccountRec* CAccountCombo::FindAccountById(const CString& id) const
{
    const auto found = std::ranges::find(m_accounts, id, &TradeAccountRec::accountId);
    return found == m_accounts.end() ? nullptr : &*found;
}

int CAccountCombo::FindItem(const CString& id) const
{
    // Starting past the all-accounts item keeps GetAccount from returning null here.
    for (int item = FirstAccountItem(); item < GetCount(); ++item) {
        if (EqualsNoCase(GetAccount(item)->accountId, id))
            return item;
    }
    return kNone;
}

std::vector<CString> CAccountCombo::GetGroups(MarketKind kind) const
{
    std::vector<CString> groups;
    for (const TradeAccountRec& account : m_accounts) {
        if (account.marketKind == kind && std::ranges::find(groups, account.filterText) == groups.end())
            groups.push_back(account.filterText);
    }
    return groups;
}

std::optional<KXP_ACCOUNT_INFO> CAccountCombo::BuildAccInfoFor(const CString& accountId) const
{
    const TradeAccountRec* account = FindAccountById(accountId);
    if (!account)
        return std::nullopt;
    return DealMgr()->BuildRequestAccInfo(DealMgr()->GetTSObject(), account->accountId, account->secondId);
}

std::vector<KXP_ACCOUNT_INFO> CAccountCombo::BuildAllAccInfo(MarketKind kind, const CString& filter) const
{
    // With no selection the result is empty, even when a filter is given.
    if (GetCurSel() == kNone)
        return {};
    const TradeAccountRec* only = filter.empty() ? GetSelectedAccount() : nullptr;
    std::vector<KXP_ACCOUNT_INFO> records;
    for (const TradeAccountRec& account : m_accounts) {
        const bool inGroup = account.marketKind == kind && (filter.empty() || account.filterText == filter);
        // A single selected account is matched by its address in m_accounts, so its market is not
        // looked at; otherwise the group test decides.
        if (only ? &account != only : !inGroup)
            continue;
        if (std::optional<KXP_ACCOUNT_INFO> record = BuildAccInfoFor(account.accountId))
            records.push_back(std::move(*record));
    }
    return records;
}
