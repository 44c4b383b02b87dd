/*
 * Works out which volumes a step shows and writes them as text. The step's action decides which
 * volumes are set, the trade type and symbol decide the unit, and the formatter joins a volume
 * with its unit. A volume left unset comes out as the no-volume text, so unset and 0 are different
 * results.
 */
#include "framework/detail/DetailVolumes.h"

#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "resources/dialogs/Strings.h"

DetailVolumes GetDetailVolumes(const KXP_ORDERDETAIL_REC_BASE& step)
{
    // Starts from what is still open: 10 ordered with 3 matched and 2 cancelled gives 5. Some
    // branches below put the whole ordered volume back.
    DetailVolumes volumes{
        SaturatingSubtract(step.orderVolume, SaturatingAdd(step.matchedVolume, step.cancelledVolume))};
    switch (step.action) {
    case StepAction::Reserved:
    case StepAction::Order:
        // Without a cancellation the cancelled volume stays unset, so the cell shows "--" and not
        // 0.
        if (step.cancelledVolume <= 0)
            break;
        volumes.cancelled = step.cancelledVolume;
        if (step.action == StepAction::Reserved && !IsFutOpt(COrderUtil::Convert(step.tradeType)))
            volumes.current = step.orderVolume;
        break;
    case StepAction::OrderPartlyAccepted:
        volumes.current = step.orderVolume;
        [[fallthrough]];
    case StepAction::Reduce:
    case StepAction::Cancel:
    case StepAction::Reduced:
    case StepAction::Cancelled:
        // An odd-lot order can be raised, which the server reports as a negative cancellation.
        volumes.cancelled = step.tradeType == KXP_TTType::OddLot && step.cancelledVolume < 0 ? 0 : step.cancelledVolume;
        break;
    case StepAction::Fill:
        volumes.matched = step.matchedVolume;
        break;
    case StepAction::OrderFailed:
        if (step.orderCancelledVolume > 0)
            volumes.cancelled = step.orderCancelledVolume;
        break;
    default:
        break;
    }
    return volumes;
}

DetailUnit GetDetailUnit(TradeType type, const CString& symbol, std::int64_t volume)
{
    const DealKind kind = COrderUtil::Convert(type);
    if (kind != DealKind::Emerging)
        return {COrderUtil::GetVolUnit(kind, type, symbol),
                COrderUtil::GetVolUnitType(kind, type) == VolUnitType::Shares};
    if (COrderUtil::IsEmgGoldSymbol(symbol))
        return {};
    return volume >= kEmergingLot ? DetailUnit{.size = kEmergingLot} : DetailUnit{.saysShares = true};
}

CString FormatDetailVolume(std::optional<std::int64_t> volume, DetailUnit unit)
{
    if (!volume)
        return LoadStringById(IDS_STEP_NO_VOLUME);
    // With lots of 1000, a volume of 2000 gives "2", while 1500 leaves 500 over, so the unit falls
    // back to a size of 1 and the text is 1500 with the share unit. The size must not be 0.
    if (*volume % unit.size != 0)
        unit = {.saysShares = true};
    return std::to_string(*volume / unit.size) + (unit.saysShares ? LoadStringById(IDS_UNIT_SHARES) : CString());
}
