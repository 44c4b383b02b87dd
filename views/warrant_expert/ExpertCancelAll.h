// An expert tab's 全部刪單: every open order of the tab's stock accounts, user id by user id, each pass one batch.
#pragma once

#include "platform/trade/TradeAccount.h"
#include "views/warrant_common/CancelAll.h"

#include <functional>

class CWnd;

class CExpertCancelAll : private ICancelAllHost
{
public:
    using Accounts = std::function<const std::vector<TradeAccountRec>&()>;
    using Send = std::function<void(const std::vector<COrder>&)>;

    // The accounts are read as the flow goes; the cancels leave through the tab's own sending.
    CExpertCancelAll(CWnd& pane, const char* logSource, Accounts accounts, Send send);

    // A second start while a flow runs is ignored; without a line the trader is told that there is none.
    void Start();
    // The trade centre has the orders of the user asked for.
    void OnQueryDone() { m_engine.OnQueryDone(CancelMarket::Stock, true); }
    void Clear() { m_engine.ClearCollected(); }

private:
    void QueryUserOrders(CancelMarket market, const CString& userId) override;
    std::vector<COrder> CollectCancellable(CancelMarket market, const CString& userId) override;
    void SendCancels(CancelMarket market, const std::vector<COrder>& orders) override;
    void TellNothingToCancel() override;
    bool IsConnected() const override;
    void TellNotConnected() override;
    void CancelPassesEnded(bool) override {}

    CWnd& m_pane;
    const char* m_logSource;
    Accounts m_accounts;
    Send m_send;
    CCancelAllEngine m_engine{*this};
};
