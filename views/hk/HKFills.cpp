/*
 * Reduces the day's fill records in two independent ways. MergeHKFills sums them into groups by
 * account, day, side, market, symbol and currency, while DistinctHKFills keeps them single and
 * drops repeats. Both walk the records once, in order, and return copies, so the caller's records
 * stay unchanged.
 */
#include "views/hk/HKFills.h"

#include "platform/base/Format.h"
#include "platform/base/OncePerKey.h"

#include <map>
#include <string_view>
#include <tuple>
#include <unordered_set>

namespace {

// The account as owner gives the key of a group; the order id as owner gives the key of an order
// within the same day, side, market, symbol and currency.
CString MergeKey(const CString& owner, const KXP_QUERYMATCH_RECORD_HK& record)
{
    return Format("%s_%d_%d_%d_%s_%s", owner, record.tradeDate, static_cast<int>(record.side), record.market,
                  record.symbol, record.currency);
}

double AveragePrice(const KXP_QUERYMATCH_RECORD_HK& group)
{
    return group.volume == 0 ? 0 : group.amount / static_cast<double>(group.volume);
}

} // namespace

std::vector<KXP_QUERYMATCH_RECORD_HK> MergeHKFills(std::span<const KXP_QUERYMATCH_RECORD_HK* const> records)
{
    std::vector<KXP_QUERYMATCH_RECORD_HK> groups;
    std::map<CString, std::size_t> groupOf;
    std::map<CString, KXP_QUERYMATCH_RECORD_HK> lastOfOrder;
    for (const KXP_QUERYMATCH_RECORD_HK* record : records) {
        const CString groupKey = MergeKey(record->accountId, *record);
        const CString orderKey = MergeKey(record->orderId, *record);
        const auto group = groupOf.find(groupKey);
        if (group == groupOf.end()) {
            // A position is kept and not a pointer, because push_back may move the groups.
            groupOf.emplace(groupKey, groups.size());
            groups.push_back(*record);
        } else {
            KXP_QUERYMATCH_RECORD_HK& sum = groups[group->second];
            const auto earlier = lastOfOrder.find(orderKey);
            const KXP_QUERYMATCH_RECORD_HK counted =
                earlier == lastOfOrder.end() ? KXP_QUERYMATCH_RECORD_HK{} : earlier->second;
            // Only the growth since the order's earlier record is added. If an order first stands
            // at 1000 for 50000 and then at 3000 for 150600, the group gains 2000 and 100600, and
            // its price becomes 150600 / 3000 = 50.2.
            sum.volume += record->volume - counted.volume;
            sum.amount += record->amount - counted.amount;
            sum.fee += record->fee - counted.fee;
            sum.price = AveragePrice(sum);
        }
        // This comes after the subtraction above; stored earlier, the record would be taken off
        // itself and add nothing.
        lastOfOrder.insert_or_assign(orderKey, *record);
    }
    return groups;
}

std::vector<KXP_QUERYMATCH_RECORD_HK> DistinctHKFills(std::span<const KXP_QUERYMATCH_RECORD_HK* const> records)
{
    std::vector<KXP_QUERYMATCH_RECORD_HK> fills;
    fills.reserve(records.size());
    // Known by the fill's number first, which tells fills apart nearly always: a long day's fills are each hashed
    // once, with their keys viewing into the records and not copied.
    std::unordered_set<std::tuple<std::string_view, std::string_view, std::string_view>, once_per_key::KeyHash> seen;
    seen.reserve(records.size());
    for (const KXP_QUERYMATCH_RECORD_HK* record : records) {
        if (record->fillId.empty() || seen.emplace(record->fillId, record->accountId, record->orderId).second)
            fills.push_back(*record);
    }
    return fills;
}
