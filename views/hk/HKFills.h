// The merging of the day's Hong Kong fills into one row per account, symbol and market.
#pragma once

#include "platform/proxy/HKQueries.h"

#include <span>

// A later record of an order already counted replaces that order's earlier figures in its group; the group's price
// is its amount over its quantity, or 0 while it has no quantity. The groups come in the order of their first record.
std::vector<KXP_QUERYMATCH_RECORD_HK> MergeHKFills(std::span<const KXP_QUERYMATCH_RECORD_HK* const> records);

// The fills one by one, each once: a fill that the replies bring twice (the same account, order and fill number) is
// listed at its first place only. A record without a fill number cannot be told from another, and is kept.
std::vector<KXP_QUERYMATCH_RECORD_HK> DistinctHKFills(std::span<const KXP_QUERYMATCH_RECORD_HK* const> records);
