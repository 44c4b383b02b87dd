/*
 * Stores the estimates by key and keeps running sums over them. A stored estimate is taken out of
 * the sums before it is overwritten, since its old figures are needed to undo its share.
 */
#include "views/tw_margin/EstimateList.h"

void CEstimateList::Set(Estimate estimate)
{
    const auto [place, added] = m_estimates.try_emplace(estimate.key);
    if (!added)
        m_totals.Remove(place->second);
    place->second = std::move(estimate);
    m_totals.Add(place->second);
}

void CEstimateList::Erase(const CString& key)
{
    // The sums are reduced while the entry still exists; an unknown key changes nothing.
    if (const auto found = m_estimates.find(key); found != m_estimates.end()) {
        m_totals.Remove(found->second);
        m_estimates.erase(found);
    }
}

void CEstimateList::Clear()
{
    m_estimates.clear();
    m_totals = {};
}

const Estimate* CEstimateList::Find(const CString& key) const
{
    const auto found = m_estimates.find(key);
    return found == m_estimates.end() ? nullptr : &found->second;
}

EstimateRows CEstimateList::RowsOf(const CString& key) const
{
    const Estimate* estimate = Find(key);
    if (!estimate)
        return {};
    return {estimate->pairing.openQuantity > 0, estimate->pairing.pairedQuantity > 0};
}

void CEstimateList::Retotal()
{
    m_totals = {};
    for (const auto& [key, estimate] : m_estimates)
        m_totals.Add(estimate);
}
