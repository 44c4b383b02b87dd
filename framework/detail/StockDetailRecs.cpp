#include "framework/detail/StockDetailRecs.h"

#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "resources/dialogs/Strings.h"

namespace {

constexpr const char* kPriceFormat = "%.2f";

using Line = StockDetailLine;
using Fill = KXP_QUERYMATCH_RECORD;
using PlainNumber = CDetailRec::PlainNumber;

CellItem MakeVolumeCell(const Line& line, const Line::Volume& volume)
{
    if (line.groupedVolumes)
        return CDetailRec::MakeVolumeCell(volume.shares, volume.unit);
    return CDetailRec::MakeVolumeCell<PlainNumber>(volume.shares, volume.unit);
}

constexpr RecordColumn<Line> kStepColumns[] = {
    {.caption = IDS_COL_ORDER_STATUS, .width = 96, .cell = [](const Line& line) { return TextItem(line.action); }},
    {.caption = IDS_COL_STEP_TIME,
     .width = 110,
     .cell =
         [](const Line& line) {
             return CDetailRec::MakeTimeCell(line.time, TimeWriting::DayAndTime, line.milliseconds);
         }},
    {.caption = IDS_COL_SIDE,
     .width = 96,
     .cell = [](const Line& line) { return CDetailRec::MakeSideCell(line.side, line.orderType); }},
    {.caption = IDS_COL_SYMBOL,
     .width = 96,
     .cell = [](const Line& line) { return CDetailRec::MakeStockSymbolCell(line.symbol); }},
    {.caption = IDS_COL_ORDER_PRICE,
     .width = 96,
     .align = Align::Right,
     .cell =
         [](const Line& line) {
             return line.priceText ? TextItem(*line.priceText)
                                   : CDetailRec::PriceUnlessZero<PlainNumber>(line.price, kPriceFormat);
         }},
    {.caption = IDS_COL_VOLUME_ORDERED,
     .width = 96,
     .align = Align::Right,
     .cell = [](const Line& line) { return MakeVolumeCell(line, line.current); }},
    {.caption = IDS_COL_CANCELLED_VOLUME,
     .width = 110,
     .align = Align::Right,
     .cell = [](const Line& line) { return MakeVolumeCell(line, line.cancelled); }},
    {.caption = IDS_COL_MATCH_VOLUME,
     .width = 96,
     .align = Align::Right,
     .cell = [](const Line& line) { return MakeVolumeCell(line, line.matched); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .width = 96,
     .align = Align::Right,
     .cell = [](const Line& line) { return CDetailRec::PriceUnlessZero<PlainNumber>(line.matchPrice, kPriceFormat); }},
    {.caption = IDS_COL_RESULT_CODE,
     .width = 130,
     .align = Align::Left,
     .cell = [](const Line& line) { return CDetailRec::TextUnlessEmpty(line.code); }},
    {.caption = IDS_COL_RESULT_MESSAGE,
     .width = 240,
     .align = Align::Left,
     .cell = [](const Line& line) { return CDetailRec::TextUnlessEmpty(line.message); }},
};

constexpr RecordColumn<Fill> kFillColumns[] = {
    {.caption = IDS_COL_SYMBOL,
     .width = 96,
     .cell =
         [](const Fill& fill) {
             return CDetailRec::MakeStockSymbolCell(
                 COrderUtil::ConvertSymbol(fill.symbol, COrderUtil::Convert(fill.tradeType)));
         }},
    {.caption = IDS_COL_SIDE,
     .width = 110,
     .cell =
         [](const Fill& fill) { return CDetailRec::MakeSideCell(COrderUtil::Transform(fill.side), fill.orderType); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .width = 96,
     .cell = [](const Fill& fill) { return CDetailRec::PriceUnlessZero(fill.price, kPriceFormat); }},
    {.caption = IDS_COL_FILL_VOLUME,
     .width = 96,
     .cell =
         [](const Fill& fill) {
             return CDetailRec::MakeVolumeCell(fill.volume == 0 ? std::nullopt : std::optional(fill.volume));
         }},
    {.caption = IDS_COL_MATCH_TIME,
     .width = 96,
     .align = Align::Right,
     .cell =
         [](const Fill& fill) {
             const CTime time = fill.matchTime != 0 ? COrderUtil::ConvertTime(fill.tradeDate, fill.matchTime) : CTime();
             return CDetailRec::MakeTimeCell(time, TimeWriting::TimeOfDay, fill.matchMilliseconds);
         }},
    {.caption = IDS_COL_MATCH_ORDER_NO,
     .width = 96,
     .align = Align::Right,
     .cell = [](const Fill& fill) { return TextItem(fill.orderNo); }},
    {.caption = IDS_COL_MATCH_NO,
     .width = 110,
     .align = Align::Right,
     .cell = [](const Fill& fill) { return TextItem(fill.fillId); }},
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

Line MakeTodaysLine(KXP_QUERYORDERDETAIL_REC step, bool fromOrder)
{
    const TradeType tradeType = COrderUtil::Transform(step.tradeType);
    const bool fill = step.action == StepAction::Fill;
    const SymbolAndName symbol = COrderUtil::ConvertSymbol(step.symbol, COrderUtil::Convert(tradeType));
    const DetailUnit unit = GetDetailUnit(tradeType, symbol.symbol, step.orderVolume);
    Line line{.action = fromOrder ? step.statusText : GetDetailActionText(step.action),
              .time = CDetailRec::GetStepTime(step),
              .milliseconds = fill ? step.matchMilliseconds : step.stepMilliseconds,
              .side = COrderUtil::Transform(step.side),
              .orderType = step.orderType,
              .symbol = symbol,
              .price = step.price,
              .groupedVolumes = true,
              .matchPrice = step.matchPrice,
              .code = fill ? CString() : step.code,
              .message = fill ? CString() : step.message};

    if (!ShowsPrice(step.action))
        line.priceText = kNoValueText;
    else if (step.price == 0 || step.priceKind == PriceKind::Market)
        line.priceText = CStockTradeRec::GetPriceString({.tradeType = tradeType, .priceKind = step.priceKind});

    // What the exchange did not take of a new order counts as cancelled, and the order is shown as it was placed.
    if (step.action == StepAction::Order && step.cancelledVolume == 0) {
        step.cancelledVolume = SaturatingSubtract(step.orderVolume, step.currentVolume);
        if (!fromOrder)
            step.orderVolume = SaturatingAdd(step.orderVolume, step.cancelledVolume);
    }
    const DetailVolumes volumes = GetDetailVolumes(step);
    line.current = {IsEntry(step.action) ? std::optional(volumes.current) : std::nullopt, unit};
    line.cancelled = {volumes.cancelled, unit};
    line.matched = {volumes.matched, unit};
    return line;
}

Line MakeHistoryLine(const StockHisDetailLine& history)
{
    const SymbolAndName symbol = COrderUtil::ConvertSymbol(history.symbol, COrderUtil::Convert(history.tradeType));
    const auto volume = [&](std::int64_t shares) {
        return Line::Volume{shares == 0 ? std::nullopt : std::optional(shares),
                            GetDetailUnit(history.tradeType, symbol.symbol, shares)};
    };
    Line line{.action = GetDetailActionText(history.action),
              .time = COrderUtil::ConvertTime(history.date, history.time),
              .milliseconds = history.milliseconds,
              .side = history.side,
              .orderType = history.orderType,
              .symbol = symbol,
              .price = history.price,
              .current = volume(IsEntry(history.action) ? history.currentVolume : 0),
              .cancelled = volume(history.cancelledVolume),
              .matched = volume(history.matchedVolume),
              .matchPrice = history.matchPrice,
              .code = history.code,
              .message = history.message};

    if (!ShowsPrice(history.action))
        line.priceText = kNoValueText;
    else if (history.price == 0 && history.priceKind == PriceKind::Market)
        line.priceText = LoadStringById(IDS_PRICE_MARKET);
    return line;
}

} // namespace

std::span<const ColumnLook> GetStockDetailColumns()
{
    static const ColumnLooks looks(kStepColumns);
    return looks;
}

std::span<const ColumnLook> GetMatchDetailColumns()
{
    static const ColumnLooks looks(kFillColumns);
    return looks;
}

CVorlStockDetailRec::CVorlStockDetailRec(const KXP_QUERYORDERDETAIL_REC& step, bool fromOrder)
{
    AddCells(*this, kStepColumns, MakeTodaysLine(step, fromOrder));
}

CVorlStockHisOrderDetailRec::CVorlStockHisOrderDetailRec(const StockHisDetailLine& line)
{
    AddCells(*this, kStepColumns, MakeHistoryLine(line));
}

CVorlStockMatchDetailRec::CVorlStockMatchDetailRec(const KXP_QUERYMATCH_RECORD& fill)
{
    AddCells(*this, kFillColumns, fill);
}
