// The day's stock orders and their fills, summed for each account, symbol, side, order type and trade type.
#pragma once

#include "platform/trade/Order.h"

#include <unordered_map>
#include <unordered_set>

struct KXP_QUERYMATCHSUM_RECORD;

COrder ImportMatchSumRecord(const KXP_QUERYMATCHSUM_RECORD& record);

class CMatchSums
{
public:
    // An order may come in several records. Each adds its fills, but only the first its ordered volume and price.
    void Add(const COrder& order);
    void Clear() { *this = {}; }

    // Each is the first order of its kind, with the sums and the average prices of them all.
    const std::vector<COrder>& GetRows() const { return m_rows; }

private:
    std::vector<COrder> m_rows;
    std::unordered_map<CString, size_t> m_rowOfKey;
    std::unordered_set<CString> m_seenOrders;
};
