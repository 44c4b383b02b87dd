/*
 * Gives the shared cancel engine its stock-market side. Start hands the engine the user ids behind
 * the tab's accounts, and the engine works back through the ICancelAllHost overrides to query a
 * user's orders, collect those that can be cancelled and send them. OnQueryDone is how the tab
 * reports that a reply has come. The account list is read through m_accounts at each use and not
 * kept.
 */
#include "views/warrant_expert/ExpertCancelAll.h"

#include "framework/Library.h"
#include "framework/view/ViewTitleBase.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeCenter.h"
#include "resources/common/Strings.h"
#include "views/warrant_common/PaneMessages.h"

#include <utility>

namespace {

constexpr const char* kMsgNothingToCancel = "無可刪除的委託單!!";

} // namespace

CExpertCancelAll::CExpertCancelAll(CWnd& pane, const char* logSource, Accounts accounts, Send send)
    : m_pane(pane), m_logSource(logSource), m_accounts(std::move(accounts)), m_send(std::move(send))
{}

void CExpertCancelAll::Start()
{
    if (m_engine.IsRunning())
        return;
    // These pointers lead into the list that m_accounts returns by reference, so that list must
    // not change while they are in use.
    std::vector<const TradeAccountRec*> accounts;
    for (const TradeAccountRec& account : m_accounts())
        accounts.push_back(&account);
    m_engine.Start(CancelUserIds(accounts, MarketKind::Stock), std::vector<CString>{});
}

void CExpertCancelAll::QueryUserOrders(CancelMarket, const CString& userId)
{
    TradeCenter()->QueryStockOrder(userId);
}

std::vector<COrder> CExpertCancelAll::CollectCancellable(CancelMarket, const CString& userId)
{
    std::vector<COrder> cancellable;
    for (const TradeAccountRec& account : m_accounts()) {
        // One user id can own several stock accounts, and the orders of each are gathered into the
        // same batch. Case does not matter in the match.
        if (account.marketKind != MarketKind::Stock || !EqualsNoCase(account.ownerId, userId))
            continue;
        const std::vector<COrder> orders = TradeCenter()->GetQueryData(account.accountId, OrderQueryKind::Stock);
        GetLogMgr()->WriteLog(m_logSource, "ACCOUNT RPT",
                              Format("%s[%d]", account.accountId, static_cast<int>(orders.size())));
        // Each order is taken as a copy, because the account fields are filled in below and the
        // order is then moved into the result, while the queried list is const.
        for (COrder order : orders) {
            if (!order.Allows(OrderAllows::Cancel))
                continue;
            order.accountId = account.accountId;
            order.accountText = account.displayText;
            order.secondAccountId = account.secondId;
            GetLogMgr()->WriteLog(m_logSource, "DELETE RPT", Format("%s[%s]", order.accountId, order.orderNo));
            cancellable.push_back(std::move(order));
        }
    }
    return cancellable;
}

void CExpertCancelAll::SendCancels(CancelMarket, const std::vector<COrder>& orders)
{
    m_send(orders);
    GetLogMgr()->WriteLog(m_logSource, "Send CancelOrder", "OK");
}

void CExpertCancelAll::TellNothingToCancel()
{
    TellTrader(&m_pane, kMsgNothingToCancel);
}

bool CExpertCancelAll::IsConnected() const
{
    return CViewTitleBase::IsTradeConnected();
}

void CExpertCancelAll::TellNotConnected()
{
    TellTraderId(&m_pane, IDS_MSG_NOT_CONNECTED);
}
