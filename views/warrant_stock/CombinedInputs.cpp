// The combined pane's filters: the container's 0x65A, which tells the pane to buy, to sell or to switch, and each of
// the host's filters taken into the pane's settings.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "framework/Library.h"

using namespace warr_stock;
using namespace combined_pane;

// 0x65A: a new filter forgets what the last one asked for and what came of it.
void CWarrStockViewL1::OnSetFilter(int mode, const WarrFilterList& filters)
{
    if (filters.empty())
        return;
    switch (static_cast<FilterMode>(mode)) {
    case FilterMode::Buy:
        Restart(PaneSide::Buy);
        TakeBuyFilter(filters[0]);
        break;
    case FilterMode::Sell:
        Restart(PaneSide::Sell);
        TakeSellFilter(filters[0]);
        break;
    case FilterMode::Switch:
        Restart(PaneSide::Switch);
        // A copy: the host's list lives only while its message is handled, and every re-query needs it.
        if (filters.size() > 1)
            m_switchSell = filters[1];
        TakeBuyFilter(filters[0]);
        break;
    case FilterMode::SellQueryOnly:
        TakeSellFilter(filters[0]);
        m_next = Query::Sell;
        Requery();
        return;
    default:
        return;
    }
    m_next = m_side == PaneSide::Sell ? Query::Sell : Query::Buy;
    Requery();
}

void CWarrStockViewL1::Restart(PaneSide side)
{
    StopQuery();
    KillTimer(kSecondQueryTimer);
    ClearRecords();
    m_firstReply.reset();
    m_switchSell.reset();
    m_side = side;
}

// A first generation's filter, which this pane's container never posts, is a filter to buy by.
void CWarrStockViewL1::TakeFilter(const WarrFilterInfo& filter)
{
    WarrFilterInfo2 buy;
    static_cast<WarrFilterInfo&>(buy) = filter;
    Restart(PaneSide::Buy);
    TakeBuyFilter(buy);
    m_next = Query::Buy;
}

void CWarrStockViewL1::TakeBuyFilter(const WarrFilterInfo2& filter)
{
    LogFilter("SetFilterInfo", filter, "B");
    m_buy = BuySettings(filter);
    HoldUnderlying(m_buy.underlying);
    SelectFilterAccount(filter.strAccount);
}

void CWarrStockViewL1::TakeSellFilter(const WarrFilterInfo2& filter)
{
    LogFilter("SetSellFilterInfo", filter, "S");
    m_sell = SellSettings(filter);
    // Only buy rows go into a symbol group.
    ShowAddToGroup(m_side != PaneSide::Sell);
    if (m_side == PaneSide::Sell)
        HoldUnderlying(m_sell.underlying);
    EndEditByHand();
    SelectFilterAccount(filter.strAccount);
}

// Timer 28: the switch tab's second query, under its sell filter.
void CWarrStockViewL1::AskSwitchSellRows()
{
    KillTimer(kSecondQueryTimer);
    if (!m_switchSell)
        return;
    TakeSellFilter(*m_switchSell);
    m_next = Query::Sell;
    StopQuery();
    DoQuery();
}
