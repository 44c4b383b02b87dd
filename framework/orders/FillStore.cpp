/*
 * Stores fills in a vector and maps each key to a position there, so a repeated fill replaces its
 * earlier copy in place.
 */
#include "framework/orders/FillStore.h"

#include "platform/base/Format.h"

void CFillStore::Put(std::vector<COrder> fills)
{
    std::unordered_map<CString, int> countWithoutId;
    for (COrder& fill : fills) {
        CString key = Format("%s_%s_%s_%s", fill.accountId, fill.fillId, fill.symbol, fill.orderNo);
        if (fill.fillId.empty()) {
            key += "_" + fill.orderId;
            // Counting restarts with each call, so the second such fill gets "_1" again.
            key += Format("_%d", countWithoutId[key]++);
        }
        const auto [entry, added] = m_index.try_emplace(key, m_fills.size());
        if (added)
            m_fills.push_back(std::move(fill));
        else
            m_fills[entry->second] = std::move(fill);
    }
}

void CFillStore::Clear()
{
    m_index.clear();
    m_fills.clear();
}
