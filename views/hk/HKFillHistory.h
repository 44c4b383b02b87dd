// The Hong Kong fills of an account between two dates, as the server lists them.
#pragma once

#include "views/hk/HKHistoryEntry.h"

#include <optional>
#include <vector>

struct HKFillHistoryRow : HKHistoryEntry
{
    CString fillKey; // of the order and the fill
    int matchTime = 0;
};

// In the order of the reply; nothing for a reply that cannot be read.
std::optional<std::vector<HKFillHistoryRow>> ParseHKFillHistory(const CString& reply);
// The fill as an order: its amount is the volume at its price.
COrder MakeHKFillOrder(const HKFillHistoryRow& row);
