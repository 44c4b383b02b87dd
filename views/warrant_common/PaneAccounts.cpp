/*
 * Links the panes to the trade centre and the trade service through the accounts they work with.
 * The active service's accounts are picked by market, and those records then serve to collect a
 * user's cancellable orders or to arm a timer for each account. The records are passed as pointers
 * and never copied here.
 */
#include "views/warrant_common/PaneAccounts.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/TradeCenter.h"
#include "platform/ui/Wnd.h"

std::vector<const TradeAccountRec*> ServiceAccountsOf(MarketKind market)
{
    std::vector<const TradeAccountRec*> records;
    // Without an active service the list stays empty. The pointers lead into the service's own
    // accounts, so they must not outlive them.
    if (const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID())) {
        for (const TradeAccountRec& account : service->accounts) {
            if (account.marketKind == market)
                records.push_back(&account);
        }
    }
    return records;
}

void QueryUserDayOrders(CancelMarket market, const CString& userId, const CString& logSource)
{
    const bool stock = market == CancelMarket::Stock;
    GetLogMgr()->WriteLog(logSource, stock ? "QueryStockOrder" : "QueryFutoptOrder", userId);
    if (stock)
        TradeCenter()->QueryStockOrder(userId);
    else
        TradeCenter()->QueryFutoptOrder(userId);
}

std::vector<COrder> CancellableOrdersOf(CancelMarket market, const std::vector<const TradeAccountRec*>& accounts,
                                        const CString& userId, const CString& logSource)
{
    const OrderQueryKind kind = market == CancelMarket::Stock ? OrderQueryKind::Stock : OrderQueryKind::FutOpt;
    std::vector<COrder> cancellable;
    for (const TradeAccountRec* account : accounts) {
        // Owner ids match whatever their case; another user's account is skipped before its orders
        // are read and gets no log line.
        if (!EqualsNoCase(account->ownerId, userId))
            continue;
        const std::vector<COrder> orders = TradeCenter()->GetQueryData(account->accountId, kind);
        size_t taken = 0;
        // Taken by value, since the account fields are filled in below and the copy is then moved
        // into the result.
        for (COrder order : orders) {
            if (!order.Allows(OrderAllows::Cancel))
                continue;
            order.accountId = account->accountId;
            order.accountText = account->displayText;
            order.secondAccountId = account->secondId;
            cancellable.push_back(std::move(order));
            ++taken;
        }
        // Logged even when nothing can be cancelled, so total[5] to del[0] shows that orders were
        // there but none allowed it.
        GetLogMgr()->WriteLog(logSource, "ACCOUNT RPT",
                              Format("UID[%s] ACCT[%s] total[%d] to del[%d]", userId, account->accountId,
                                     static_cast<int>(orders.size()), static_cast<int>(taken)));
    }
    return cancellable;
}

void ArmDelayedIocTimers(const std::vector<const TradeAccountRec*>& accounts, const CWnd& pane, int delay)
{
    // The window handle in hex, so a handle of 0x1A2B gives "(1a2b)"; all the pane's accounts
    // share this key.
    const CString key = Format("(%llx)", static_cast<unsigned long long>(pane.GetSafeHwnd()));
    for (const TradeAccountRec* account : accounts) {
        // The order only carries the account; its other fields keep their defaults.
        ServiceCenter()->SetDelayIOCTimer(COrder{.accountId = account->accountId,
                                                 .accountText = account->displayText,
                                                 .secondAccountId = account->secondId,
                                                 .accountOwnerId = account->ownerId},
                                          key, delay);
    }
}
