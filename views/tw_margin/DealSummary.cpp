#include "views/tw_margin/DealSummary.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>

namespace {

// Fills of equal keys belong to the same order: its number, account, board, type, side and symbol.
CString OrderKey(const COrder& fill)
{
    // A reply's texts hold no NUL, so no two different orders join to the same key.
    constexpr char kApart = '\0';
    CString key;
    for (const CString* text : {&fill.orderNo, &fill.accountId, &fill.symbol})
        key.append(*text).push_back(kApart);
    for (const int code :
         {static_cast<int>(fill.tradeType), static_cast<int>(fill.orderType), static_cast<int>(fill.side)})
        key.append(std::to_string(code)).push_back(kApart);
    return key;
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
    std::unordered_map<CString, size_t> rowOfOrder;
    // Room for as many orders as fills, so that no row is moved while they are gathered.
    merged.reserve(fills.size());
    amounts.reserve(fills.size());
    rowOfOrder.reserve(fills.size());
    for (COrder& fill : fills) {
        const double amount = static_cast<double>(fill.volume) * fill.price;
        const auto [entry, added] = rowOfOrder.try_emplace(OrderKey(fill), merged.size());
        if (added) {
            merged.push_back(std::move(fill));
            amounts.push_back(amount);
            continue;
        }
        merged[entry->second].volume += fill.volume;
        merged[entry->second].missingFigures |= fill.missingFigures;
        amounts[entry->second] += amount;
    }
    for (size_t index = 0; index < merged.size(); ++index) {
        COrder& row = merged[index];
        // The amount is made of the prices and the volumes, and the average of the amount and the volume: neither
        // has a value where a fill gives none for one of them.
        if (!row.Gives(OrderFigure::Price | OrderFigure::Volume))
            row.missingFigures |= OrderFigure::Price | OrderFigure::Amount;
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
