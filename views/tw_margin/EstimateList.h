// The estimates that the order estimate shows, by entry key, and the sums of its summary, kept in step: a change of
// one estimate moves the sums by its difference, so that a push costs the same on a list of any length.
#pragma once

#include "views/tw_margin/Estimate.h"

#include <map>
#include <optional>

// Which grids have a row for an entry.
struct EstimateRows
{
    bool estimate = false; // something is still open
    bool gain = false;     // something has paired off
    bool operator==(const EstimateRows&) const = default;
};

class CEstimateList
{
public:
    void Set(Estimate estimate);
    void Erase(const CString& key);
    void Clear();

    const Estimate* Find(const CString& key) const;
    // An entry's key is its symbol and its class, so the map lists them by symbol.
    const std::map<CString, Estimate>& All() const { return m_estimates; }
    const EstimateTotals& Totals() const { return m_totals; }
    EstimateRows RowsOf(const CString& key) const;

    // Adds the sums afresh, so that no rounding of the differences builds up.
    void Retotal();

    // The gains of one stock's entries at a new live price and change. Calls shown(key, estimate) for each; false
    // when the stock has none.
    template <class Shown>
    bool Reprice(const CString& symbol, double livePrice, std::optional<double> change,
                 const EstimateSettings& settings, Shown shown)
    {
        bool changed = false;
        // The entries of one stock lie together, since an entry's key is its symbol and its class.
        const auto end = m_estimates.lower_bound(symbol + ".");
        for (auto place = m_estimates.lower_bound(symbol + "-"); place != end; ++place) {
            Estimate& estimate = place->second;
            m_totals.Remove(estimate);
            UpdateGain(estimate, livePrice, settings);
            estimate.priceChange = change;
            m_totals.Add(estimate);
            changed = true;
            shown(place->first, static_cast<const Estimate&>(estimate));
        }
        return changed;
    }

private:
    std::map<CString, Estimate> m_estimates;
    EstimateTotals m_totals;
};
