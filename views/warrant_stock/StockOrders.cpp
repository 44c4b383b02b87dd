/*
 * Arranges a batch of orders for sending without changing the caller's list. One function cuts and
 * gathers them by symbol, the other hands the filter's order mode to the issuer ordering and
 * reports whether that gave a list; neither calls the other.
 */
#include "views/warrant_stock/StockOrders.h"

#include "platform/base/Numbers.h"
#include "platform/quotes/SymbolInfo.h"
#include "views/warrant_common/OrderSplit.h"

#include <algorithm>

namespace warr_stock {

// `codes` and `groups` run in parallel, so a code's position is its group's index. Orders for
// 2330, 2317 and 2330 come out as both 2330 orders' pieces, then 2317's.
std::vector<COrder> SplitAndGroup(const std::vector<COrder>& orders)
{
    std::vector<int> codes;
    std::vector<std::vector<COrder>> groups;
    for (const COrder& order : orders) {
        const int code = ToInt(SymbolCode(order.symbol));
        auto found = std::ranges::find(codes, code);
        if (found == codes.end()) {
            codes.push_back(code);
            groups.emplace_back();
            // The push may reallocate `codes` and invalidate `found`, so it is taken again.
            found = codes.end() - 1;
        }
        std::vector<COrder>& group = groups[static_cast<size_t>(found - codes.begin())];
        for (COrder& piece : SplitOrder(order))
            group.push_back(std::move(piece));
    }
    std::vector<COrder> result;
    for (std::vector<COrder>& group : groups)
        std::ranges::move(group, std::back_inserter(result));
    return result;
}

PreparedOrders OrderedByIssuers(const std::vector<COrder>& orders, const WarrFilterInfo& filter,
                                const IssuerOf& issuerOf, IssuerModeRule rule)
{
    std::optional<std::vector<COrder>> ordered =
        OrderByIssuers(orders, filter.strOrderMode, filter.strParam1, issuerOf, rule);
    if (!ordered)
        return {orders, OrderOutcome::NotPrepared};
    return {std::move(*ordered), OrderOutcome::Prepared};
}

} // namespace warr_stock
