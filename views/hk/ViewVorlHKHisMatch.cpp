// The Hong Kong fills of an account on earlier days, of one market and one symbol or of all.
#include "framework/orders/CellTexts.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKFillHistory.h"
#include "views/hk/ViewHKHistory.h"

namespace {

constexpr TimeWriting kDateTime = TimeWriting::DayAndTime;

using FillCell = HKHistoryCell<HKFillHistoryRow>;
using FillColumn = HKHistoryColumn<HKFillHistoryRow>;

EntrySortKey VolumeKey(const COrder& order)
{
    return HKHistoryKey(MakeCodeKey(order.matchedVolume / std::max<std::int64_t>(order.GetVolUnit(), 1)));
}

CellMetrics SourceCell(const FillCell& cell)
{
    return PlainCell(HKSourceText(cell.order.sourceName, cell.row.priceType));
}

constexpr FillColumn kColumns[] = {
    {.caption = IDS_COL_ORDER_TIME,
     .width = 140,
     .visible = false,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(FormatTimeCell(cell.order.orderTime, kDateTime)); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(cell.order.orderTime.GetTime()); }},
    {.caption = IDS_COL_MATCH_TIME,
     .width = 140,
     .cell = [](const FillCell& cell) { return PlainCell(FormatTimeCell(cell.order.matchTime, kDateTime)); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(cell.order.matchTime.GetTime()); }},
    {.caption = IDS_COL_SIDE,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return HKSideCell(cell.order); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(MakeCodeKey(static_cast<int>(cell.order.side))); }},
    {.caption = IDS_COL_MARKET,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(cell.marketName); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(MakeTextKey(cell.marketName)); }},
    {.caption = IDS_COL_SYMBOL_NAME,
     .width = 140,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(cell.order.FormatSymbolString()); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(MakeTextKey(cell.order.symbol)); }},
    {.caption = IDS_COL_HK_EXECUTED_VOLUME,
     .align = Align::Right,
     .cell = [](const FillCell& cell) { return PlainCell(HKVolumeText(cell.order, cell.row.matched, false)); },
     .sortKey = [](const FillCell& cell) { return VolumeKey(cell.order); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .align = Align::Right,
     .cell = [](const FillCell& cell) { return PlainCell(HKPriceText(cell.order, cell.row.price)); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(cell.order.price); }},
    {.caption = IDS_COL_MATCH_AMOUNT,
     .align = Align::Right,
     .cell = [](const FillCell& cell) { return PlainCell(HKAmountText(cell.order.amount)); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(cell.order.amount); }},
    {.caption = IDS_COL_CURRENCY,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(HKCurrencyName(cell.order)); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(MakeTextKey(HKCurrencyName(cell.order))); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(HKSettlementText(cell.row.settlement)); },
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(MakeCodeKey(cell.row.settlement)); }},
    {.caption = IDS_COL_SOURCE,
     .exportAsText = true,
     .cell = &SourceCell,
     .sortKey = [](const FillCell& cell) { return HKHistoryKey(MakeTextKey(cell.order.sourceName)); }},
};

class CViewVorlHKHisMatch : public CViewHKHistoryOf<HKFillHistoryRow>
{
public:
    CViewVorlHKHisMatch()
        : CViewHKHistoryOf(kHKFillHistoryForm, kColumns, "eHKQueryHisMatch", &ParseHKFillHistory, &MakeHKFillOrder)
    {}
};

const ViewClass<CViewVorlHKHisMatch> kClass{"CViewVorlHKHisMatch", kHKFamily, "港股歷史成交"};

} // namespace
