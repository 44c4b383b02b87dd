#include "views/warrant_agent/SellSums.h"
#include "platform/base/Percent.h"

#include <bit>

namespace {

constexpr double kTenThousand = 0.0001;

} // namespace

CSellSums::Sums CSellSums::Sums::Of(const SellSummaryRow& row)
{
    return {.heldCost = row.availableLots * row.cost,
            .profit = row.profit,
            .sellCost = row.checked ? static_cast<double>(row.orderShares) * row.cost : 0};
}

CSellSums::Sums CSellSums::Sums::operator+(const Sums& other) const
{
    return {heldCost + other.heldCost, profit + other.profit, sellCost + other.sellCost};
}

void CSellSums::Reset(const std::vector<SellSummaryRow>& rows)
{
    m_rows = rows.size();
    m_leaves = std::bit_ceil(std::max<std::size_t>(m_rows, 1));
    m_tree.assign(2 * m_leaves, {});
    for (std::size_t place = 0; place < rows.size(); ++place)
        m_tree[m_leaves + place] = Sums::Of(rows[place]);
    for (std::size_t node = m_leaves - 1; node > 0; --node)
        m_tree[node] = m_tree[2 * node] + m_tree[2 * node + 1];
}

void CSellSums::Set(std::size_t place, const SellSummaryRow& row)
{
    if (place >= m_rows)
        return;
    std::size_t node = m_leaves + place;
    m_tree[node] = Sums::Of(row);
    for (node /= 2; node > 0; node /= 2)
        m_tree[node] = m_tree[2 * node] + m_tree[2 * node + 1];
}

SellSummary CSellSums::Summarise(int volumeUnit) const
{
    const Sums all = m_tree.size() > 1 ? m_tree[1] : Sums{};
    const double totalCost = static_cast<double>(volumeUnit) * all.heldCost;
    return {.totalCost = totalCost * kTenThousand,
            .profit = all.profit * kTenThousand,
            .sellCost = all.sellCost * kTenThousand,
            .costRatio = totalCost > 0 ? all.sellCost / totalCost * kPercentPerWhole : -1};
}

SellSummary SummariseSell(const std::vector<SellSummaryRow>& rows, int volumeUnit)
{
    CSellSums sums;
    sums.Reset(rows);
    return sums.Summarise(volumeUnit);
}
