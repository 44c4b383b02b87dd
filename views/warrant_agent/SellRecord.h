// A row of either grid of the warrant agent's sell pane, and what the pane's files share of its own.
#pragma once

#include "views/warrant_agent/SellColumns.h"
#include "views/warrant_agent/WarrViewR.h"

#include <cstddef>
#include <optional>

// A row of either grid.
class CWarrViewR::Record : public CWarrantPaneRecord<SellRow>
{
public:
    Record(SellRow row, bool editable)
        : CWarrantPaneRecord(SellColumns(), {.check = kSellCheckItem, .price = kSellPriceItem, .units = kSellLotsItem},
                             std::move(row))
    {
        EnableEdits(editable);
    }

    // The tick as the user left it is kept in the row first.
    void Refresh(bool editable)
    {
        Row().ticked = IsTicked();
        CWarrantPaneRecord::Refresh(editable);
    }

    // The row's place in the pane's sums as of that summing, kept by the row: a quote finds it without a look-up.
    void SetSummedPlace(unsigned summing, std::size_t place)
    {
        m_summedIn = summing;
        m_summedPlace = place;
    }
    // None when the row was not summed in that summing.
    std::optional<std::size_t> SummedPlace(unsigned summing) const
    {
        return m_summedIn == summing ? std::optional(m_summedPlace) : std::nullopt;
    }

private:
    unsigned m_summedIn = 0; // the summings count from 1
    std::size_t m_summedPlace = 0;
};

namespace sell_pane {

inline constexpr UINT kPickTimer = 27;
inline constexpr const char* kLogSource = "CWarrViewR";
inline constexpr const char* kOrderLog = "CWarrViewR-Order";

} // namespace sell_pane
