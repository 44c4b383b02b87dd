#include "views/warrant_common/BatchChecks.h"

#include "platform/base/Format.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneMessages.h"

OrderOutcome CheckWarrantBatch(CWnd& owner, RowCommand command, std::vector<COrder>& orders,
                               const std::function<void(const COrder&)>& showRow, const BatchCheck& ownCheck)
{
    if (command != RowCommand::Send)
        return OrderOutcome::Refused;
    if (orders.empty()) {
        TellTraderId(&owner, IDS_MSG_NOTHING_CHECKED);
        return OrderOutcome::NothingChecked;
    }
    std::vector<COrder> checked;
    for (COrder& order : orders) {
        DealMgr()->GetOrderTDate(order);
        if (const std::optional<OrderFault> fault = FindOrderFault(order)) {
            // Among hundreds of ticked rows, the one at fault must be named, not only shown.
            TellTrader(&owner, Format("%s：%s", order.FormatSymbolString(), LoadStringById(fault->message)));
            showRow(order);
            return fault->outcome;
        }
        if (const std::optional<BatchFault> fault = ownCheck ? ownCheck(order) : std::nullopt) {
            if (fault->text.empty())
                TellTraderId(&owner, fault->message);
            else
                TellTrader(&owner, fault->text);
            return fault->outcome;
        }
        for (COrder& piece : SplitOrder(order))
            checked.push_back(std::move(piece));
    }
    orders = std::move(checked);
    return OrderOutcome::Checked;
}
