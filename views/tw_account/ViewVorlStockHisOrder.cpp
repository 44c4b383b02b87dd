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

enum Item
{
    TimeItem,
    TradeDateItem,
    OrderNoItem,
    TradeTypeItem,
    ConditionItem,
    TypeItem,
    SymbolItem,
    VolumeItem,
    PriceItem,
    CancelledItem,
    MatchedItem,
    MatchPriceItem,
    StateItem,
    SourceItem,
    DetailItem
};

constexpr ColumnLook kColumns[] = {
    {.item = TimeItem, .caption = IDS_COL_HISTORY_ORDER_TIME, .width = 130},
    {.item = TradeDateItem, .caption = IDS_COL_TRADE_DATE, .width = 130, .visible = false},
    {.item = OrderNoItem, .caption = IDS_COL_HISTORY_ORDER_NO},
    {.item = TradeTypeItem, .caption = IDS_COL_HISTORY_TRADE_TYPE},
    {.item = ConditionItem, .caption = IDS_COL_HISTORY_CONDITION},
    {.item = TypeItem, .caption = IDS_COL_ORDER_TYPE},
    {.item = SymbolItem, .caption = IDS_COL_SYMBOL, .width = 180},
    {.item = VolumeItem, .caption = IDS_COL_ORDER_VOLUME, .align = Align::Right},
    {.item = PriceItem, .caption = IDS_COL_ORDER_PRICE, .align = Align::Right},
    {.item = CancelledItem, .caption = IDS_COL_CANCELLED_VOLUME, .align = Align::Right},
    {.item = MatchedItem, .caption = IDS_COL_MATCH_VOLUME, .align = Align::Right},
    {.item = MatchPriceItem, .caption = IDS_COL_HISTORY_MATCH_PRICE, .align = Align::Right},
    {.item = StateItem, .caption = IDS_COL_ORDER_STATUS},
    {.item = SourceItem, .caption = IDS_COL_SOURCE},
    {.item = DetailItem, .caption = IDS_COL_DETAIL, .width = 38, .sortable = false},
};

CString ColumnText(const COrder& order, int item)
{
    switch (item) {
    case TimeItem:
        return FormatTimeStamp(order.orderTime, order.orderMilliseconds);
    case TradeDateItem:
        return FormatTimeCell(order.tradeDate, "%Y/%m/%d");
    case OrderNoItem:
        return order.orderNo.empty() ? order.orderId : order.orderNo;
    case TradeTypeItem:
        return GetOTText(order.tradeType);
    case ConditionItem:
        return CTradeFormatUtil::GetCondString(order.condition);
    case SymbolItem:
        return order.FormatSymbolString();
    case VolumeItem:
        return FormatStockVolume(order, order.volume);
    case PriceItem:
        return order.price != 0 && order.priceKind != PriceKind::Market ? Format("%.2f", order.price)
                                                                        : CStockTradeRec::GetPriceString(order);
    case CancelledItem:
        return FormatStockVolume(order, order.cancelledVolume);
    case MatchedItem:
        return FormatStockVolume(order, order.matchedVolume);
    case MatchPriceItem:
        return order.matchPrice != 0 ? Format("%.3f", order.matchPrice) : kNoValueText;
    case StateItem:
        return order.statusText;
    default:
        return {};
    }
}

SortKey ColumnSortKey(const COrder& order, int item)
{
    switch (item) {
    case TradeDateItem:
        return order.tradeDate.GetTime();
    case OrderNoItem:
        return order.orderNo;
    case TradeTypeItem:
        return MakeCodeKey(order.tradeType);
    case SymbolItem:
        return order.symbol;
    case VolumeItem:
        return StockVolumeSortKey(order, order.volume);
    case PriceItem:
        return order.price;
    case CancelledItem:
        return StockVolumeSortKey(order, order.cancelledVolume);
    case MatchedItem:
        return StockVolumeSortKey(order, order.matchedVolume);
    case MatchPriceItem:
        return order.matchPrice;
    case StateItem:
        return MakeTextKey(order.statusText);
    case SourceItem:
        return order.sourceCode;
    default:
        return {};
    }
}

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

    CellMetrics GetOrderCell(const COrder& order, RowKind, int item) const override
    {
        const bool failed = order.state != OrderState::Accepted;
        if (item == TypeItem)
            return StockTypeCell(order, failed);
        if (item == DetailItem)
            return {.buttons = {{.command = RowCommand::Detail}}};
        const bool errorLink = failed && item == StateItem;
        return {.text = item == SourceItem ? GetOrderSourceText(GetQvtViewFace(), order) : ColumnText(order, item),
                .color = failed ? kBlack : CStockTradeRec::GetBSTextColor(order),
                .bold = errorLink,
                .link = errorLink};
    }

    EntrySortKey GetOrderSortKey(const COrder& order, int item) const override
    {
        if (item == TimeItem)
            return TimeSortKey(order.orderTime, order.orderMilliseconds);
        return item == TypeItem ? TypeSortKey(order) : EntrySortKey{ColumnSortKey(order, item), {}};
    }

    bool IsTextColumn(int item) const override
    {
        return (item <= SymbolItem && item != ConditionItem) || item == StateItem || item == SourceItem;
    }

    std::vector<StockHisOrderRow> m_rows;
};

const ViewClass<CViewVorlStockHisOrder> kClass{"CViewVorlStockHisOrder", kAccountFamily, "歷史委託"};

} // namespace
