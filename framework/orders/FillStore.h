// The day's stock fills of one query cycle, each kept once.
#pragma once

#include "platform/trade/Order.h"

#include <unordered_map>
#include <vector>

// A fill may arrive any number of times: with each event about its order, and again in the answer to a query. It is
// known by its account, fill text, symbol and order text.
class CFillStore
{
public:
    // Overwrites the stored copy of each fill of one answer, or adds it. A fill without an id is known by its place
    // among those of its order.
    void Put(std::vector<COrder> fills);
    void Clear();

    // In order of arrival.
    const std::vector<COrder>& GetFills() const { return m_fills; }

private:
    std::vector<COrder> m_fills;
    std::unordered_map<CString, size_t> m_index;
};
