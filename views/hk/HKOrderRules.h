// What decides which of the day's Hong Kong orders are listed, and in which order they are kept.
#pragma once

#include "platform/proxy/HKQueries.h"

#include <span>

enum class HKStateFilter
{
    All = 0,
    Working = 1,
    Failed = 2,
    Filled = 3
};

// Whether the reply gives the ordered, filled and cancelled volumes, which together tell what of the order is open.
bool GivesHKOpenVolume(const KXP_QUERYORDER_RECORD_HK& record);

bool PassesHKStateFilter(const KXP_QUERYORDER_RECORD_HK& record, HKStateFilter filter);

// The orders in the state kept on top come first; within each class the newer order goes first, and orders of one
// moment keep their order of arrival.
std::vector<const KXP_QUERYORDER_RECORD_HK*> ArrangeHKOrders(std::span<const KXP_QUERYORDER_RECORD_HK* const> records);

// Whether ticked orders of accounts of these cancel groups may go in one batch: no two groups that are named differ.
bool MayCancelTogether(std::span<const CString> cancelGroups);
