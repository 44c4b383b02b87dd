// The base of every query screen: the title band, the account combo and the cycle of request and result.
//
// The query button leads through OnQuery, PrepareQuery and DoQuery to MakeRequest; the answer through ProcessResult to
// MakeResult and ParseReply. A simple screen overrides only MakeRequest and ParseReply.
#pragma once

#include "framework/accounts/AccountCombo.h"
#include "framework/controls/Labels.h"
#include "framework/query/RequestCycle.h"
#include "framework/view/ViewBaseFooter.h"
#include "framework/view/ViewTraits.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/TradeNotify.h"
#include "platform/ui/StandardDialogs.h"

#include <optional>

// What a view has queried, for the others to decide whether they should query again.
enum class RefreshKind
{
    Stock = 1,
    FutOpt = 2,
    HongKong = 3
};

class CViewTitleBase : public CViewBaseFooter
{
public:
    CViewTitleBase();
    // The title band goes on top of the form.
    CViewTitleBase(const Form& form, const ViewTraits& traits);
    ~CViewTitleBase() override;

    void OnInitialUpdate() override;
    void EnableDeal(const CString& tsid, bool connected) override;
    bool SetQueryData(const CString& account, bool query) override;
    bool SetQueryData(const COrder& order) override;
    // Whether the active trade service is connected.
    static bool IsTradeConnected();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShowWindow(bool show) override;

    // The view's own share of an initial update: the accounts are listed by now, and nothing is shown yet.
    virtual void SetUpView() {}
    // The housekeeping tick.
    virtual void OnHousekeepingTick() {}
    const ViewTraits& GetTraits() const { return m_traits; }

    // The band (ViewTitleBase.cpp).

    void SetTitle(UINT stringId);
    void ShowTitleBand(bool show);
    // An empty server time shows the local one.
    void ShowQueryTime(const CString& serverTime);
    // Tells the user when there are no rows, and returns whether it did: in a box over a screen that is shown, else in
    // the screen's own band, as for one that asked again by itself in the background.
    bool ShowNoData(size_t count);
    // What a query has to tell before or after its answer: in a box over the screen for the user's own query, else
    // beside the time of the query, in the screen's own band. A screen that asks again by itself, as after a dropped
    // line while it is in the background, thus opens no box over the screen that the user is looking at.
    void SayOfQuery(const CString& text, MessageIcon icon);
    // Fills the combo with the trade types of a market, and then acts as if the user had picked the first.
    void FillOrderKindCombo(CComboBox& combo, bool stock, bool alternativeNames);
    // The box's symbol as the host resolves it, empty for an empty box; nothing when it names no symbol. A bare code
    // is one of the market given, or, for Any, a Taiwan stock's. A query that the screen asks by itself looks the code
    // up as the host does, and says a refusal in its own place.
    std::optional<ResolvedSymbol> ResolveTypedSymbol(CEdit& edit, SymbolMarket market = SymbolMarket::Any);
    // The service's name for a currency, or else its id.
    static CString GetCurrencyName(const CString& id);

    // Accounts (ViewTitleAccounts.cpp). Selecting another account, in whatever way, stops a running query.

    virtual bool AcceptAccount(const TradeAccountRec& account) const { return m_traits.accounts(account); }
    virtual bool HasAllAccountsItem() const { return m_traits.allAccountsItem; }
    virtual bool KeepSelectedAccount() const { return false; }
    // Back after a dropped line, a screen that had asked asks again, as its query button would, with the account,
    // the dates and the code that the user chose, so that it shows what it showed without a click. The query is the
    // screen's own, not the user's: what it has to tell is said in the screen's own place.
    virtual void AskAgainAfterDrop();
    // Whether the item can be queried; with `update` the band also names it.
    virtual bool OnAccountSelected(int index, bool update);
    // The user has picked another item.
    virtual void OnAccountChanged();
    // The host has chosen another account, perhaps without a query: the old one's rows must not stay under its name.
    virtual void OnAccountSetByHost() { ResetView(); }

    bool SelectAccount(const CString& accountId, bool update);
    void SelectAccountItem(int index);
    // A link from another screen carries the account's display text as the symbol of its first order.
    bool SelectLinkedAccount(const std::vector<COrder>& orders);
    // Follows such a link with a query of the whole account: the old account's answer does not come in after the
    // choice, nor do its rows stay under the new name.
    void QueryLinkedAccount(const std::vector<COrder>& orders, CEdit& symbolEdit);
    const TradeAccountRec* GetSelectedAccount() const { return m_accounts.GetSelectedAccount(); }
    void RememberStockAccount() { RememberAccount(MarketKind::Stock); }
    void RememberFutOptAccount() { RememberAccount(MarketKind::FutOpt); }
    void RememberHKAccount() { RememberAccount(MarketKind::HongKong); }
    bool FillOrderAccount(COrder& order) const;
    void ShowAccountHint();
    // Whether a reply's row belongs to an account that the running query asked for: the one selected, or one of
    // those listed when all were asked. A row of any other account is logged, and is never to be shown, counted or
    // acted on as the customer's own. An empty text is no account, and passes: the row then names none.
    bool IsAskedAccount(std::string_view rowAccount) const;

    // Dates (ViewTitleDates.cpp).

    virtual void SetDateRanges();
    // yyyymmdd; 0 when the form has no such picker.
    static int GetQueryDateInt(const CDateTimeCtrl& picker);
    // Each tells the user what is wrong.
    bool CheckQueryDate() { return CheckDates("CheckQueryDate", true, false); }
    bool CheckQueryDates(bool checkRange, bool checkSpan);
    bool CheckTimeRange(CTime from);
    bool CheckDateSpan(CTime from, CTime to);

    // The request cycle (ViewTitleQuery.cpp).

    virtual void OnQuery();
    // Checks and takes in the user's input; false holds the query back. The base checks the dates.
    virtual bool PrepareQuery();
    virtual void EnableQueryUI(bool enable);
    // True when something was sent.
    virtual bool MakeRequest() { return false; }
    // The base shows the server's time and parses the reply's text.
    virtual bool MakeResult(const ITSResult& result);
    virtual bool ParseReply(const CString& /*text*/) { return false; }
    // After a sound reply has been read, once its reading has ended: what follows it (a dialog, a follow-up query, an
    // order) goes here and not in MakeResult, so that nothing it reads is charged to the reply.
    virtual void AfterQueryResult() {}
    // The server has answered with an error, or its answer could not be fetched.
    virtual void OnQueryError() {}
    // After StopQuery, whether a query was running or not.
    virtual void OnQueryStopped() {}
    // A query was asked for while the last one ran. A view with autoQuery gets WM_REQUERY in its place.
    virtual void OnRequery();
    virtual void OnContinueQuery();

    bool IsQueryEnabled() const { return m_queryButton.IsWindowEnabled(); }
    void QueryIfEnabled();
    // As QueryIfEnabled, but a running query is followed by another.
    void QueryNow();
    bool DoQuery();
    void StopQuery();
    // Has OnContinueQuery called once the present message is done, unless the query is stopped or replaced first.
    void ContinueQuery();

    // For MakeRequest: a generic query or a typed request, for the selected account or for those given.
    bool SendQuery(const CString& service, ITSParam params);
    bool SendQuery(const CString& service, ITSParam params, const std::vector<KXP_ACCOUNT_INFO>& accounts);
    bool SendQuery(const std::shared_ptr<ITSRequest>& request);
    bool SendQuery(const std::shared_ptr<ITSRequest>& request, const std::vector<KXP_ACCOUNT_INFO>& accounts);
    // Sends a request that is complete, and files it as pending. Part of a screen's interface to its query cycle,
    // though the screens here all send through SendQuery.
    bool SendRequest(const std::shared_ptr<ITSRequest>& request) { return m_cycle.Send(request); }
    // The query runs on, but waiting for it ends in no complaint.
    void StopQueryTimeout() { m_cycle.StopTimeout(); }

    bool ProcessResult(std::shared_ptr<const ITSResult> result);
    // Whether the answer on its way is the view's list, which is kept and cached, and not that of a request on the
    // side (the detail of a row, a change that the server is asked to make), which would then be read as the list.
    virtual bool IsListQuery() const { return true; }
    // The last good answer; null while the selection is not the one that it was queried for.
    std::shared_ptr<const ITSResult> GetKeptResult() const;
    // The account of that answer; null also for an answer about all accounts.
    const TradeAccountRec* GetKeptAccount() const { return GetKeptResult() ? GetSelectedAccount() : nullptr; }
    void ForgetKeptResult() { m_keptResult.reset(); }
    // After a change of filter or account: empties the view and parses the kept answer again, if it applies.
    void ShowKeptReply();

    void SetUserQueryActive(bool active) { m_userQuery = active; }
    bool IsUserQueryActive() const { return m_userQuery; }
    // While the screen presses its own query button after a dropped line (AskAgainAfterDrop).
    bool IsAskingAgain() const { return m_askingAgain; }
    void SetRequeryPending(bool pending) { m_requeryPending = pending; }
    bool IsRequeryPending() const { return m_requeryPending; }
    void SetKeepRequestOnHide(bool keep) { m_keepOnHide = keep; }

    // The cache (ViewTitleCache.cpp).

    virtual CString GetCacheKey() const { return GetClassName(); }
    virtual bool CacheResult(const ITSResult& result);
    virtual bool RestoreCachedResult();
    // The view's own filters, which go into the cache with the answer.
    virtual void SaveCacheChoices(CQvtCacheItem& /*item*/) const {}
    virtual void RestoreCacheChoices(const CQvtCacheItem& /*item*/) {}

    // The host's item for the key, made on demand and emptied; null without a host.
    CQvtCacheItem* GetResetCacheItem(const CString& key);
    // Null unless the host has exactly one.
    const CQvtCacheItem* FindCacheItem(const CString& key) const;
    bool IsAutoQueryOnOpen() const;

    // Trade events and refreshes (ViewTitleEvents.cpp). A view calls the Watch functions from its constructor.

    // Quotes, service notices and the other views' refreshes then reach the view.
    void WatchStockMgr();
    // They no longer do, until the next WatchStockMgr: for a view that has nothing to follow for a while.
    void UnwatchStockMgr();
    // The categories are the bits of IActReportConfig::GetNotifyCategories that matter to the view.
    void WatchTradeEvents(int categories);
    // WM_REQUERY then leads to OnRequeryMessage. Another view's refresh counts only when it is of this kind and this
    // view is the active one, and with `askHost` only while the host links its views.
    void WatchRequery(RefreshKind kind, bool askHost = true);
    virtual void OnRequeryMessage();
    // An event that concerns the view came while another view was the active one.
    virtual void OnTradeEventMissed() {}
    virtual void OnTradeEventAll() { PostRequery(); }
    virtual void OnTradeEventOrder(const TradeNotifyRecord& /*record*/) { PostRequery(); }
    virtual void OnTradeEventMatch(const TradeNotifyRecord& /*record*/) { PostRequery(); }
    void PostRequery();
    void PostRefreshToStockMgr(RefreshKind kind);

    CAccountCombo m_accounts;
    CButton m_queryButton;
    CDateTimeCtrl m_dateFrom;
    CDateTimeCtrl m_dateTo;

private:
    // The selection that a query was made with. No account means all of them.
    struct QueriedSelection
    {
        CString accountId;
        CTime from;
        CTime to;
    };

    enum class TradeEvent
    {
        None,
        All,
        Order,
        Match
    };

    void FillAccounts(const CString& tsid, bool keepAllAccounts);
    void OnAccountComboChange();
    void FollowHostChoice(int itemBefore);
    void StopQueryOfOtherAccount();
    void RememberAccount(MarketKind kind);

    bool CheckDates(const CString& logTag, bool checkRange, bool checkSpan);
    void SayInBand(const CString& text);
    void ClearQueryTime();

    QueriedSelection GetSelection() const;
    void OnAnswer(const RequestAnswer& answer);
    void HandleResult(const RequestAnswer& answer);
    void FinishRequest(RequestIds ids);
    void ShowQueryError(const CString& text);

    TradeEvent ClassifyTradeNotify(TradeNotifyKind kind, const TradeNotifyRecord* record, int categories) const;
    bool IsAccountInView(const TradeNotifyRecord& record) const;

    void UpdateConnection(const CString& tsid, bool connected);

    ViewTraits m_traits;
    CColorLabel m_titleLabel;
    CColorLabel m_accountLabel;
    CColorLabel m_timeLabel;
    HWND m_notifyWindow = HWND::None;

    CRequestCycle m_cycle;
    QueriedSelection m_queried;
    std::shared_ptr<const ITSResult> m_keptResult;
    CString m_keptAccountId;
    bool m_userQuery = false;
    bool m_askingAgain = false; // while the query button is pressed for the screen after a dropped line
    CString m_queryTimeText;    // as the band shows the time of the last answer
    bool m_requeryPending = false;
    bool m_keepOnHide = false;
    bool m_cacheReplayed = false;
    bool m_hasAsked = false;    // a request of the screen's own query went out
    bool m_lineDropped = false; // since the last connection
    // The account (empty: all of them) whose answer the screen showed when the line dropped; none when it had asked
    // nothing.
    std::optional<CString> m_askedAtDrop;
};
