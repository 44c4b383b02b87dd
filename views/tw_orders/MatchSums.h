// The day's stock orders and their fills, summed for each account, symbol, side, order type and trade type.
#pragma once

#include "views/tw_orders/Fills.h"

#include <unordered_map>
#include <unordered_set>

struct KXP_QUERYMATCHSUM_RECORD;

COrder ImportMatchSumRecord(const KXP_QUERYMATCHSUM_RECORD& record);

class CMatchSums
{
public:
    // An order may come in several records. Each adds its fills, but only the first its ordered volume and price. A
    // record that a reply brings again adds nothing.
    void Add(const COrder& order);
    void Clear() { *this = {}; }

    // A row for each kind, with the sums and the average prices of all its orders.
    const std::vector<FillRow>& GetRows() const { return m_rows; }

private:
    std::vector<FillRow> m_rows;
    std::unordered_map<CString, size_t> m_rowOfKey;
    std::unordered_set<CString> m_seenOrders;
    std::unordered_set<CString> m_seenRecords;
};
