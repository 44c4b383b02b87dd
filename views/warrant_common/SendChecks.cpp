/*
 * Runs each order through the date, fault and pane checks in turn, collecting the split pieces
 * apart from the caller's list. That list is replaced only after the last order passes, so a stop
 * midway never leaves it half split.
 */
#include "views/warrant_common/SendChecks.h"

#include "framework/orders/OrderChecks.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneMessages.h"

OrderOutcome CheckAndSplitOrders(CWnd& pane, std::vector<COrder>& orders, const FocusOrderRow& focus,
                                 const ExtraOrderCheck& extra)
{
    if (orders.empty()) {
        TellTraderId(&pane, IDS_MSG_NOTHING_CHECKED);
        return OrderOutcome::NothingChecked;
    }
    std::vector<COrder> checked;
    for (COrder& order : orders) {
        // Comes before FindOrderFault, whose checks include the trade date.
        DealMgr()->GetOrderTDate(order);
        if (const std::optional<OrderFault> fault = FindOrderFault(order)) {
            TellTraderId(&pane, fault->message);
            focus(order);
            return fault->outcome;
        }
        if (extra) {
            // No message or focus follows here, so a pane's own check has to tell the trader
            // itself.
            if (const std::optional<OrderOutcome> outcome = extra(order))
                return *outcome;
        }
        for (COrder& piece : SplitOrder(order))
            checked.push_back(std::move(piece));
    }
    orders = std::move(checked);
    return OrderOutcome::Checked;
}
