// A combo of trading accounts, perhaps headed by an item that stands for all of them.
#pragma once

#include "platform/proxy/AccountInfo.h"
#include "platform/trade/TradeAccount.h"
#include "platform/ui/Controls.h"

#include <optional>
#include <vector>

// It keeps its own copies of the records, which last until it is filled again.
class CAccountCombo : public CComboBox
{
public:
    using CComboBox::CComboBox;

    // Selects nothing. The all-accounts item needs at least two accounts.
    void Fill(std::vector<TradeAccountRec> accounts, bool allAccountsItem);
    void Clear() { Fill({}, false); }

    const std::vector<TradeAccountRec>& GetAccounts() const { return m_accounts; }
    // Null for the all-accounts item and for an index without an item.
    const TradeAccountRec* GetAccount(int index) const;
    const TradeAccountRec* GetSelectedAccount() const { return GetAccount(GetCurSel()); }
    CString GetSelectedAccountId() const;
    bool IsAllAccountsSelected() const { return m_hasAllItem && GetCurSel() == 0; }

    const TradeAccountRec* FindAccountById(const CString& id) const;
    // The item of that account, ignoring case; kNone when there is none.
    int FindItem(const CString& id) const;

    // The distinct filter texts of the accounts of that market, in the combo's order.
    std::vector<CString> GetGroups(MarketKind kind) const;

    // The records that a request carries.
    std::optional<KXP_ACCOUNT_INFO> BuildAccInfo() const { return BuildAccInfoFor(GetSelectedAccountId()); }
    std::optional<KXP_ACCOUNT_INFO> BuildAccInfoFor(const CString& accountId) const;
    // Without a filter the selected account, whatever its market. With one, or for the all-accounts item, every
    // account of that market that has the filter text.
    std::vector<KXP_ACCOUNT_INFO> BuildAllAccInfo(MarketKind kind, const CString& filter) const;

private:
    int FirstAccountItem() const { return m_hasAllItem ? 1 : 0; }

    std::vector<TradeAccountRec> m_accounts;
    bool m_hasAllItem = false;
};
