// How the checked rows of a warrant-by-stock buy pane go out: each large order cut at the exchange's limit with its
// pieces right behind it, and, in the order mode "S", the issuers' orders one issuer after another.
#pragma once

#include "framework/host/WarrStockMessages.h"
#include "framework/orders/OrderPipeline.h"
#include "platform/trade/Order.h"
#include "views/warrant_common/IssuerOrder.h"

#include <variant>
#include <vector>

namespace warr_stock {

// Every order cut into pieces of 499,000 shares and one with the rest, the orders of one symbol code together, in
// the order in which their codes first come.
std::vector<COrder> SplitAndGroup(const std::vector<COrder>& orders);

// The first generation takes any mode that starts with "S" and leaves the unlisted issuers out; the second takes
// only "S" itself and sends the unlisted issuers' orders after the listed ones.
inline constexpr IssuerModeRule kSecondGenerationIssuerMode{.exactMode = true, .unlistedLast = true};

// The orders issuer by issuer when the filter's order mode asks for it (`OrderByIssuers`); the orders as they were,
// and not prepared, when none of them would be left.
PreparedOrders OrderedByIssuers(const std::vector<COrder>& orders, const WarrFilterInfo& filter,
                                const IssuerOf& issuerOf, IssuerModeRule rule = {});

// The pane's row that an order was made from; none when it came from no row of that kind.
template <class Record>
Record* RecordOfOrder(const COrder& order)
{
    auto* const* record = std::get_if<CStockTradeRec*>(&order.origin);
    return record ? dynamic_cast<Record*>(*record) : nullptr;
}

} // namespace warr_stock
