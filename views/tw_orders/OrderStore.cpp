#include "views/tw_orders/OrderStore.h"

#include "platform/base/Format.h"

namespace {

CString MakeOrderKey(const COrder& order)
{
    const CString& reference = order.orderId.empty() ? order.orderNo : order.orderId;
    return Format("%d_%s_%s_%s", MarketOf(order.dealKind), order.accountId, reference, order.symbol);
}

} // namespace

bool COrderStore::Put(COrder order, const CString& group)
{
    // Orders that carry no reference at all are not one and the same.
    if (order.orderId.empty() && order.orderNo.empty()) {
        m_orders.push_front({.order = std::move(order), .group = group});
        return true;
    }
    StoredOrder*& stored = m_index[MakeOrderKey(order)];
    const bool added = !stored;
    if (added)
        stored = &m_orders.emplace_front(StoredOrder{.order = {}, .group = group});
    stored->checked = stored->checked && order.Allows(OrderAllows::Cancel);
    stored->order = std::move(order);
    return added;
}

bool COrderStore::RemoveGroup(MarketKind market, const CString& group)
{
    const auto inGroup = [&](const StoredOrder& stored) {
        return MarketOf(stored.order.dealKind) == market && stored.group == group;
    };
    std::erase_if(m_index, [&](const auto& entry) { return inGroup(*entry.second); });
    return m_orders.remove_if(inGroup) > 0;
}

void COrderStore::Clear()
{
    m_index.clear();
    m_orders.clear();
}
