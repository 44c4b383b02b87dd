#include "framework/detail/StockDetailRecs.h"

#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "resources/dialogs/Strings.h"

namespace {

constexpr const char* kPriceFormat = "%.2f";

enum StepItem
{
    ActionItem,
    TimeItem,
    SideItem,
    SymbolItem,
    PriceItem,
    CurrentItem,
    CancelledItem,
    MatchedItem,
    MatchPriceItem,
    CodeItem,
    MessageItem
};

constexpr ColumnLook kStepColumns[] = {
    {ActionItem, IDS_COL_ORDER_STATUS, 96},
    {TimeItem, IDS_COL_STEP_TIME, 110},
    {SideItem, IDS_COL_SIDE, 96},
    {SymbolItem, IDS_COL_SYMBOL, 96},
    {PriceItem, IDS_COL_ORDER_PRICE, 96, Align::Right},
    {CurrentItem, IDS_COL_VOLUME_ORDERED, 96, Align::Right},
    {CancelledItem, IDS_COL_CANCELLED_VOLUME, 110, Align::Right},
    {MatchedItem, IDS_COL_MATCH_VOLUME, 96, Align::Right},
    {MatchPriceItem, IDS_COL_MATCH_PRICE, 96, Align::Right},
    {CodeItem, IDS_COL_RESULT_CODE, 130, Align::Left},
    {MessageItem, IDS_COL_RESULT_MESSAGE, 240, Align::Left},
};

enum FillItem
{
    FillSymbolItem,
    FillSideItem,
    FillPriceItem,
    FillVolumeItem,
    FillTimeItem,
    FillOrderNoItem,
    FillIdItem
};

constexpr ColumnLook kFillColumns[] = {
    {FillSymbolItem, IDS_COL_SYMBOL, 96},
    {FillSideItem, IDS_COL_SIDE, 110},
    {FillPriceItem, IDS_COL_MATCH_PRICE, 96},
    {FillVolumeItem, IDS_COL_FILL_VOLUME, 96},
    {FillTimeItem, IDS_COL_MATCH_TIME, 96, Align::Right},
    {FillOrderNoItem, IDS_COL_MATCH_ORDER_NO, 96, Align::Right},
    {FillIdItem, IDS_COL_MATCH_NO, 110, Align::Right},
};

// The steps at which an order comes in, accepted or not.
bool IsEntry(StepAction action)
{
    using enum StepAction;
    return action == Reserved || action == Order || action == OrderFailed || action == OrderAccepted ||
           action == OrderPartlyAccepted;
}

bool ShowsPrice(StepAction action)
{
    using enum StepAction;
    return IsEntry(action) || action == Reprice || action == Repriced || action == RepriceFailed;
}

} // namespace

std::span<const ColumnLook> GetStockDetailColumns()
{
    return kStepColumns;
}

std::span<const ColumnLook> GetMatchDetailColumns()
{
    return kFillColumns;
}

CVorlStockDetailRec::CVorlStockDetailRec(KXP_QUERYORDERDETAIL_REC step, bool fromOrder)
{
    const TradeType tradeType = COrderUtil::Transform(step.tradeType);
    const bool fill = step.action == StepAction::Fill;
    AddText(fromOrder ? step.statusText : GetDetailActionText(step.action));
    AddTime(GetStepTime(step), kDateAndTime, fill ? step.matchMilliseconds : step.stepMilliseconds);
    AddSide(COrderUtil::Transform(step.side), step.orderType);
    const CString symbol = AddStockSymbol(step.symbol, COrderUtil::Convert(tradeType));
    const DetailUnit unit = GetDetailUnit(tradeType, symbol, step.orderVolume);

    if (!ShowsPrice(step.action))
        AddText(kNoValueText);
    else if (step.price == 0 || step.priceKind == PriceKind::Market)
        AddText(GetPriceString({.tradeType = tradeType, .priceKind = step.priceKind}));
    else
        AddItem<PlainNumber>(step.price, kPriceFormat);

    // What the exchange did not take of a new order counts as cancelled, and the order is shown as it was placed.
    if (step.action == StepAction::Order && step.cancelledVolume == 0) {
        step.cancelledVolume = SaturatingSubtract(step.orderVolume, step.currentVolume);
        if (!fromOrder)
            step.orderVolume = SaturatingAdd(step.orderVolume, step.cancelledVolume);
    }
    const DetailVolumes volumes = GetDetailVolumes(step);
    AddVolume(IsEntry(step.action) ? std::optional(volumes.current) : std::nullopt, unit);
    AddVolume(volumes.cancelled, unit);
    AddVolume(volumes.matched, unit);

    AddPriceUnlessZero<PlainNumber>(step.matchPrice, kPriceFormat);
    AddTextUnlessEmpty(fill ? CString() : step.code);
    AddTextUnlessEmpty(fill ? CString() : step.message);
}

CVorlStockHisOrderDetailRec::CVorlStockHisOrderDetailRec(const StockHisDetailLine& line)
{
    AddText(GetDetailActionText(line.action));
    AddTime(COrderUtil::ConvertTime(line.date, line.time), kDateAndTime, line.milliseconds);
    AddSide(line.side, line.orderType);
    const CString symbol = AddStockSymbol(line.symbol, COrderUtil::Convert(line.tradeType));

    if (!ShowsPrice(line.action))
        AddText(kNoValueText);
    else if (line.price == 0 && line.priceKind == PriceKind::Market)
        AddText(LoadStringById(IDS_PRICE_MARKET));
    else
        AddPriceUnlessZero<PlainNumber>(line.price, kPriceFormat);

    const std::int64_t current = IsEntry(line.action) ? line.currentVolume : 0;
    for (const std::int64_t volume : {current, line.cancelledVolume, line.matchedVolume})
        AddVolumeUnlessZero<PlainNumber>(volume, GetDetailUnit(line.tradeType, symbol, volume));

    AddPriceUnlessZero<PlainNumber>(line.matchPrice, kPriceFormat);
    AddTextUnlessEmpty(line.code);
    AddTextUnlessEmpty(line.message);
}

CVorlStockMatchDetailRec::CVorlStockMatchDetailRec(const KXP_QUERYMATCH_RECORD& fill)
{
    AddStockSymbol(fill.symbol, COrderUtil::Convert(fill.tradeType));
    AddSide(COrderUtil::Transform(fill.side), fill.orderType);
    AddPriceUnlessZero(fill.price, kPriceFormat);
    AddVolumeUnlessZero(fill.volume);
    AddTime(fill.matchTime != 0 ? COrderUtil::ConvertTime(fill.tradeDate, fill.matchTime) : CTime(), "%H:%M:%S",
            fill.matchMilliseconds);
    AddText(fill.orderNo);
    AddText(fill.fillId);
}
