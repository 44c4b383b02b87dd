/*
 * Decides which Hong Kong order records a list shows, how they are sorted, and whether several
 * orders may be cancelled at once. The state filters rest on the result flag of a record and on
 * whether its matched and cancelled volumes add up to the ordered one. ArrangeHKOrders returns
 * pointers to the caller's records, so those must outlive the rows.
 */
#include "views/hk/HKOrderRules.h"

#include "platform/proxy/OrderFigures.h"

#include <algorithm>

namespace {

constexpr int kRefused = 0;
constexpr int kAccepted = 1;

// An order whose reply does not give the volumes that tell what is open is not known to be done, so it stays among
// the orders that may still stand, where it can be seen and cancelled.
bool IsDone(const KXP_QUERYORDER_RECORD_HK& record)
{
    return GivesHKOpenVolume(record) && record.matchedVolume + record.cancelledVolume == record.volume;
}

std::int64_t Moment(const KXP_QUERYORDER_RECORD_HK& record)
{
    constexpr std::int64_t kTimesInADay = 1'000'000;
    // The cast comes first because an eight-digit date times a million does not fit an int.
    return static_cast<std::int64_t>(record.orderDate) * kTimesInADay + record.orderTime;
}

} // namespace

bool GivesHKOpenVolume(const KXP_QUERYORDER_RECORD_HK& record)
{
    return OrderFigure::AreGiven(record.missingFigures, OrderFigure::kOpenVolume);
}

bool PassesHKStateFilter(const KXP_QUERYORDER_RECORD_HK& record, HKStateFilter filter)
{
    switch (filter) {
    case HKStateFilter::All:
        return true;
    case HKStateFilter::Working:
        // A flag that is neither refused nor accepted passes here while the order is open, and
        // under Failed too.
        return !IsDone(record) && record.resultFlag != kRefused;
    case HKStateFilter::Failed:
        return record.resultFlag != kAccepted;
    case HKStateFilter::Filled:
        // Of 1000 shares, 400 matched and 600 cancelled pass as filled; an order cancelled whole
        // has nothing matched and does not.
        return IsDone(record) && record.matchedVolume != 0 && record.resultFlag != kRefused;
    }
    return true;
}

std::vector<const KXP_QUERYORDER_RECORD_HK*> ArrangeHKOrders(std::span<const KXP_QUERYORDER_RECORD_HK* const> records)
{
    std::vector<const KXP_QUERYORDER_RECORD_HK*> rows(records.begin(), records.end());
    std::ranges::stable_sort(rows, [](const KXP_QUERYORDER_RECORD_HK* left, const KXP_QUERYORDER_RECORD_HK* right) {
        const bool leftOnTop = left->stateCode == KXP_QUERYORDER_RECORD_HK::kStateOnTop;
        const bool rightOnTop = right->stateCode == KXP_QUERYORDER_RECORD_HK::kStateOnTop;
        if (leftOnTop != rightOnTop)
            return leftOnTop;
        return Moment(*left) > Moment(*right);
    });
    return rows;
}

bool MayCancelTogether(std::span<const CString> cancelGroups)
{
    const auto named = std::ranges::find_if(cancelGroups, [](const CString& group) { return !group.empty(); });
    // The iterator is read only for a group that is not empty, and such a group means that the
    // search found one. A list of empty groups passes, and so does an empty list.
    return std::ranges::all_of(cancelGroups, [&](const CString& group) { return group.empty() || group == *named; });
}
