// The combined pane's sending: the buy orders issuer by issuer when the filter asks, and the ticked rows sent once
// the user has agreed to the sales at a loss.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "views/warrant_common/IssuerOrder.h"
#include "views/warrant_common/LossRules.h"
#include "views/warrant_stock/StockOrders.h"

using namespace warr_stock;

PreparedOrders CWarrStockViewL1::TradeSetOrder(RowCommand, const std::vector<COrder>& orders)
{
    const PaneSettings& settings = m_side == PaneSide::Sell ? m_sell : m_buy;
    const std::optional<std::vector<COrder>> ordered = OrderByIssuers(
        orders, settings.filter.strOrderMode, settings.filter.strParam1,
        [](const COrder& order) {
            auto* const* record = std::get_if<CStockTradeRec*>(&order.origin);
            auto* row = record ? dynamic_cast<CWarrStockViewL1Rec*>(*record) : nullptr;
            return row && row->Row().Buy() ? row->Row().Buy()->issuer : 0;
        },
        kSecondGenerationIssuerMode);
    if (!ordered)
        return {orders, OrderOutcome::NotPrepared};
    return {*ordered, OrderOutcome::Prepared};
}

// Under the liquidity rule a sale at a loss of 10 % or more, as the rows show it, waits for the user's yes.
bool CWarrStockViewL1::LossConfirmed()
{
    if (m_side == PaneSide::Buy || !m_sell.depthRule)
        return true;
    int losing = 0;
    for (CWarrStockViewL1Rec* record : Records()) {
        const StockSellRow* sell = record->Row().Sell();
        if (sell && record->IsTicked() && SaleNeedsLossConfirmation(sell->order.price, sell->cost))
            ++losing;
    }
    return ConfirmLosses(losing);
}

void CWarrStockViewL1::SendChecked()
{
    if (LossConfirmed())
        SendTicked((m_side == PaneSide::Sell ? m_sell : m_buy).filter.chAfterSend);
}
