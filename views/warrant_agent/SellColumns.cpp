/*
 * Makes the cells of the sell grids from a SellRow, through one table that pairs each column's
 * caption and look with the function for its cell. These functions only read the row, and they
 * settle what stands in for a missing value: a "-" or an empty cell. The pane gets the table
 * through SellColumns, and finds the price and lots cells through two indexes worked out from the
 * table itself.
 */
#include "views/warrant_agent/SellColumns.h"

#include "framework/lists/ProfitColor.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "resources/warrant_agent/Strings.h"
#include "views/warrant_agent/PaneCells.h"
#include "views/warrant_common/Columns.h"

namespace {

// The spread ratio of one book level, counted from 0. Until the row is processed the cell stays
// empty, so that whatever spreads holds by then is not read as a figure.
CellItem Figure(const SellRow& row, int level)
{
    if (!row.processed)
        return NumberItem(CString());
    return NumberItem(FormatDecimals(row.spreads[static_cast<size_t>(level)], 2));
}

// One profit feeds two columns: an amount of 850 at 3.5 percent shows as "850" in the one and
// "3.50" in the other. The colour comes from the unrounded value, so a loss too small to show in
// the digits still reaches ProfitColor as a negative number.
CellItem ProfitCell(const SellRow& row, bool percent)
{
    if (!row.profit)
        return PaneTextCell("-");
    const double value = percent ? row.profit->percent : row.profit->amount;
    CellItem cell = TextItem(FormatDecimals(value, percent ? 2 : 0));
    cell->SetTextColor(ProfitColor(value));
    return cell;
}

// The level counts from 0, so the column of the first bid passes 0. It indexes the book directly
// and has to stay within 0 to 2.
CellItem BidCell(const SellRow& row, int level)
{
    return PaneTextCell(QuoteText(row.book.bids[static_cast<size_t>(level)].price, QuoteFormat::Price));
}
CellItem AskCell(const SellRow& row, int level)
{
    return PaneTextCell(QuoteText(row.book.asks[static_cast<size_t>(level)].price, QuoteFormat::Price));
}

// The third ask shows three decimals.
CellItem ThirdAskCell(const SellRow& row)
{
    // This price does not go through QuoteText, so the "-" for a missing one is given here.
    const std::optional<double> price = row.book.asks[2].price;
    return PaneTextCell(price ? FormatDecimals(*price, 3) : CString("-"));
}

// A row without the lots held is priced at nothing and sells nothing: both cells are empty.
CellItem PriceCell(const SellRow& row)
{
    // The test is for a missing count, not for zero: a row with 0 lots available still shows its
    // order price. Both branches make an edit item with the same decimals, so the column behaves
    // alike in all rows.
    return row.availableLots ? OrderPriceCell(row) : EmptyEditCell(kOrderPriceDecimals);
}

// Lots are whole numbers, so neither branch has decimals.
CellItem LotsCell(const SellRow& row)
{
    return row.availableLots ? TradingUnitsCell(row.lots) : EmptyEditCell(0);
}

CellItem LotsLeftCell(const SellRow& row)
{
    // Counts from the lots available, not from the holding's volume shown in the column of lots
    // held: with 10 available and 3 picked it shows 7. An unknown count leaves the cell empty
    // rather than showing a negative number.
    return PaneTextCell(row.availableLots ? Format("%d", *row.availableLots - row.lots) : CString());
}

// Trimming serves the test only; a text that is not blank is returned as it came.
CString ReplyText(const SellRow& row, const CString& text)
{
    return row.IsFuture() || Trim(text).empty() ? CString("-") : text;
}

// A warrant's figure as its quote gave it when the row was picked, else as the reply gave it.
CString WarrantFigure(const SellRow& row, const std::optional<CString>& quoted, const CString& replied,
                      CString (*shown)(const CString& text) = nullptr)
{
    // The future is tested first, so it shows "-" even if a quote or the reply gave a figure. The
    // formatter is optional and is handed on to QuotedOr; the leverage column passes none.
    return row.IsFuture() ? CString("-") : QuotedOr(quoted, ReplyText(row, replied), shown);
}

// One entry a column, in the order that the grids show them; both grids share the table.
const RecordColumn<SellRow> kColumns[] = {
    CheckColumn<SellRow, &SellRow::ticked>(IDS_COL_SELECT),
    {.caption = IDS_COL_WARRANT_COST, .cell = [](const SellRow& row) { return PaneTextCell(row.info.strPrice); }},
    {.caption = IDS_COL_SELL_ORDER_PRICE, .width = 72, .cell = PriceCell},
    {.caption = IDS_COL_HOLDING_LOTS, .cell = [](const SellRow& row) { return PaneTextCell(row.info.strVolume); }},
    {.caption = IDS_COL_WARRANT_LOTS, .cell = LotsCell},
    {.caption = IDS_COL_LOTS_LEFT, .cell = LotsLeftCell},
    {.caption = IDS_COL_SPREAD_RATIO_1, .width = 64, .cell = [](const SellRow& row) { return Figure(row, 0); }},
    {.caption = IDS_COL_PRODUCT,
     .width = kWarrantNameWidth,
     .align = Align::Left,
     .cell = [](const SellRow& row) { return PaneTextCell(row.order.FormatSymbolString(true)); }},
    {.caption = IDS_COL_PROFIT_AND_LOSS, .cell = [](const SellRow& row) { return ProfitCell(row, false); }},
    {.caption = IDS_COL_RETURN_RATE, .cell = [](const SellRow& row) { return ProfitCell(row, true); }},
    {.caption = IDS_COL_REMAINING_DAYS,
     .width = 76,
     .cell =
         [](const SellRow& row) {
             // Does not use WarrantFigure, which would turn a future's days into "-". A future's
             // reply text goes in as it is, even when blank, while a warrant's blank one becomes
             // "-".
             return PaneTextCell(QuotedOr(
                 row.quoted.remainDays, row.IsFuture() ? row.reply.remainDays : ReplyText(row, row.reply.remainDays)));
         }},
    {.caption = IDS_COL_BID_1, .width = 52, .cell = [](const SellRow& row) { return BidCell(row, 0); }},
    {.caption = IDS_COL_BID_VOLUME_1,
     .width = 52,
     .cell = [](const SellRow& row) { return BookBidVolumeCell(row, 0); }},
    {.caption = IDS_COL_BID_VOLUME_2,
     .width = 52,
     .cell = [](const SellRow& row) { return BookBidVolumeCell(row, 1); }},
    {.caption = IDS_COL_BID_VOLUME_3,
     .width = 52,
     .cell = [](const SellRow& row) { return BookBidVolumeCell(row, 2); }},
    {.caption = IDS_COL_IMPLIED_VOLATILITY,
     .width = 76,
     .cell =
         [](const SellRow& row) {
             // The formatter differs by column: two decimals here, StrikeTextOf for the strike.
             return PaneTextCell(
                 WarrantFigure(row, row.quoted.impliedVolatility, row.reply.impliedVolatility, TwoDecimalsOf));
         }},
    {.caption = IDS_COL_EFFECTIVE_LEVERAGE,
     .cell =
         [](const SellRow& row) { return PaneTextCell(WarrantFigure(row, row.quoted.leverage, row.reply.leverage)); }},
    {.caption = IDS_COL_BID_2, .width = 52, .cell = [](const SellRow& row) { return BidCell(row, 1); }},
    {.caption = IDS_COL_BID_3, .width = 52, .cell = [](const SellRow& row) { return BidCell(row, 2); }},
    {.caption = IDS_COL_STRIKE,
     .width = 76,
     .cell =
         [](const SellRow& row) {
             return PaneTextCell(WarrantFigure(row, row.quoted.strike, row.reply.strike, StrikeTextOf));
         }},
    {.caption = IDS_COL_SPREAD_RATIO_2, .width = 64, .cell = [](const SellRow& row) { return Figure(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3, .width = 64, .cell = [](const SellRow& row) { return Figure(row, 2); }},
    {.caption = IDS_COL_TOTAL_VOLUME,
     .width = 52,
     .cell = [](const SellRow& row) { return PaneTextCell(QuoteText(row.book.totalVolume)); }},
    {.caption = IDS_COL_MATCHED,
     .width = 52,
     .cell = [](const SellRow& row) { return ChangeColouredCell(QuoteText(row.book.last, QuoteFormat::Price), row); }},
    {.caption = IDS_COL_ASK_1, .width = 52, .cell = [](const SellRow& row) { return AskCell(row, 0); }},
    {.caption = IDS_COL_ASK_VOLUME_1,
     .width = 52,
     .cell = [](const SellRow& row) { return BookAskVolumeCell(row, 0); }},
    {.caption = IDS_COL_PRICE_CHANGE,
     .width = 52,
     .cell =
         [](const SellRow& row) { return ChangeColouredCell(QuoteText(row.book.change, QuoteFormat::Unsigned), row); }},
    {.caption = IDS_COL_CHANGE_PERCENT,
     .width = 52,
     .cell =
         [](const SellRow& row) {
             // The colour follows book.change, not the percentage shown, so the matched price, the
             // change and the percentage of a row agree in colour.
             return ChangeColouredCell(QuoteText(row.book.changePercent, QuoteFormat::ArrowPercent), row);
         }},
    {.caption = IDS_COL_UNDERLYING,
     .width = 76,
     .cell = [](const SellRow& row) { return PaneTextCell(row.underlyingLabel); }},
    {.caption = IDS_COL_UNDERLYING_PRICE,
     .width = 76,
     .cell =
         [](const SellRow& row) {
             // Without a price of the underlying the cell shows "-", not 0.00.
             return PaneTextCell(row.underlyingPrice ? FormatDecimals(*row.underlyingPrice, 2) : CString("-"));
         }},
    {.caption = IDS_COL_ACCOUNT,
     .width = 180,
     .align = Align::Left,
     .cell = [](const SellRow& row) { return PaneTextCell(row.order.accountText); }},
    {.caption = IDS_COL_ASK_2, .width = 52, .cell = [](const SellRow& row) { return AskCell(row, 1); }},
    {.caption = IDS_COL_ASK_VOLUME_2,
     .width = 52,
     .cell = [](const SellRow& row) { return BookAskVolumeCell(row, 1); }},
    {.caption = IDS_COL_ASK_3, .width = 52, .cell = ThirdAskCell},
    {.caption = IDS_COL_ASK_VOLUME_3,
     .width = 52,
     .cell = [](const SellRow& row) { return BookAskVolumeCell(row, 2); }},
    {.caption = IDS_COL_WARRANT_KIND,
     .width = 52,
     .cell = [](const SellRow& row) { return PaneTextCell(RowKindText(row)); }},
    // Nothing writes it; it keeps the place of the sort key that the later screens use.
    {.caption = IDS_COL_SORT_KEY,
     .width = 76,
     .visible = false,
     .cell = [](const SellRow&) { return NumberItem(CString()); }},
};

} // namespace

// The span points into a table that lives as long as the program, so a caller may keep it.
std::span<const RecordColumn<SellRow>> SellColumns()
{
    return kColumns;
}

// Both cells are found by the address of their function, so PriceCell and LotsCell must stand in
// the table by name and in one column each; wrapped in a lambda they would not be matched. In the
// present order they are entries 2 and 4, counted from 0, and moving a column needs no change
// here. The two lines must stay below kColumns, because a file's variables are initialised from
// top to bottom.
const int kSellPriceItem = ItemOf(kColumns, &PriceCell);
const int kSellLotsItem = ItemOf(kColumns, &LotsCell);
