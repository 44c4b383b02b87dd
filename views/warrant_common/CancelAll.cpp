/*
 * Runs the cancelling as a chain of queries, each answer starting the next. Start fills the queues
 * and sends the first query; OnQueryDone gathers that user's orders and asks for the next user,
 * until the queue is empty and the batch is sent. The stock pass then hands over to the futures
 * pass, or reports the end to the host. An answer counts only while its market's pass is marked as
 * running.
 */
#include "views/warrant_common/CancelAll.h"

#include "platform/base/Text.h"

#include <algorithm>

std::vector<CString> CancelUserIds(const std::vector<const TradeAccountRec*>& accounts, MarketKind market)
{
    std::vector<CString> users;
    for (const TradeAccountRec* account : accounts) {
        if (!account || account->marketKind != market)
            continue;
        // A user with several accounts must be asked only once, since CollectCancellable returns
        // the orders of all of them and a second query would gather them twice.
        const bool known = std::any_of(users.begin(), users.end(),
                                       [&](const CString& user) { return EqualsNoCase(user, account->ownerId); });
        if (!known)
            users.push_back(account->ownerId);
    }
    return users;
}

bool CCancelAllEngine::Start(std::vector<CString> stockUsers, std::optional<std::vector<CString>> futuresUsers)
{
    if (m_stockPass && m_futuresPass)
        return false;
    if (!m_host.IsConnected()) {
        m_host.TellNotConnected();
        return false;
    }
    m_stockUsers.assign(stockUsers.begin(), stockUsers.end());
    if (futuresUsers)
        m_futuresUsers.assign(futuresUsers->begin(), futuresUsers->end());
    ClearCollected();
    m_user.clear();
    if (!m_stockUsers.empty()) {
        m_stockPass = true;
        QueryNext(CancelMarket::Stock);
        return true;
    }
    if (!m_futuresUsers.empty()) {
        m_futuresPass = true;
        QueryNext(CancelMarket::Futures);
        return true;
    }
    return false;
}

void CCancelAllEngine::QueryNext(CancelMarket market)
{
    std::deque<CString>& users = market == CancelMarket::Stock ? m_stockUsers : m_futuresUsers;
    // The queue must not be empty here; each caller checks that first.
    m_user = users.front();
    users.pop_front();
    m_host.QueryUserOrders(market, m_user);
}

void CCancelAllEngine::OnQueryDone(CancelMarket market, bool complete)
{
    const bool running = market == CancelMarket::Stock ? m_stockPass : m_futuresPass;
    if (!complete || !running)
        return;
    std::vector<COrder>& collected = market == CancelMarket::Stock ? m_stockOrders : m_futuresOrders;
    if (!m_user.empty()) {
        for (COrder& order : m_host.CollectCancellable(market, m_user))
            collected.push_back(std::move(order));
    }
    if (!(market == CancelMarket::Stock ? m_stockUsers : m_futuresUsers).empty()) {
        QueryNext(market);
        return;
    }
    m_user.clear();
    const bool sent = !collected.empty();
    if (market == CancelMarket::Stock) {
        // The flag is cleared before the host is called, and the stock cancels are handed over
        // before the first futures query goes out.
        m_stockPass = false;
        if (sent)
            m_host.SendCancels(market, collected);
        else
            m_host.TellNothingToCancel();
        StartFuturesOrEnd(sent);
        return;
    }
    m_futuresPass = false;
    if (sent)
        m_host.SendCancels(market, collected);
    m_host.CancelPassesEnded(sent);
}

void CCancelAllEngine::StartFuturesOrEnd(bool sent)
{
    // Without futures users the stock pass was the last one, so its result is reported; otherwise
    // the futures pass reports its own.
    if (m_futuresUsers.empty()) {
        m_host.CancelPassesEnded(sent);
        return;
    }
    m_futuresPass = true;
    QueryNext(CancelMarket::Futures);
}

void CCancelAllEngine::ClearCollected()
{
    m_stockOrders.clear();
    m_futuresOrders.clear();
}
