// The buy pane's sending: the orders of the ticked rows and of the row chosen last, the sends in their five modes, and
// the underlying or its stock future handed to the quick order.
#include "views/warrant_agent/WarrViewL.h"

#include "framework/Library.h"
#include "platform/trade/TradeNotify.h"
#include "views/warrant_agent/BuyRecord.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneMessages.h"

#include <utility>

namespace {

using namespace buy_pane;

constexpr const char* kMsgNoAllotment = "帳號分配未設定!!";
constexpr const char* kMsgNoFuturesAccount = "期貨無可用交易帳號!!";

} // namespace

bool CWarrViewL::AddWarrantOrders(CStockTradeRec& record, COrder order, std::vector<COrder>& orders)
{
    const bool immediate =
        m_sendMode == BuySendMode::Ioc || m_sendMode == BuySendMode::AppendIoc || m_sendMode == BuySendMode::ReCalcIoc;
    order.condition = immediate ? OrderCondition::StockIoc : OrderCondition::Rod;
    if (!m_allAccounts) {
        // A ticked row without lots goes on unsplit, so that the checks stop the batch on it and tell the trader
        // why, rather than leave it out of a send the trader expects it in.
        for (COrder& piece : SplitOrder(order))
            orders.push_back(std::move(piece));
    } else if (!m_accounts.IsAllAccountsSelected()) {
        orders.push_back(std::move(order));
    } else {
        if (m_allotment.accounts.empty()) {
            TellTrader(this, kMsgNoAllotment, TradeMessageKind::Warning);
            return false;
        }
        for (COrder& copy : AllotOrder(m_allotment, order, static_cast<Record&>(record).Row().VolumeUnit()))
            orders.push_back(std::move(copy));
    }
    return true;
}

// An appending send buys warrants only; the start sends the futures as they stand, the immediate sends as IOC.
std::optional<OrderCondition> CWarrViewL::FuturesCondition() const
{
    if (m_sendMode == BuySendMode::AppendIoc)
        return std::nullopt;
    return m_sendMode == BuySendMode::Start ? OrderCondition::Rod : OrderCondition::Ioc;
}

std::optional<BatchFault> CWarrViewL::PaneFault(const COrder& order) const
{
    if (IsFutOpt(order.dealKind) && order.accountId.empty())
        return BatchFault{.outcome = OrderOutcome::NotCollected, .text = kMsgNoFuturesAccount};
    return std::nullopt;
}

void CWarrViewL::Send(BuySendMode mode)
{
    constexpr const char* kModeTexts[] = {"Start", "IOC", "AppendIOC", "ReCalcIOC", "DelayIOC"};
    GetLogMgr()->WriteLog(kOrderLog, "Send Order", kModeTexts[static_cast<int>(mode)]);
    if (mode == BuySendMode::AppendIoc || mode == BuySendMode::ReCalcIoc || mode == BuySendMode::DelayIoc) {
        if (m_report.GetRecords().empty())
            return;
        m_sendMode = mode;
        if (!ValidateInputs()) {
            m_sendMode = BuySendMode::Start;
            return;
        }
        EnableSendButtons(false);
        m_refreshed = true; // a full pick even in edit mode
        const bool autoIoc = std::exchange(m_autoIoc, false);
        RunFilter();
        m_autoIoc = autoIoc;
    } else {
        m_sendMode = mode;
        EnableSendButtons(false);
    }
    const OrderOutcome outcome = RunOrderCommand();
    m_sendMode = BuySendMode::Start;
    EnableSendButtons(true);
    if (mode == BuySendMode::DelayIoc && outcome == OrderOutcome::Sent)
        ArmDelayedIoc(true);
    if (mode == BuySendMode::Start && outcome == OrderOutcome::Sent && m_argv.afterStart == 'C')
        CloseTab();
}

// F4 buys the warrant that was clicked last, split or allotted as a send would.
std::optional<std::vector<COrder>> CWarrViewL::ChosenRowOrders()
{
    if (m_clickedSymbol.empty())
        return std::nullopt;
    Record* found = nullptr;
    for (Record* record : RecordsOfGrid<Record>(m_report)) {
        if (record->Row().order.symbol == m_clickedSymbol) {
            found = record;
            break;
        }
    }
    if (!found)
        return std::vector<COrder>{};
    COrder order = found->Row().order;
    if (!m_accounts.IsAllAccountsSelected()) {
        FillOrderAccount(order);
        return SplitOrder(order);
    }
    if (m_allotment.accounts.empty()) {
        TellTrader(this, kMsgNoAllotment, TradeMessageKind::Warning);
        return std::vector<COrder>{};
    }
    return AllotOrder(m_allotment, order, found->Row().VolumeUnit());
}

void CWarrViewL::HandUnderlyingOrder(bool future)
{
    // The stock future goes to the futures account, the underlying to the selected one.
    COrder order = BaseOrder(future ? BuyRowKind::StockFuture : BuyRowKind::Warrant);
    order.dealKind = future ? DealKind::Futures : DealKind::Stock;
    order.tradeType = future ? TradeType::Futures : TradeType::RoundLot;
    order.symbol = future ? m_stockFuture : m_argv.underlying;
    order.side = Side::Buy;
    order.originTag = "Warrant";
    ShowInQuickOrder(order);
}
