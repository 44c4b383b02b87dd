// The screen of an account's stock orders on earlier days.
#include "framework/detail/DetailDialog.h"
#include "framework/orders/CellTexts.h"
#include "framework/orders/StockOrderCells.h"
#include "framework/orders/TradeTypeChoices.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_account/HistoryForms.h"
#include "resources/tw_account/Strings.h"
#include "views/tw_account/ViewStockHistory.h"

namespace {

bool HasFailed(const COrder& order)
{
    return order.state != OrderState::Accepted;
}

// A text in the colour of the order's side, or black for an order that failed.
CellMetrics OrderCell(const COrder& order, CString text)
{
    return {.text = std::move(text), .color = HasFailed(order) ? kBlack : CStockTradeRec::GetBSTextColor(order)};
}

template <CString (*Text)(const COrder&)>
CellMetrics OrderText(const StockHistoryCell& cell)
{
    return OrderCell(cell.order, Text(cell.order));
}

// The same for a figure made of those HistoryFigure bits: empty unless the reply gives them all.
template <unsigned kFigures, CString (*Text)(const COrder&)>
CellMetrics OrderFigure(const StockHistoryCell& cell)
{
    return cell.Gives(kFigures) ? OrderText<Text>(cell) : CellMetrics{};
}

constexpr StockHistoryColumn kColumns[] = {
    {.caption = IDS_COL_HISTORY_ORDER_TIME,
     .width = 130,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return FormatTimeStamp(order.orderTime, order.orderMilliseconds); }>,
     .sortKey = [](const COrder& order) { return TimeSortKey(order.orderTime, order.orderMilliseconds); }},
    {.caption = IDS_COL_TRADE_DATE,
     .width = 130,
     .visible = false,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return FormatTimeCell(order.tradeDate, TimeWriting::Day); }>,
     .sortKey = [](const COrder& order) { return SingleKey(order.tradeDate.GetTime()); }},
    {.caption = IDS_COL_HISTORY_ORDER_NO,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return order.orderNo.empty() ? order.orderId : order.orderNo; }>,
     .sortKey = [](const COrder& order) { return SingleKey(order.orderNo); }},
    {.caption = IDS_COL_HISTORY_TRADE_TYPE,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return GetOTText(order.tradeType); }>,
     .sortKey = [](const COrder& order) { return SingleKey(MakeCodeKey(order.tradeType)); }},
    {.caption = IDS_COL_HISTORY_CONDITION,
     .cell = OrderText<[](const COrder& order) { return CTradeFormatUtil::GetCondString(order.condition); }>},
    {.caption = IDS_COL_ORDER_TYPE,
     .exportAsText = true,
     .cell = [](const StockHistoryCell& cell) { return StockTypeCell(cell.order, HasFailed(cell.order)); },
     .sortKey = TypeSortKey},
    {.caption = IDS_COL_SYMBOL,
     .width = 180,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return order.FormatSymbolString(); }>,
     .sortKey = [](const COrder& order) { return SingleKey(order.symbol); }},
    {.caption = IDS_COL_ORDER_VOLUME,
     .align = Align::Right,
     .cell =
         OrderFigure<HistoryFigure::Volume, [](const COrder& order) { return FormatStockVolume(order, order.volume); }>,
     .sortKey = [](const COrder& order) { return SingleKey(StockVolumeSortKey(order, order.volume)); }},
    {.caption = IDS_COL_ORDER_PRICE,
     .align = Align::Right,
     .cell =
         [](const StockHistoryCell& cell) {
             // A market order's price is its kind, whatever figure the reply gives.
             if (cell.order.priceKind != PriceKind::Market && !cell.Gives(HistoryFigure::Price))
                 return CellMetrics{};
             const COrder& order = cell.order;
             return OrderCell(order, order.price != 0 && order.priceKind != PriceKind::Market
                                         ? Format("%.2f", order.price)
                                         : CStockTradeRec::GetPriceString(order));
         },
     .sortKey = [](const COrder& order) { return SingleKey(order.price); }},
    {.caption = IDS_COL_CANCELLED_VOLUME,
     .align = Align::Right,
     .cell = OrderFigure<HistoryFigure::Volume | HistoryFigure::CurrentVolume,
                         [](const COrder& order) { return FormatStockVolume(order, order.cancelledVolume); }>,
     .sortKey = [](const COrder& order) { return SingleKey(StockVolumeSortKey(order, order.cancelledVolume)); }},
    {.caption = IDS_COL_MATCH_VOLUME,
     .align = Align::Right,
     .cell = OrderFigure<HistoryFigure::MatchedVolume,
                         [](const COrder& order) { return FormatStockVolume(order, order.matchedVolume); }>,
     .sortKey = [](const COrder& order) { return SingleKey(StockVolumeSortKey(order, order.matchedVolume)); }},
    {.caption = IDS_COL_HISTORY_MATCH_PRICE,
     .align = Align::Right,
     .cell = OrderFigure<HistoryFigure::MatchPrice,
                         [](const COrder& order) {
                             return order.matchPrice != 0 ? Format("%.3f", order.matchPrice) : CString(kNoValueText);
                         }>,
     .sortKey = [](const COrder& order) { return SingleKey(order.matchPrice); }},
    // A failed order's state is a link to its error.
    {.caption = IDS_COL_ORDER_STATUS,
     .exportAsText = true,
     .cell =
         [](const StockHistoryCell& cell) {
             CellMetrics state = OrderCell(cell.order, cell.order.statusText);
             state.bold = state.link = HasFailed(cell.order);
             return state;
         },
     .sortKey = [](const COrder& order) { return SingleKey(MakeTextKey(order.statusText)); }},
    {.caption = IDS_COL_SOURCE,
     .exportAsText = true,
     .cell =
         [](const StockHistoryCell& cell) { return OrderCell(cell.order, GetOrderSourceText(cell.host, cell.order)); },
     .sortKey = [](const COrder& order) { return SingleKey(order.sourceCode); }},
    ButtonColumn<StockHistoryCellMaker, StockHistoryKey>(
        IDS_COL_DETAIL,
        [](const StockHistoryCell&) { return CellMetrics{.buttons = {{.command = RowCommand::Detail}}}; }),
};

// The screen is headed by the title that the host lists it under.
constexpr UINT kListedTitle = 0;

class CViewVorlStockHisOrder : public CViewStockHistory
{
public:
    CViewVorlStockHisOrder() : CViewStockHistory(kStockOrderHistoryForm, kListedTitle, kColumns)
    {
        HandleDetailButtons(QueryType::StockHistory);
        HandleErrorLinks();
    }

private:
    bool MakeRequest() override
    {
        return SendQuery("eQueryHisOrder",
                         {"x", GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), "0", "", kUnusedParam});
    }

    std::optional<size_t> ReadEntries(const CString& reply) override
    {
        return KeepRows(m_rows, ParseOrderHistory(reply, GetFilter()));
    }

    COrder MakeOrder(int entry) const override { return MakeHistoryOrder(m_rows[entry]); }
    unsigned GetGivenFigures(int entry) const override { return m_rows[entry].given; }

    std::vector<StockHisOrderRow> m_rows;
};

const ViewClass<CViewVorlStockHisOrder> kClass{"CViewVorlStockHisOrder", kAccountFamily, "歷史委託"};

} // namespace
