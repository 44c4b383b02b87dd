/*
 * Decides whether orders may go on, by an OrderOutcome that names the reason if not.
 * FindOrderFault only reports a message id, while CheckTickedRows shows its message itself.
 */
#include "framework/orders/OrderChecks.h"

#include "framework/controls/ViewMessage.h"
#include "resources/common/Strings.h"

#include <algorithm>
#include <cmath>

namespace {

// An emerging stock trades in whole lots or in less than one, even from a row that counts in shares.
bool MixesLotsAndShares(COrder order)
{
    // The parameter is a copy, so the caller's unit mode stays. With a lot of 1000, volumes of 500
    // and 2000 pass and 1500 is mixed.
    order.unitMode = UnitMode::Lots;
    const int lot = order.GetVolUnit();
    return order.dealKind == DealKind::Emerging && order.volume >= lot && order.volume % lot != 0;
}

} // namespace

std::optional<OrderFault> FindOrderFault(const COrder& order)
{
    if (order.flags & OrderFlag::Blocked)
        return OrderFault{OrderOutcome::Blocked, IDS_MSG_OUTSIDE_ORDER_HOURS};
    if (order.volume < 1)
        return OrderFault{OrderOutcome::BadVolume, IDS_MSG_ENTER_VOLUME};
    if (MixesLotsAndShares(order))
        return OrderFault{OrderOutcome::BadVolume, IDS_MSG_VOLUME_NOT_WHOLE_LOTS};
    // Fixed-price and named-price orders may carry a price of zero, but an infinite or NaN price
    // is a fault for them too.
    const bool needsPrice = order.tradeType != TradeType::FixedPrice && !IsNamedPrice(order.priceKind);
    if (!std::isfinite(order.price) || (needsPrice && order.price <= 0))
        return OrderFault{OrderOutcome::NoPrice, IDS_MSG_ENTER_PRICE};
    return std::nullopt;
}

bool IsNamedPrice(PriceKind kind)
{
    // Relies on the enumerators from LimitUp to Market standing together.
    return kind >= PriceKind::LimitUp && kind <= PriceKind::Market;
}

OrderOutcome CheckTickedRows(CWnd* view, RowCommand command, std::initializer_list<RowCommand> taken,
                             const std::vector<COrder>& orders)
{
    // A refused command shows no message.
    if (std::ranges::find(taken, command) == taken.end())
        return OrderOutcome::Refused;
    if (!orders.empty())
        return OrderOutcome::Checked;
    ShowViewMessageId(view, IDS_MSG_NOTHING_CHECKED);
    return OrderOutcome::NothingChecked;
}
