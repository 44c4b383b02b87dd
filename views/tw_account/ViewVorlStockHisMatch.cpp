// The screen of an account's stock fills on earlier days.
#include "framework/orders/CellTexts.h"
#include "framework/orders/StockOrderCells.h"
#include "framework/orders/TradeTypeChoices.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "resources/tw_account/HistoryForms.h"
#include "views/tw_account/ViewStockHistory.h"

namespace {

// A text in the colour of the fill's side.
template <CString (*Text)(const COrder&)>
CellMetrics FillText(const StockHistoryCell& cell)
{
    return {.text = Text(cell.order), .color = CStockTradeRec::GetBSTextColor(cell.order)};
}

// The same for a figure: empty where the reply gives none.
template <unsigned kFigure, CString (*Text)(const COrder&)>
CellMetrics FillFigure(const StockHistoryCell& cell)
{
    return cell.Gives(kFigure) ? FillText<Text>(cell) : CellMetrics{};
}

constexpr StockHistoryColumn kColumns[] = {
    {.caption = IDS_COL_MATCH_TIME,
     .width = 130,
     .exportAsText = true,
     .cell = FillText<[](const COrder& fill) { return FormatTimeStamp(fill.matchTime, fill.matchMilliseconds); }>,
     .sortKey = [](const COrder& fill) { return TimeSortKey(fill.matchTime, fill.matchMilliseconds); }},
    {.caption = IDS_COL_TRADE_TYPE,
     .exportAsText = true,
     .cell = FillText<[](const COrder& fill) { return GetOTText(fill.tradeType); }>,
     .sortKey = [](const COrder& fill) { return SingleKey(MakeCodeKey(fill.tradeType)); }},
    {.caption = IDS_COL_ORDER_TYPE,
     .exportAsText = true,
     .cell = [](const StockHistoryCell& cell) { return StockTypeCell(cell.order, false); },
     .sortKey = TypeSortKey},
    {.caption = IDS_COL_SYMBOL,
     .width = 180,
     .exportAsText = true,
     .cell = FillText<[](const COrder& fill) { return fill.FormatSymbolString(); }>,
     .sortKey = [](const COrder& fill) { return SingleKey(fill.symbol); }},
    {.caption = IDS_COL_MATCH_VOLUME,
     .align = Align::Right,
     .cell = FillFigure<HistoryFigure::MatchedVolume,
                        [](const COrder& fill) { return FormatStockVolume(fill, fill.matchedVolume); }>,
     .sortKey = [](const COrder& fill) { return SingleKey(StockVolumeSortKey(fill, fill.matchedVolume)); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .align = Align::Right,
     .cell =
         FillFigure<HistoryFigure::Price,
                    [](const COrder& fill) { return (fill.price > 0) ? Format("%.3f", fill.price) : kNoValueText; }>,
     .sortKey = [](const COrder& fill) { return SingleKey(fill.price); }},
    {.caption = IDS_COL_MATCH_AMOUNT,
     .align = Align::Right,
     .cell = FillFigure<HistoryFigure::Amount,
                        [](const COrder& fill) { return (fill.amount > 0) ? FormatAmountCell(fill) : kNoValueText; }>,
     .sortKey = [](const COrder& fill) { return SingleKey(fill.amount); }},
};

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
    unsigned GetGivenFigures(int entry) const override { return m_rows[entry].given; }

    std::vector<StockHisMatchRow> m_rows;
};

const ViewClass<CViewVorlStockHisMatch> kClass{"CViewVorlStockHisMatch", kAccountFamily, "歷史成交"};

} // namespace
