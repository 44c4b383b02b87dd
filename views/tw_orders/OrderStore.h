// The day's stock, futures and options orders, each as the server last told of it.
#pragma once

#include "platform/trade/Order.h"

#include <list>
#include <unordered_map>

struct StoredOrder
{
    COrder order;
    CString group; // of its account
    bool checked = false;
};

// An entry keeps its address until it is removed, so a row can point at it whatever is pushed meanwhile.
class COrderStore
{
public:
    // Overwrites the stored copy of the order, or adds it, in constant time. An order that can no longer be cancelled
    // loses its tick. True when the order was not stored yet.
    bool Put(COrder order, const CString& group);
    // True when there was anything to remove.
    bool RemoveGroup(MarketKind market, const CString& group);
    void Clear();

    // The latest arrival first.
    auto begin() { return m_orders.begin(); }
    auto end() { return m_orders.end(); }
    auto begin() const { return m_orders.begin(); }
    auto end() const { return m_orders.end(); }

private:
    std::list<StoredOrder> m_orders;
    std::unordered_map<CString, StoredOrder*> m_index;
};
