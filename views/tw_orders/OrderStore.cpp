#include "views/tw_orders/OrderStore.h"

#include "platform/base/Format.h"

namespace {

CString MakeOrderKey(const COrder& order)
{
    return Format("%d_%s_%s_%s", MarketOf(order.dealKind), order.accountId, order.orderId, order.symbol);
}

} // namespace

void COrderStore::Put(COrder order, const CString& group)
{
    StoredOrder*& stored = m_index[MakeOrderKey(order)];
    if (!stored)
        stored = &m_orders.emplace_front(StoredOrder{.order = {}, .group = group});
    stored->checked = stored->checked && order.Allows(OrderAllows::Cancel);
    stored->order = std::move(order);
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
