// The base of the screens of the day's orders and fills, which show one account or all of them.
//
// A query for all accounts takes one request for each group of accounts, one after the other. The screen collects the
// answers in a store of its own and makes its rows from that after the last one. No answer is cached: the host keeps
// only the account and the filter choices for the view's next life.
#pragma once

#include "framework/query/QueryChain.h"
#include "framework/report/ViewVirtualReport.h"

#include <optional>

class CViewDayReport : public CViewVirtualReport
{
public:
    // The groups are asked market by market, in this order. The first is the market whose account is remembered.
    CViewDayReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                   std::vector<MarketKind> markets);

    void EnableDeal(const CString& tsid, bool connected) override;
    bool DoActive(bool active) override;

protected:
    // Null when nothing can be asked. The accounts are added by the base.
    virtual std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind market) = 0;
    // False for a result that cannot be read, which ends the query.
    virtual bool StoreResult(const ITSResult& result, MarketKind market) = 0;
    // The grid is empty by then.
    virtual void ClearStore() = 0;
    // Makes the rows and the totals from the store, under the filters as they stand.
    virtual void RefreshRows() = 0;

    // For the query button, and the query asked again after a reconnect. False when what was typed names nothing,
    // which the user has been told: the filter last taken then stays, and the button queries nothing.
    virtual bool ReadTypedFilters() { return true; }
    // What must hold for any query to go out, such as its dates; false once the user has been told why not.
    virtual bool CheckQueryInputs() { return true; }
    // Fits the controls to the selected item of the account combo, or to there being none.
    virtual void SetUpForAccount() {}
    // The host has gone to another of its pages of order entry.
    virtual void OnTradeTabChanged() {}

    // After a change of filter: the rows anew, in their default order and without a request.
    void ApplyFilters();

    // A sum over the store as a whole amount; "--" when the last query broke off, for it may then lack any part.
    CString FormatTotal(double sum, int decimals = 0) const;

    bool IsEmergingTabShown() const;
    // The trade date of that trade type, as yyyymmdd.
    int GetQueryDate(TradeType type);
    // Gives an imported order its service, settings and account; false when the account is not one of the view's, or
    // not the one chosen.
    bool CompleteOrder(COrder& order);
    // For the look-up that follows an event; nothing unless its account is among those shown.
    std::optional<KXP_ACCOUNT_INFO> BuildEventAccount(const TradeNotifyRecord& event) const;
    void OpenSymbolLink(COrder order, SymbolLinkMode mode);

    void SetUpView() override { RestoreCachedResult(); }
    void OnDestroy() override;

private:
    struct AccountGroup
    {
        MarketKind market;
        CString filterText; // empty for the selected account
        CString accountId;  // an account that shares no group is asked alone
    };

    bool PrepareQuery() override;
    void OnRequeryMessage() override;
    bool MakeRequest() override;
    bool MakeResult(const ITSResult& result) override;
    void OnQueryError() override { BreakOffCycle(); }
    void OnQueryStopped() override;
    void OnTradeEventMissed() override { m_missedEvent = true; }
    void OnAccountChanged() override;
    void OnAccountSetByHost() override { FollowSelection(); }
    CString GetCacheKey() const override;
    bool RestoreCachedResult() override;

    std::vector<AccountGroup> ListGroups() const;
    std::vector<KXP_ACCOUNT_INFO> ListGroupAccounts(const AccountGroup& group) const;
    void ForgetRecords();
    void StartCycle();
    void BreakOffCycle();
    void ShowSelection();
    void FollowSelection();
    void FollowTradeTab();
    void SaveViewState();

    std::vector<MarketKind> m_markets;
    CQueryChain<AccountGroup> m_chain;
    CString m_shownAccountId; // whose records the store holds; empty for all accounts
    bool m_brokenOff = false;
    std::optional<int> m_keptTopRow; // where a requery puts the list back once every group has answered
    bool m_missedEvent = false;
};
