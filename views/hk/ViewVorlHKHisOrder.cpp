// The Hong Kong orders of an account on earlier days, of one market and one symbol or of all. A failed order's state
// is a link to its error.
#include "framework/dialogs/ViewErrMsgBox.h"
#include "framework/orders/CellTexts.h"
#include "framework/view/ViewClass.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKOrderHistory.h"
#include "views/hk/ViewHKHistory.h"

namespace {

constexpr TimeWriting kDateTime = TimeWriting::DayAndTime;
constexpr COLORREF kFailedColor = RGB(255, 0, 0);

using OrderCell = HKHistoryCell<HKOrderHistoryRow>;
using OrderColumn = HKHistoryColumn<HKOrderHistoryRow>;

EntrySortKey TextKey(const CString& text)
{
    return HKHistoryKey(MakeTextKey(text));
}

// A volume that the server may leave without a value, as the row keeps it.
template <std::optional<std::int64_t> HKOrderHistoryRow::*volume>
CellMetrics RowVolumeCell(const OrderCell& cell)
{
    return PlainCell(HKVolumeText(cell.order, cell.row.*volume, false));
}

template <std::int64_t COrder::*volume>
EntrySortKey VolumeKey(const OrderCell& cell)
{
    return HKHistoryKey(MakeCodeKey(cell.order.*volume / std::max<std::int64_t>(cell.order.GetVolUnit(), 1)));
}

// Known only from what was ordered and what is left of it.
CellMetrics CancelledCell(const OrderCell& cell)
{
    if (!cell.row.ordered || !cell.row.current)
        return PlainCell({});
    return PlainCell(HKVolumeText(cell.order, cell.order.cancelledVolume, false));
}

CellMetrics StateCell(const OrderCell& cell)
{
    const bool failed = !cell.row.succeeded;
    return {.text = cell.row.stateMessage, .color = failed ? kFailedColor : kBlack, .link = failed};
}

CellMetrics SourceCell(const OrderCell& cell)
{
    return PlainCell(HKSourceText(cell.order.sourceName, cell.row.priceType));
}

constexpr OrderColumn kColumns[] = {
    {.caption = IDS_COL_ORDER_TIME,
     .width = 140,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(FormatTimeCell(cell.order.orderTime, kDateTime)); },
     .sortKey = [](const OrderCell& cell) { return HKHistoryKey(cell.order.orderTime.GetTime()); }},
    {.caption = IDS_COL_SIDE,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return HKSideCell(cell.order); },
     .sortKey = [](const OrderCell& cell) { return HKHistoryKey(MakeCodeKey(static_cast<int>(cell.order.side))); }},
    {.caption = IDS_COL_MARKET,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(cell.marketName); },
     .sortKey = [](const OrderCell& cell) { return TextKey(cell.marketName); }},
    {.caption = IDS_COL_SYMBOL_NAME,
     .width = 140,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(cell.order.FormatSymbolString()); },
     .sortKey = [](const OrderCell& cell) { return TextKey(cell.order.symbol); }},
    {.caption = IDS_COL_VOLUME_ORDERED,
     .align = Align::Right,
     .cell = &RowVolumeCell<&HKOrderHistoryRow::ordered>,
     .sortKey = &VolumeKey<&COrder::volume>},
    {.caption = IDS_COL_PRICE_ORDERED,
     .align = Align::Right,
     .cell = [](const OrderCell& cell) { return PlainCell(HKPriceText(cell.order, cell.row.price)); },
     .sortKey = [](const OrderCell& cell) { return HKHistoryKey(cell.order.price); }},
    {.caption = IDS_COL_HK_CONDITION,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(cell.row.timeInForce); },
     .sortKey = [](const OrderCell& cell) { return TextKey(cell.row.timeInForce); }},
    {.caption = IDS_COL_HK_ORDER_TYPE,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(cell.row.orderTypeName); },
     .sortKey = [](const OrderCell& cell) { return TextKey(cell.row.orderTypeName); }},
    {.caption = IDS_COL_HK_TRIGGER_PRICE,
     .align = Align::Right,
     .cell = [](const OrderCell& cell) { return PlainCell(HKPriceOrDash(cell.order, cell.row.triggerPrice)); },
     .sortKey = [](const OrderCell& cell) { return HKHistoryKey(cell.row.triggerPrice); }},
    {.caption = IDS_COL_CURRENCY,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(HKCurrencyName(cell.order)); },
     .sortKey = [](const OrderCell& cell) { return TextKey(HKCurrencyName(cell.order)); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(HKSettlementText(cell.row.settlement)); },
     .sortKey = [](const OrderCell& cell) { return HKHistoryKey(MakeCodeKey(cell.row.settlement)); }},
    {.caption = IDS_COL_REDUCED_VOLUME,
     .align = Align::Right,
     .cell = &CancelledCell,
     .sortKey = &VolumeKey<&COrder::cancelledVolume>},
    {.caption = IDS_COL_HK_MATCHED_VOLUME,
     .align = Align::Right,
     .cell = [](const OrderCell& cell) { return PlainCell(HKVolumeText(cell.order, cell.row.matched, false)); },
     .sortKey = &VolumeKey<&COrder::matchedVolume>},
    {.caption = IDS_COL_AVERAGE_PRICE,
     .align = Align::Right,
     .visible = false,
     .cell = [](const OrderCell& cell) { return PlainCell(HKPriceOrDash(cell.order, cell.order.matchPrice)); },
     .sortKey = [](const OrderCell& cell) { return HKHistoryKey(cell.order.matchPrice); }},
    {.caption = IDS_COL_ORDER_NO,
     .exportAsText = true,
     .cell = [](const OrderCell& cell) { return PlainCell(cell.order.orderNo); },
     .sortKey = [](const OrderCell& cell) { return TextKey(cell.order.orderNo); }},
    {.caption = IDS_COL_HK_STATE_MESSAGE,
     .width = 140,
     .exportAsText = true,
     .cell = &StateCell,
     .sortKey = [](const OrderCell& cell) { return TextKey(cell.row.stateMessage); }},
    {.caption = IDS_COL_SOURCE,
     .exportAsText = true,
     .cell = &SourceCell,
     .sortKey = [](const OrderCell& cell) { return TextKey(cell.order.sourceName); }},
};

class CViewVorlHKHisOrder : public CViewHKHistoryOf<HKOrderHistoryRow>
{
public:
    CViewVorlHKHisOrder()
        : CViewHKHistoryOf(kHKOrderHistoryForm, kColumns, "eHKQueryHisOrder", &ParseHKOrderHistory, &MakeHKHistoryOrder)
    {
        HandleErrorLinks();
    }
};

const ViewClass<CViewVorlHKHisOrder> kClass{"CViewVorlHKHisOrder", kHKFamily, "港股歷史委託"};

} // namespace
