/*
 * Sifts a batch of ticked orders before they are sent. Each order is dated, put through
 * FindBatchFault and then through the screen's own check; sound ones are split and replace the
 * caller's list, while faulty ones are refused on the owner pane and dropped. A Blocked outcome
 * from FindBatchFault ends the loop at once and leaves the caller's list unsplit.
 */
#include "views/warrant_common/BatchChecks.h"

#include "platform/base/StringTable.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneMessages.h"

namespace {

// A price typed or picked off the exchange's steps would be refused by it; a named price kind has none of its own.
bool IsOffPriceStep(const COrder& order)
{
    if (order.tradeType == TradeType::FixedPrice || IsNamedPrice(order.priceKind) || order.price <= 0)
        return false;
    // A symbol without a stock key has no steps to compare with, so its price passes here.
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(order.symbol);
    return key && !IsOnPriceStep(key->GetInfo(), order.price);
}

} // namespace

std::optional<std::pair<OrderOutcome, CString>> FindBatchFault(const COrder& order)
{
    if (const std::optional<OrderFault> fault = FindOrderFault(order))
        return std::pair(fault->outcome, LoadStringById(fault->message));
    if (IsOffPriceStep(order))
        return std::pair(OrderOutcome::NoPrice, LoadStringById(IDS_MSG_PRICE_OFF_STEP));
    return std::nullopt;
}

OrderOutcome CheckWarrantBatch(CViewTitleReport& owner, RowCommand command, std::vector<COrder>& orders,
                               const std::function<void(const COrder&)>& showRow, const BatchCheck& ownCheck)
{
    if (command != RowCommand::Send)
        return OrderOutcome::Refused;
    if (orders.empty()) {
        TellTraderId(&owner, IDS_MSG_NOTHING_CHECKED);
        return OrderOutcome::NothingChecked;
    }
    std::vector<COrder> checked;
    bool shown = false;
    for (COrder& order : orders) {
        // The date goes in first, so that the checks and the split work on the dated order.
        DealMgr()->GetOrderTDate(order);
        std::optional<std::pair<OrderOutcome, CString>> fault = FindBatchFault(order);
        if (fault && fault->first == OrderOutcome::Blocked) {
            TellTrader(&owner, fault->second);
            return fault->first;
        }
        // The screen's check runs only on an order that passed the general ones, so each refused
        // order has one reason.
        if (const std::optional<BatchFault> own = !fault && ownCheck ? ownCheck(order) : std::nullopt)
            fault = std::pair(own->outcome, own->text.empty() ? LoadStringById(own->message) : own->text);
        if (fault) {
            owner.RefuseRow(order, fault->second);
            if (!std::exchange(shown, true))
                showRow(order);
            continue;
        }
        for (COrder& piece : SplitOrder(order))
            checked.push_back(std::move(piece));
    }
    // If every order was refused, the list comes back empty and the outcome is still Checked.
    orders = std::move(checked);
    return OrderOutcome::Checked;
}
