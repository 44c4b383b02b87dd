// CViewVorlQueryOrder: how orders reach the store, by query and by push.
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/PushedOrders.h"
#include "views/tw_orders/ViewVorlQueryOrder.h"

#include <utility>

namespace {

void ImportRecord(COrder& order, const KXP_QUERYORDER_RECORD& record)
{
    order.ImportQueryResData(record);
}

void ImportRecord(COrder& order, const KXP_TFX_QUERYORDER_RECORD& record)
{
    order.ImportQueryFutOptData(record);
}

} // namespace

// An order gets its row even when it names no symbol, which may be the very reason why it was refused.
template <class Record>
bool CViewVorlQueryOrder::StoreRecord(const Record& record)
{
    const TradeAccountRec* account = m_accounts.FindAccountById(record.accountId);
    COrder order;
    ImportRecord(order, record);
    return account && CompleteOrder(order) && m_store.Put(std::move(order), account->filterText);
}

template <class Record>
bool CViewVorlQueryOrder::ReplaceGroup(MarketKind market, const std::optional<std::vector<Record>>& records)
{
    if (!records)
        return false;
    const TradeAccountRec* first = records->empty() ? nullptr : m_accounts.FindAccountById(records->front().accountId);
    const bool removed = first && m_store.RemoveGroup(market, first->filterText);
    for (const Record& record : *records)
        StoreRecord(record);
    // An order that was pushed while the query ran may have a row, which cannot wait for the groups still to come.
    if (removed)
        RefreshRows();
    return true;
}

template <class Answer>
void CViewVorlQueryOrder::StoreLookedUp(const Answer& answer)
{
    ShowQueryTime(answer.serverTime);
    m_pushedNewOrder = StoreRecord(answer.order) || m_pushedNewOrder;
    m_bRowsDirty = true;
}

void CViewVorlQueryOrder::StorePushed(const PushedOrders& found)
{
    for (const StockOrderMatch& answer : found.stock)
        StoreLookedUp(answer);
    for (const FutOptOrderMatch& answer : found.futOpt)
        StoreLookedUp(answer);
}

bool CViewVorlQueryOrder::ReadTypedFilters()
{
    // A refused code leaves the filter last taken.
    const std::optional<ResolvedSymbol> typed = ResolveTypedSymbol(m_symbolEdit);
    if (typed)
        m_strSymbolFilter = typed->symbol;
    return typed.has_value();
}

// Every trade type is asked for, so that the filter can be changed without another query.
std::shared_ptr<ITSRequest> CViewVorlQueryOrder::MakeGroupRequest(MarketKind market)
{
    const std::optional<TradeType> tradeType = m_tradeType.GetSelectedData<TradeType>();
    if (!tradeType)
        return nullptr;
    const std::shared_ptr<ITSObject> server = DealMgr()->GetTSObject();
    const bool automatic = !IsUserQueryActive();
    if (market == MarketKind::FutOpt)
        return KXPRequest_TFXQueryAll(server, {.automatic = automatic});
    return KXPRequest_QueryAll(server, {.tradeDate = GetQueryDate(*tradeType), .automatic = automatic});
}

bool CViewVorlQueryOrder::StoreResult(const ITSResult& result, MarketKind market)
{
    return market == MarketKind::FutOpt ? ReplaceGroup(market, KXPResult_TFXQueryAll(result))
                                        : ReplaceGroup(market, KXPResult_QueryAll(result));
}

void CViewVorlQueryOrder::OnTradeEventOrder(const TradeNotifyRecord& event)
{
    if (const std::optional<KXP_ACCOUNT_INFO> account = BuildEventAccount(event))
        StorePushed(LookUpOrderEvent(event, *account, event.marketKind));
}

void CViewVorlQueryOrder::OnTradeEventMatch(const TradeNotifyRecord& event)
{
    if (const std::optional<KXP_ACCOUNT_INFO> account = BuildEventAccount(event))
        StorePushed(LookUpMatchEvent(event, *account, event.marketKind));
}

void CViewVorlQueryOrder::OnHousekeepingTick()
{
    if (!m_bRowsDirty)
        return;
    RefreshRows();
    // A new order comes in at the top, where the trader is shown it; a change to an order on show leaves the list
    // where the trader was reading it, such as on the row just cancelled.
    if (std::exchange(m_pushedNewOrder, false))
        m_report.SetTopRow(0);
}
