#include "framework/detail/FutOptDetailRecs.h"

#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "resources/dialogs/Strings.h"

namespace {

constexpr const char* kPriceFormat = "%.4f";

enum Item
{
    ActionItem,
    TimeItem,
    SideItem,
    SymbolItem,
    CurrentItem,
    PriceItem,
    CancelledItem,
    MatchedItem,
    MatchPriceItem
};

constexpr ColumnLook kColumns[] = {
    {ActionItem, IDS_COL_ORDER_STATUS, 110},
    {TimeItem, IDS_COL_STEP_TIME, 96},
    {SideItem, IDS_COL_SIDE, 85},
    {SymbolItem, IDS_COL_CONTRACT, 96},
    {CurrentItem, IDS_COL_REMAINING_VOLUME, 96, Align::Right},
    {PriceItem, IDS_COL_PRICE_ORDERED, 96, Align::Right},
    {CancelledItem, IDS_COL_CANCELLED_VOLUME, 96, Align::Right},
    {MatchedItem, IDS_COL_MATCHED, 96, Align::Right},
    {MatchPriceItem, IDS_COL_MATCH_PRICE, 96, Align::Right},
};

double ValueOf(const CXTPReportRecord* row, Item item)
{
    const auto* cell = row ? row->GetItem<CXTPReportRecordItemNumber>(item) : nullptr;
    return cell ? cell->GetValue() : 0;
}

CXTPReportRecord* SecondLegOf(const CXTPReportRecord& row)
{
    return row.GetChilds().empty() ? nullptr : row.GetChilds().front().get();
}

void RecalcLeg(CXTPReportRecord* leg, const CXTPReportRecord* above, bool accepted)
{
    auto* cell = leg ? leg->GetItem<CXTPReportRecordItemNumber>(CurrentItem) : nullptr;
    if (!cell)
        return;
    const double cancelled = accepted ? ValueOf(leg, CancelledItem) : 0;
    const double remaining = ValueOf(above, CurrentItem) - cancelled - ValueOf(leg, MatchedItem);
    cell->SetValue(std::max(remaining, 0.0));
    if (remaining < 0)
        cell->SetCaption(LoadStringById(IDS_STEP_NO_VOLUME));
}

// A history step has no flag for it, and a mere request to cancel may yet be refused.
bool ConfirmsCancellation(StepAction action)
{
    using enum StepAction;
    return action == Reduced || action == Cancelled || action == OrderPartlyAccepted;
}

} // namespace

std::span<const ColumnLook> GetFutOptDetailColumns()
{
    return kColumns;
}

void CFutOptDetailRec::RecalcRemaining(const CXTPReportRecord& above)
{
    RecalcLeg(this, &above, m_accepted);
    RecalcLeg(SecondLegOf(*this), SecondLegOf(above), m_accepted);
}

CVorlTFXQueryDetailRec::CVorlTFXQueryDetailRec(const KXP_TFX_QUERYORDERDETAIL_REC& step, bool fromOrder)
    : CFutOptDetailRec(step.accepted)
{
    using enum StepAction;
    AddText(fromOrder ? step.statusText : GetDetailActionText(step.action));
    AddItem<CXTPReportRecordItemDateTime>(GetStepTime(step), kDateAndTime);
    AddLeg(step, step.symbolName, step.action == Reserved || step.action == Order || step.action == OrderFailed);
    if (IsTwoLeg(step.tradeType))
        AddSecondLegRow(step);
}

void CVorlTFXQueryDetailRec::AddLeg(const KXP_ORDERDETAIL_REC_BASE& leg, const CString& contractName, bool withPrice)
{
    const DetailVolumes volumes = GetDetailVolumes(leg);
    AddSide(COrderUtil::Transform(leg.side));
    AddContract(leg.symbol, contractName, COrderUtil::Convert(leg.tradeType));
    AddVolume(volumes.current);
    if (withPrice && leg.price == 0)
        AddText(LoadStringById(IDS_PRICE_MARKET));
    else
        AddPriceUnlessZero<PlainNumber>(withPrice ? leg.price : 0, kPriceFormat);
    AddVolume(volumes.cancelled);
    AddVolume(volumes.matched);
    AddPriceUnlessZero(leg.matchPrice, kPriceFormat);
}

void CVorlTFXQueryDetailRec::AddSecondLegRow(const KXP_TFX_QUERYORDERDETAIL_REC& step)
{
    KXP_ORDERDETAIL_REC_BASE leg = step;
    leg.symbol = step.symbol2;
    leg.side = step.side2;
    leg.matchPrice = step.matchPrice2;
    leg.matchedVolume = step.matchedVolume2;

    auto row = std::make_unique<CVorlTFXQueryDetailRec>();
    row->AddText();
    row->AddText();
    row->AddLeg(leg, step.symbolName2, false);
    AddChild(std::move(row));
}

CVorlTFXHisQueryDetailRec::CVorlTFXHisQueryDetailRec(const TFXHisDetailLine& line)
    : CFutOptDetailRec(ConfirmsCancellation(line.action))
{
    using enum StepAction;
    AddText(GetDetailActionText(line.action));
    AddItem<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(line.date, line.time), kDateAndTime);
    AddSide(line.first.side);
    AddContract(line.first.symbol, line.first.contractName, COrderUtil::Convert(line.tradeType));
    AddVolume(SaturatingSubtract(line.currentVolume, line.first.matchedVolume));
    if (line.action == Order || line.action == OrderFailed || line.action == OrderAccepted)
        AddNumber(line.price, kPriceFormat);
    else
        AddText(kNoValueText);
    AddVolumeUnlessZero(line.cancelledVolume);
    AddVolumeUnlessZero(line.first.matchedVolume);
    AddPriceUnlessZero(line.first.matchPrice, kPriceFormat);
    if (IsTwoLeg(line.tradeType))
        AddSecondLegRow(line);
}

void CVorlTFXHisQueryDetailRec::AddSecondLegRow(const TFXHisDetailLine& line)
{
    auto row = std::make_unique<CVorlTFXHisQueryDetailRec>();
    row->AddText();
    row->AddText();
    row->AddSide(line.second.side);
    row->AddContract(line.second.symbol, line.second.contractName, COrderUtil::Convert(line.tradeType));
    while (row->GetItemCount() < MatchedItem)
        row->AddText(kNoValueText);
    row->AddVolumeUnlessZero(line.second.matchedVolume);
    row->AddPriceUnlessZero(line.second.matchPrice, kPriceFormat);
    AddChild(std::move(row));
}
