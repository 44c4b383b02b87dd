// The summary line of the warrant agent's sell pane: the cost of what is held, its profit, and the cost of what is
// ticked to sell. Amounts in units of 10,000; the ratio in per cent, -1 without a cost. A figure that no row gives has
// no value: a holding without its lots or its cost adds nothing to the cost held, nor a ticked one to the cost sold;
// a pane without rows holds nothing, and its sums are 0.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SellSummaryRow
{
    std::optional<int> availableLots;
    std::optional<double> cost;
    std::optional<double> profit;
    bool checked = false;
    std::int64_t orderShares = 0;
};

struct SellSummary
{
    std::optional<double> totalCost;
    std::optional<double> profit;
    std::optional<double> sellCost;
    double costRatio = -1;
};

// The sums of the summary line kept by row, so that a row that changes, as at each of its quotes, costs a step and
// not a pass over every row. The sums are added up in pairs over the rows' places: however the rows came to their
// figures, the same figures give the same sums. A change is added up when the sums are next read: a burst of quotes
// then adds each pair once, rather than once for each quote below it.
class CSellSums
{
public:
    // Every row afresh; a row's place is its index.
    void Reset(const std::vector<SellSummaryRow>& rows);
    // The row at that place has these figures now; a place beyond the rows is none.
    void Set(std::size_t place, const SellSummaryRow& row);
    // Only the profit of the row at that place has moved, as when a quote moves its book alone.
    void SetProfit(std::size_t place, std::optional<double> profit);
    // The volume unit counts for every row.
    SellSummary Summarise(int volumeUnit);

private:
    // Each sum with the count of rows that gave it a figure.
    struct Sums
    {
        double heldCost = 0; // lots times cost
        double profit = 0;
        double sellCost = 0;
        int heldCosts = 0;
        int profits = 0;
        int sellCosts = 0;

        static Sums Of(const SellSummaryRow& row);
        Sums operator+(const Sums& other) const;
    };

    // The pairs above the rows changed since the sums were last read are added up again.
    void AddUpChanged();

    std::size_t m_rows = 0;
    std::size_t m_leaves = 0; // a power of two, at least the rows
    std::vector<Sums>
        m_tree; // the root at 1, each node's children at twice it and the one after; the rows from m_leaves
    std::vector<std::size_t> m_changed; // the places of the rows changed since, once or more
};

SellSummary SummariseSell(const std::vector<SellSummaryRow>& rows, int volumeUnit);
