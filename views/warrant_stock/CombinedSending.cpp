// The combined pane's sending: the buy orders issuer by issuer when the filter asks, and the ticked rows sent once
// the user has agreed to the sales at a loss.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "views/warrant_stock/StockOrders.h"

using namespace warr_stock;

PreparedOrders CWarrStockViewL1::TradeSetOrder(RowCommand, const std::vector<COrder>& orders)
{
    const PaneSettings& settings = m_side == PaneSide::Sell ? m_sell : m_buy;
    return OrderedByIssuers(
        orders, settings.filter,
        [](const COrder& order) {
            auto* row = RecordOfOrder<CWarrStockViewL1Rec>(order);
            return row && row->Row().Buy() ? row->Row().Buy()->issuer : 0;
        },
        kSecondGenerationIssuerMode);
}

// Under the liquidity rule a sale at a loss of 10 % or more, as the rows show it, waits for the user's yes.
bool CWarrStockViewL1::LossConfirmed()
{
    if (m_side == PaneSide::Buy || !m_sell.depthRule)
        return true;
    return ConfirmTickedLosses<CWarrStockViewL1Rec>([](const CombinedRow& row) { return row.Sell(); });
}

void CWarrStockViewL1::SendChecked()
{
    if (LossConfirmed())
        SendTicked((m_side == PaneSide::Sell ? m_sell : m_buy).filter.chAfterSend);
}
