// Cancelling every open order of a pane's accounts: one user id at a time, first the stock accounts' ids, then the
// futures accounts' ids, each pass ending in one batch of cancels.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeAccount.h"

#include <deque>
#include <optional>
#include <vector>

enum class CancelMarket
{
    Stock,
    Futures
};

// What the engine asks of the pane that runs it.
class ICancelAllHost
{
public:
    virtual ~ICancelAllHost() = default;
    // The trade centre is to fetch the user's orders; its completion comes back through OnQueryDone.
    virtual void QueryUserOrders(CancelMarket market, const CString& userId) = 0;
    // The open orders of every account of the user that can be cancelled, each with its account filled in.
    virtual std::vector<COrder> CollectCancellable(CancelMarket market, const CString& userId) = 0;
    virtual void SendCancels(CancelMarket market, const std::vector<COrder>& orders) = 0;
    // The stock pass found nothing to cancel.
    virtual void TellNothingToCancel() = 0;
    // Without a line the pane has no accounts, so there is nothing to look through: the trader is told why.
    virtual bool IsConnected() const = 0;
    virtual void TellNotConnected() = 0;
    // Every pass is over. Nothing was sent by the last one: the buttons come back a moment later, not at once.
    virtual void CancelPassesEnded(bool lastPassSent) = 0;
};

// The user ids of the accounts that trade on the market, each once (compared without case), in list order.
std::vector<CString> CancelUserIds(const std::vector<const TradeAccountRec*>& accounts, MarketKind market);

class CCancelAllEngine
{
public:
    explicit CCancelAllEngine(ICancelAllHost& host) : m_host(host) {}

    // False while both passes are marked as running, and without a line, which the trader is told. Without a futures
    // list the last one is kept (a send that is in progress does not rebuild it). True when a query went out.
    bool Start(std::vector<CString> stockUsers, std::optional<std::vector<CString>> futuresUsers);

    // The trade centre's answer. One that is not complete is only noted; the pass waits for the next.
    void OnQueryDone(CancelMarket market, bool complete);

    bool IsRunning() const { return m_stockPass || m_futuresPass; }
    void ClearCollected();

private:
    void QueryNext(CancelMarket market);
    void StartFuturesOrEnd(bool sent);

    ICancelAllHost& m_host;
    std::deque<CString> m_stockUsers;
    std::deque<CString> m_futuresUsers;
    CString m_user;
    std::vector<COrder> m_stockOrders;
    std::vector<COrder> m_futuresOrders;
    bool m_stockPass = false;
    bool m_futuresPass = false;
};
