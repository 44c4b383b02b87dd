// The sell pane's sending: the orders of the ticked rows and of the row chosen last, the start and the immediate
// sends, and the underlying or its stock future handed to the quick order.
#include "views/warrant_agent/WarrViewR.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "views/warrant_agent/ImmediateSales.h"
#include "views/warrant_agent/SellRecord.h"
#include "views/warrant_common/OrderSplit.h"

#include <algorithm>

using namespace sell_pane;

COrder CWarrViewR::FuturesAccountOrder(const CString& accountId) const
{
    COrder order;
    for (const TradeAccountRec* account : FuturesAccounts()) {
        if (EqualsNoCase(account->accountId, accountId)) {
            order.accountId = account->accountId;
            order.accountText = account->displayText;
            order.secondAccountId = account->secondId;
        }
    }
    return order;
}

bool CWarrViewR::AddWarrantOrders(CStockTradeRec&, COrder order, std::vector<COrder>& orders)
{
    if (order.volume > 0)
        orders.push_back(std::move(order));
    return true;
}

// F4 sells the row that was clicked last, at once, split as a start would split it.
std::optional<std::vector<COrder>> CWarrViewR::ChosenRowOrders()
{
    const std::vector<Record*> rows = RecordsOfGrid<Record>(m_report);
    if (!m_focused || std::ranges::find(rows, m_focused) == rows.end())
        return std::nullopt;
    return SplitOrder(m_focused->Row().order);
}

// The immediate rounds sell what each answer holds at once (ImmediateSales.h).
void CWarrViewR::SendImmediate()
{
    const std::vector<COrder> orders = PickImmediateSales(m_gathered, m_sendMode, m_argv);
    if (orders.empty())
        return;
    GetLogMgr()->WriteLog(kOrderLog, "Send Order",
                          Format("IOC[%d] [%d]", static_cast<int>(m_sendMode), static_cast<int>(orders.size())));
    SendOrders(RowCommand::Send, orders);
}

void CWarrViewR::Start()
{
    EnableSendButtons(false);
    m_sendMode = SellSendMode::Start;
    GetLogMgr()->WriteLog(kOrderLog, "Send Order", "Start");
    const OrderOutcome outcome = RunOrderCommand();
    EnableSendButtons(true);
    if (outcome == OrderOutcome::Sent && m_argv.afterStart == 'C')
        CloseTab();
}

void CWarrViewR::SendMode(SellSendMode mode)
{
    if (m_report.GetRecords().empty())
        return;
    m_sendMode = mode;
    if (!ReadSellInputs()) {
        m_sendMode = SellSendMode::Start;
        return;
    }
    StartRound();
}

void CWarrViewR::HandOrder(bool future)
{
    COrder order;
    if (future) {
        if (const std::vector<const TradeAccountRec*> accounts = FuturesAccounts(); !accounts.empty())
            order = FuturesAccountOrder(accounts.front()->accountId);
        order.dealKind = DealKind::Futures;
        order.tradeType = TradeType::Futures;
        order.symbol = m_stockFuture;
    } else {
        FillOrderAccount(order);
        order.dealKind = DealKind::Stock;
        order.tradeType = TradeType::RoundLot;
        order.symbol = ListedSymbol(m_argv.underlying);
    }
    order.side = Side::Sell;
    order.originTag = "Warrant";
    ShowInQuickOrder(order);
}
