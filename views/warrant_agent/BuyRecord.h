// A row of either grid of the warrant agent's buy pane, and what the pane's files share of its own.
#pragma once

#include "views/warrant_agent/BuyColumns.h"
#include "views/warrant_agent/WarrViewL.h"

class CWarrViewL::Record : public CWarrantPaneRecord<BuyRow>
{
public:
    Record(BuyRow row, bool editable)
        : CWarrantPaneRecord(BuyColumns(), {.check = kBuyCheckItem, .price = kBuyPriceItem, .units = kBuyUnitsItem},
                             std::move(row))
    {
        EnableEdits(editable);
    }
};

namespace buy_pane {

inline constexpr UINT kFilterTimer = 26;
inline constexpr const char* kLogSource = "CWarrViewL";
inline constexpr const char* kOrderLog = "CWarrViewL-Order";

// The texts of a preset block, in their order.
enum PresetText
{
    PresetRemainDayFrom,
    PresetRemainDayTo,
    PresetOutstandingFrom,
    PresetOutstandingTo,
    PresetImpliedVolFrom,
    PresetImpliedVolTo,
    PresetPriceFrom,
    PresetPriceTo,
    PresetCallLeverFrom,
    PresetCallLeverTo,
    PresetPutLeverFrom,
    PresetPutLeverTo,
    PresetPremiumFrom,
    PresetPremiumTo,
    PresetSpreadLow,
    PresetSpreadHigh,
    PresetLeverPerSpread,
    PresetReferenceRatio,
    PresetTargetSpreadRatio,
};

} // namespace buy_pane
