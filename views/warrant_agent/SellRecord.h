// A row of either grid of the warrant agent's sell pane, and what the pane's files share of its own.
#pragma once

#include "views/warrant_agent/SellColumns.h"
#include "views/warrant_agent/WarrViewR.h"

// A row of either grid.
class CWarrViewR::Record : public CWarrantPaneRecord<SellRow>
{
public:
    Record(SellRow row, bool editable)
        : CWarrantPaneRecord(SellColumns(), {.check = kSellCheckItem, .price = kSellPriceItem, .units = kSellLotsItem},
                             std::move(row))
    {
        RefreshEdits(editable);
    }

    // The tick as the user left it is kept in the row first.
    void Refresh(bool editable)
    {
        Row().ticked = IsTicked();
        CWarrantPaneRecord::Refresh(editable);
    }
};

namespace sell_pane {

inline constexpr UINT kPickTimer = 27;
inline constexpr const char* kLogSource = "CWarrViewR";
inline constexpr const char* kOrderLog = "CWarrViewR-Order";

} // namespace sell_pane
