// The screen of an account's stock fills on earlier days.
#include "framework/orders/CellTexts.h"
#include "framework/orders/StockOrderCells.h"
#include "framework/orders/TradeTypeChoices.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "resources/tw_account/HistoryForms.h"
#include "views/tw_account/ViewStockHistory.h"

namespace {

enum Item
{
    TimeItem,
    TradeTypeItem,
    TypeItem,
    SymbolItem,
    VolumeItem,
    PriceItem,
    AmountItem
};

constexpr ColumnLook kColumns[] = {
    {.item = TimeItem, .caption = IDS_COL_MATCH_TIME, .width = 130},
    {.item = TradeTypeItem, .caption = IDS_COL_TRADE_TYPE},
    {.item = TypeItem, .caption = IDS_COL_ORDER_TYPE},
    {.item = SymbolItem, .caption = IDS_COL_SYMBOL, .width = 180},
    {.item = VolumeItem, .caption = IDS_COL_MATCH_VOLUME, .align = Align::Right},
    {.item = PriceItem, .caption = IDS_COL_MATCH_PRICE, .align = Align::Right},
    {.item = AmountItem, .caption = IDS_COL_MATCH_AMOUNT, .align = Align::Right},
};

CString ColumnText(const COrder& fill, int item)
{
    switch (item) {
    case TimeItem:
        return FormatTimeStamp(fill.matchTime, fill.matchMilliseconds);
    case TradeTypeItem:
        return GetOTText(fill.tradeType);
    case SymbolItem:
        return fill.FormatSymbolString();
    case VolumeItem:
        return FormatStockVolume(fill, fill.matchedVolume);
    case PriceItem:
        return fill.price > 0 ? Format("%.3f", fill.price) : kNoValueText;
    case AmountItem:
        return fill.amount > 0 ? FormatAmountCell(fill) : kNoValueText;
    default:
        return {};
    }
}

SortKey ColumnSortKey(const COrder& fill, int item)
{
    switch (item) {
    case TradeTypeItem:
        return MakeCodeKey(fill.tradeType);
    case SymbolItem:
        return fill.symbol;
    case VolumeItem:
        return StockVolumeSortKey(fill, fill.matchedVolume);
    case PriceItem:
        return fill.price;
    case AmountItem:
        return fill.amount;
    default:
        return {};
    }
}

class CViewVorlStockHisMatch : public CViewStockHistory
{
public:
    CViewVorlStockHisMatch() : CViewStockHistory(kStockFillHistoryForm, IDS_TITLE_MATCH_HISTORY, kColumns) {}

private:
    bool MakeRequest() override
    {
        return SendQuery("eHisMatch", {"x", GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), kUnusedParam,
                                       m_symbol.GetQueryTradeId()});
    }

    std::optional<size_t> ReadEntries(const CString& reply) override
    {
        return KeepRows(m_rows, ParseFillHistory(reply, GetFilter()));
    }

    COrder MakeOrder(int entry) const override { return MakeHistoryOrder(m_rows[entry]); }

    CellMetrics GetOrderCell(const COrder& fill, RowKind, int item) const override
    {
        if (item == TypeItem)
            return StockTypeCell(fill, false);
        return {.text = ColumnText(fill, item), .color = CStockTradeRec::GetBSTextColor(fill)};
    }

    EntrySortKey GetOrderSortKey(const COrder& fill, int item) const override
    {
        if (item == TimeItem)
            return TimeSortKey(fill.matchTime, fill.matchMilliseconds);
        return item == TypeItem ? TypeSortKey(fill) : EntrySortKey{ColumnSortKey(fill, item), {}};
    }

    bool IsTextColumn(int item) const override { return item <= SymbolItem; }

    std::vector<StockHisMatchRow> m_rows;
};

const ViewClass<CViewVorlStockHisMatch> kClass{"CViewVorlStockHisMatch", kAccountFamily, "歷史成交"};

} // namespace
