/*
 * Turns one step of a futures or options order into a report row, with a child row for the second
 * leg of a two-leg order. The derived records first reduce their source, a step of today's detail
 * or a line of history, to a FutOptDetailLine; the base class keeps that line and fills its cells
 * from it through one column table. The current volume can be replaced later: RecalcRemaining
 * works it out from the row above, so rows have to be recalculated from the top down.
 */
#include "framework/detail/FutOptDetailRecs.h"

#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "resources/dialogs/Strings.h"

namespace {

constexpr const char* kPriceFormat = "%.4f";

using Line = FutOptDetailLine;
using PriceForm = FutOptDetailLine::PriceForm;

// In contracts.
CellItem MakeVolumeCell(std::optional<std::int64_t> volume)
{
    return CDetailRec::MakeVolumeCell(volume);
}

CellItem MakeCurrentCell(const Line& line)
{
    // No figure at all gives the plain no-value text, whereas a current volume of 0 is still a
    // number cell, which ShowRemaining can rewrite.
    return line.current ? MakeVolumeCell(line.current) : TextItem(kNoValueText);
}

CellItem MakePriceCell(const Line& line)
{
    switch (line.priceForm) {
    case PriceForm::Market:
        return TextItem(LoadStringById(IDS_PRICE_MARKET));
    case PriceForm::Plain:
        if (line.price == 0)
            return TextItem(kNoValueText);
        return std::make_unique<CXTPReportRecordItemNumber>(line.price, kPriceFormat);
    case PriceForm::Grouped:
        return NumberItem(line.price, kPriceFormat);
    case PriceForm::None:
        break;
    }
    return TextItem(kNoValueText);
}

constexpr RecordColumn<Line> kColumns[] = {
    {.caption = IDS_COL_ORDER_STATUS,
     .width = 110,
     .cell = [](const Line& line) { return TextItem(line.secondLeg ? CString() : line.action); }},
    {.caption = IDS_COL_STEP_TIME,
     .width = 96,
     .cell = [](const Line& line) -> CellItem {
         // The child row leaves its action and time blank, as both belong to the whole step and
         // stand in the parent row.
         if (line.secondLeg)
             return TextItem({});
         return std::make_unique<CXTPReportRecordItemDateTime>(line.time, TimeWriting::DayAndTime);
     }},
    {.caption = IDS_COL_SIDE,
     .width = 85,
     .cell = [](const Line& line) { return CDetailRec::MakeSideCell(line.side); }},
    {.caption = IDS_COL_CONTRACT,
     .width = 96,
     .cell =
         [](const Line& line) { return CDetailRec::MakeContractCell(line.symbol, line.contractName, line.dealKind); }},
    {.caption = IDS_COL_REMAINING_VOLUME, .width = 96, .align = Align::Right, .cell = &MakeCurrentCell},
    {.caption = IDS_COL_PRICE_ORDERED, .width = 96, .align = Align::Right, .cell = &MakePriceCell},
    {.caption = IDS_COL_CANCELLED_VOLUME,
     .width = 96,
     .align = Align::Right,
     .cell =
         [](const Line& line) { return line.cancelled ? MakeVolumeCell(*line.cancelled) : TextItem(kNoValueText); }},
    {.caption = IDS_COL_MATCHED,
     .width = 96,
     .align = Align::Right,
     .cell = [](const Line& line) { return MakeVolumeCell(line.matched); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .width = 96,
     .align = Align::Right,
     .cell =
         [](const Line& line) {
             return line.matchPrice == 0 ? TextItem(kNoValueText) : NumberItem(line.matchPrice, kPriceFormat);
         }},
};

// The position is found by the cell function, so columns can be moved freely, but the current
// volume's column must go on using MakeCurrentCell itself and not a lambda around it.
constexpr int kCurrentItem = ItemOf(kColumns, &MakeCurrentCell);

std::optional<std::int64_t> UnlessZero(std::int64_t volume)
{
    return volume == 0 ? std::nullopt : std::optional(volume);
}

// What the line shows as its current volume: none without a figure.
std::int64_t ShownCurrent(const Line* line)
{
    if (!line)
        return 0;
    // A recalculated figure goes before the original one. It is cut off at 0, so that a shortfall
    // in one row is not carried into the next: after -2, the next row starts from 0.
    if (line->remaining)
        return std::max<std::int64_t>(*line->remaining, 0);
    return line->current.value_or(0);
}

// A history step has no flag for it, and a mere request to cancel may yet be refused.
bool ConfirmsCancellation(StepAction action)
{
    using enum StepAction;
    return action == Reduced || action == Cancelled || action == OrderPartlyAccepted;
}

// Makes the line of one leg without action, time or confirmation, which the caller adds for the
// first leg. With a price wanted, a price of 0 means a market order; without one, the price is set
// to 0 in the plain form, which shows as "--". The cancelled volume is wrapped once more so that
// the outer optional is always set: an unset volume then still gets a volume cell with the
// no-volume text.
Line MakeLeg(const KXP_ORDERDETAIL_REC_BASE& leg, const CString& contractName, bool withPrice)
{
    const DetailVolumes volumes = GetDetailVolumes(leg);
    return {.side = COrderUtil::Transform(leg.side),
            .symbol = leg.symbol,
            .contractName = contractName,
            .dealKind = COrderUtil::Convert(leg.tradeType),
            .current = volumes.current,
            .priceForm = withPrice && leg.price == 0 ? PriceForm::Market : PriceForm::Plain,
            .price = withPrice ? leg.price : 0,
            .cancelled = std::make_optional(volumes.cancelled),
            .matched = volumes.matched,
            .matchPrice = leg.matchPrice};
}

} // namespace

std::span<const ColumnLook> GetFutOptDetailColumns()
{
    // Built at the first call and kept, because the span handed out refers to it.
    static const ColumnLooks looks(kColumns);
    return looks;
}

CFutOptDetailRec::CFutOptDetailRec(FutOptDetailLine line) : m_line(std::move(line))
{
    // Reads the stored line, since the parameter has been moved from by now.
    AddCells(*this, kColumns, m_line);
}

void CFutOptDetailRec::AddSecondLeg(FutOptDetailLine leg)
{
    // Has to be set before the child is made, as its constructor fills the cells at once and the
    // action and time columns look at this flag.
    leg.secondLeg = true;
    AddChild(std::make_unique<CFutOptDetailRec>(std::move(leg)));
}

CFutOptDetailRec* CFutOptDetailRec::GetSecondLeg() const
{
    return GetChilds().empty() ? nullptr : dynamic_cast<CFutOptDetailRec*>(GetChilds().front().get());
}

// Takes this step's volumes off what the row above shows. If that shows 10 and this step has a
// confirmed cancellation of 2 and a fill of 3, this row shows 5, and the row below then starts
// from 5. Recalculating a row before the one above it would start from a stale figure.
void CFutOptDetailRec::RecalcRemaining(const CXTPReportRecord& aboveRecord)
{
    const auto* above = dynamic_cast<const CFutOptDetailRec*>(&aboveRecord);
    // The parent's flag decides for both legs, because the line of a second leg never has its own
    // flag set.
    const bool confirmed = m_line.cancellationConfirmed;
    const auto recalc = [confirmed](CFutOptDetailRec* leg, const CFutOptDetailRec* legAbove) {
        // A leg without a current figure is passed over and keeps its no-value text. The second
        // leg of a history step is such a leg.
        if (!leg || !leg->m_line.current)
            return;
        const Line& line = leg->m_line;
        const std::int64_t cancelled = confirmed && line.cancelled ? line.cancelled->value_or(0) : 0;
        // With no leg above, the start is 0, so a fill of 3 leaves -3, which shows as the
        // no-volume text.
        leg->ShowRemaining(ShownCurrent(LineOf(legAbove)) - cancelled - line.matched.value_or(0));
    };
    recalc(this, above);
    recalc(GetSecondLeg(), above ? above->GetSecondLeg() : nullptr);
}

void CFutOptDetailRec::ShowRemaining(std::int64_t remaining)
{
    // Stores the figure uncut, while the cell's value stops at 0 and its caption tells a shortfall
    // from a true 0.
    m_line.remaining = remaining;
    auto* cell = GetItem<CXTPReportRecordItemNumber>(kCurrentItem);
    if (!cell)
        return;
    cell->SetValue(static_cast<double>(std::max<std::int64_t>(remaining, 0)));
    if (remaining < 0)
        cell->SetCaption(LoadStringById(IDS_STEP_NO_VOLUME));
}

namespace {

// Shows the price ordered just for a reserved, new or failed order. For any other action MakeLeg
// is told to leave it out, so that a zero price there is not taken for a market order.
Line MakeTodaysLine(const KXP_TFX_QUERYORDERDETAIL_REC& step, bool fromOrder)
{
    using enum StepAction;
    Line line =
        MakeLeg(step, step.symbolName, step.action == Reserved || step.action == Order || step.action == OrderFailed);
    line.action = fromOrder ? step.statusText : GetDetailActionText(step.action);
    line.time = CDetailRec::GetStepTime(step);
    line.cancellationConfirmed = step.accepted;
    return line;
}

Line MakeHistoryLine(const TFXHisDetailLine& history)
{
    using enum StepAction;
    const bool ordered = history.action == Order || history.action == OrderFailed || history.action == OrderAccepted;
    // The history's current volume still includes what this step filled, so a current volume of 10
    // with 4 matched gives 6. Cancelled and matched volumes of 0 become unset and show as "--".
    return {.action = GetDetailActionText(history.action),
            .time = COrderUtil::ConvertTime(history.date, history.time),
            .side = history.first.side,
            .symbol = history.first.symbol,
            .contractName = history.first.contractName,
            .dealKind = COrderUtil::Convert(history.tradeType),
            .current = SaturatingSubtract(history.currentVolume, history.first.matchedVolume),
            .priceForm = ordered ? PriceForm::Grouped : PriceForm::None,
            .price = history.price,
            .cancelled = std::make_optional(UnlessZero(history.cancelledVolume)),
            .matched = UnlessZero(history.first.matchedVolume),
            .matchPrice = history.first.matchPrice,
            .cancellationConfirmed = ConfirmsCancellation(history.action)};
}

} // namespace

CVorlTFXQueryDetailRec::CVorlTFXQueryDetailRec(const KXP_TFX_QUERYORDERDETAIL_REC& step, bool fromOrder)
    : CFutOptDetailRec(MakeTodaysLine(step, fromOrder))
{
    if (!IsTwoLeg(step.tradeType))
        return;
    // Copies the common part of the step and swaps in the second leg's own fields. Ordered and
    // cancelled volumes stay those of the step, so with 5 ordered, 2 matched on this leg and none
    // cancelled, a new order's second leg has 3 left, whatever the first leg has matched.
    KXP_ORDERDETAIL_REC_BASE leg = step;
    leg.symbol = step.symbol2;
    leg.side = step.side2;
    leg.matchPrice = step.matchPrice2;
    leg.matchedVolume = step.matchedVolume2;
    AddSecondLeg(MakeLeg(leg, step.symbolName2, false));
}

CVorlTFXHisQueryDetailRec::CVorlTFXHisQueryDetailRec(const TFXHisDetailLine& line)
    : CFutOptDetailRec(MakeHistoryLine(line))
{
    if (!IsTwoLeg(line.tradeType))
        return;
    // Current and cancelled volumes are left without a figure, so both cells show the no-value
    // text and RecalcRemaining does not touch this row.
    AddSecondLeg({.side = line.second.side,
                  .symbol = line.second.symbol,
                  .contractName = line.second.contractName,
                  .dealKind = COrderUtil::Convert(line.tradeType),
                  .matched = UnlessZero(line.second.matchedVolume),
                  .matchPrice = line.second.matchPrice});
}
