/*
 * Keeps the summary figures in a binary tree laid out in one array, with the rows as leaves and
 * the totals at the root. Reset builds the whole tree and has to come first, since later places
 * are checked against the row count it stores. Set and SetProfit write one leaf and note its
 * place, leaving the nodes above it stale until Summarise refreshes them and reads the root.
 * SummariseSell takes the same path once, on a temporary object.
 */
#include "views/warrant_agent/SellSums.h"
#include "platform/base/Percent.h"

#include <bit>

namespace {

constexpr double kTenThousand = 0.0001;
// Past so many changed rows for each row, adding up every pair once costs less than the pairs above each change.
constexpr std::size_t kRowsPerChangeForAll = 8;

} // namespace

// The held cost is still in lots here, and Summarise applies the volume unit; the sold cost is
// already in shares. 10 lots at 2.0 with 4,000 shares ticked give 20 and 8,000.
CSellSums::Sums CSellSums::Sums::Of(const SellSummaryRow& row)
{
    const bool held = row.availableLots && row.cost;
    // A row that is not ticked sells nothing: its sold cost is 0, whatever its cost.
    const bool sold = !row.checked || row.cost;
    return {.heldCost = held ? *row.availableLots * *row.cost : 0,
            .profit = row.profit.value_or(0),
            .sellCost = row.checked && row.cost ? static_cast<double>(row.orderShares) * *row.cost : 0,
            .heldCosts = held ? 1 : 0,
            .profits = row.profit ? 1 : 0,
            .sellCosts = sold ? 1 : 0};
}

CSellSums::Sums CSellSums::Sums::operator+(const Sums& other) const
{
    return {heldCost + other.heldCost,   profit + other.profit,   sellCost + other.sellCost,
            heldCosts + other.heldCosts, profits + other.profits, sellCosts + other.sellCosts};
}

void CSellSums::Reset(const std::vector<SellSummaryRow>& rows)
{
    m_rows = rows.size();
    m_leaves = std::bit_ceil(std::max<std::size_t>(m_rows, 1));
    // Three rows get 4 leaves at nodes 4 to 7 in an array of 8, with node 0 unused. The spare leaf
    // keeps zero sums and zero counts, so it changes no total.
    m_tree.assign(2 * m_leaves, {});
    m_changed.clear();
    for (std::size_t place = 0; place < rows.size(); ++place)
        m_tree[m_leaves + place] = Sums::Of(rows[place]);
    // Runs downwards so that both children are final before their parent is added. With a single
    // row the leaf is itself node 1, and the loop does nothing.
    for (std::size_t node = m_leaves - 1; node > 0; --node)
        m_tree[node] = m_tree[2 * node] + m_tree[2 * node + 1];
}

void CSellSums::Set(std::size_t place, const SellSummaryRow& row)
{
    if (place >= m_rows)
        return;
    m_tree[m_leaves + place] = Sums::Of(row);
    m_changed.push_back(place);
}

void CSellSums::SetProfit(std::size_t place, std::optional<double> profit)
{
    if (place >= m_rows)
        return;
    // The held and sold costs of the leaf stay as they were, so a change of lots, cost, tick or
    // order has to go through Set.
    m_tree[m_leaves + place].profit = profit.value_or(0);
    m_tree[m_leaves + place].profits = profit ? 1 : 0;
    m_changed.push_back(place);
}

void CSellSums::AddUpChanged()
{
    if (m_changed.empty())
        return;
    // With 80 rows, 10 noted changes still climb one by one (80 is not above 80), while 11 rebuild
    // all pairs. A row changed twice counts twice.
    if (m_changed.size() * kRowsPerChangeForAll > m_rows) {
        for (std::size_t node = m_leaves - 1; node > 0; --node)
            m_tree[node] = m_tree[2 * node] + m_tree[2 * node + 1];
    } else {
        for (const std::size_t place : m_changed) {
            // A parent added while its other child is still stale is put right when that child's
            // own climb passes through it.
            for (std::size_t node = (m_leaves + place) / 2; node > 0; node /= 2)
                m_tree[node] = m_tree[2 * node] + m_tree[2 * node + 1];
        }
    }
    m_changed.clear();
}

SellSummary CSellSums::Summarise(int volumeUnit)
{
    AddUpChanged();
    // Before any Reset the tree is empty and has no root to read.
    const Sums all = m_tree.size() > 1 ? m_tree[1] : Sums{};
    const double totalCost = static_cast<double>(volumeUnit) * all.heldCost;
    // Without a row there is nothing held: its sums are 0. With rows, a sum that none of them gives has no value.
    const auto given = [this](int count, double sum) {
        return count > 0 || m_rows == 0 ? std::optional(sum * kTenThousand) : std::nullopt;
    };
    // The ratio uses the unscaled sums: 20 held at a unit of 1,000 is 20,000, and 8,000 sold makes
    // 40 per cent.
    return {.totalCost = given(all.heldCosts, totalCost),
            .profit = given(all.profits, all.profit),
            .sellCost = given(all.sellCosts, all.sellCost),
            .costRatio = totalCost > 0 && all.sellCosts > 0 ? all.sellCost / totalCost * kPercentPerWhole : -1};
}

SellSummary SummariseSell(const std::vector<SellSummaryRow>& rows, int volumeUnit)
{
    CSellSums sums;
    sums.Reset(rows);
    return sums.Summarise(volumeUnit);
}
