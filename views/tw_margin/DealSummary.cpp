#include "views/tw_margin/DealSummary.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <numeric>

namespace {

bool IsSameOrder(const COrder& left, const COrder& right)
{
    return left.orderNo == right.orderNo && left.tradeType == right.tradeType && left.orderType == right.orderType &&
           left.side == right.side && left.symbol == right.symbol && left.accountId == right.accountId;
}

void AddShares(DealSubtotal& subtotal, const COrder& fill)
{
    if (fill.side == Side::Buy)
        subtotal.bought += fill.volume;
    else if (fill.side == Side::Sell)
        subtotal.sold += fill.volume;
}

} // namespace

void MergeSameOrder(std::vector<COrder>& fills)
{
    std::vector<COrder> merged;
    std::vector<double> amounts;
    for (COrder& fill : fills) {
        const auto same = std::ranges::find_if(merged, [&](const COrder& row) { return IsSameOrder(row, fill); });
        const double amount = static_cast<double>(fill.volume) * fill.price;
        if (same == merged.end()) {
            merged.push_back(std::move(fill));
            amounts.push_back(amount);
            continue;
        }
        const auto index = static_cast<size_t>(same - merged.begin());
        same->volume += fill.volume;
        amounts[index] += amount;
    }
    for (size_t index = 0; index < merged.size(); ++index) {
        COrder& row = merged[index];
        row.amount = amounts[index];
        if (row.volume != 0)
            row.price = row.amount / static_cast<double>(row.volume);
    }
    fills = std::move(merged);
}

std::vector<DealRow> ArrangeDealRows(const std::vector<COrder>& fills, bool subtotals)
{
    std::vector<size_t> order(fills.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, [&](size_t left, size_t right) {
        const COrder& a = fills[left];
        const COrder& b = fills[right];
        if (a.symbol != b.symbol)
            return a.symbol < b.symbol;
        return std::pair(a.matchTime.GetTime(), a.matchMilliseconds) <
               std::pair(b.matchTime.GetTime(), b.matchMilliseconds);
    });

    std::vector<DealRow> rows;
    rows.reserve(fills.size() * (subtotals ? 2 : 1));
    std::optional<DealSubtotal> group;
    for (const size_t index : order) {
        const COrder& fill = fills[index];
        if (subtotals && group && !EqualsNoCase(group->symbol, fill.symbol)) {
            rows.emplace_back(*group);
            group.reset();
        }
        if (!group)
            group = DealSubtotal{.symbol = fill.symbol};
        AddShares(*group, fill);
        rows.emplace_back(index);
    }
    if (subtotals && group)
        rows.emplace_back(*group);
    return rows;
}
