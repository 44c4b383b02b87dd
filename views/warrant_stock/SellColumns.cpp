/*
 * Turns a StockSellRow into the cells of the sell grid. One table, kColumns, pairs each caption
 * with the function that makes its cell, and the second generation's table is derived from it at
 * compile time, so a change to a shared column reaches both. The cells only read the row: the
 * holdings reply, the book, and what TakeSellQuote and ApplySellPick have stored there. The item
 * constants at the end are found in the table by cell function.
 */
#include "views/warrant_stock/SellColumns.h"

#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/report/EditItems.h"
#include "resources/common/Strings.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_stock/StockPane.h"

#include <algorithm>
#include <array>

namespace warr_stock {

namespace {

CString Decimals2(double value)
{
    return FormatDecimals(value, 2);
}

// The level counts from 0 and indexes the array directly; the table below passes 0 to 2, as it
// does for BidVolumeCell and SpreadCell.
CellItem BidCell(const StockSellRow& row, int level)
{
    return ColouredCell(QuoteText(row.book.bids[static_cast<size_t>(level)].price, QuoteFormat::Price), row);
}

CellItem BidVolumeCell(const StockSellRow& row, int level)
{
    return TextItem(QuoteText(row.book.bids[static_cast<size_t>(level)].volume));
}

// Empty until the first pricing: a list of holdings gives no spread.
CellItem SpreadCell(const StockSellRow& row, int level)
{
    // RepriceHeldRow has the spreads filled before ApplySellPick sets priced, so a 0 shown here is
    // a result or a level without a price, not a spread still to come.
    return NumberItem(row.priced ? Decimals2(row.spread[static_cast<size_t>(level)]) : CString());
}

CellItem ReturnCell(const StockSellRow& row)
{
    // A row that found no bid to sell into has no price to compare.
    const std::optional<double> percent = row.priced && row.order.price > 0 ? row.ProfitPercent() : std::nullopt;
    // ProfitPercent may give nothing as well, so both cases end in the dash; a value of 12.5 shows
    // as 12.50%.
    return TextItem(percent ? Format("%.2f%%", *percent) : CString("-"));
}

CellItem UnderlyingPriceCell(const StockSellRow& row)
{
    if (!row.underlyingPrice)
        return TextItem("-");
    CellItem cell = TextItem(Decimals2(*row.underlyingPrice));
    cell->SetTextColor(ChangeColor(row.underlyingChange));
    return cell;
}

// A typed cell with nothing in it.
CellItem EmptyEditCell(int decimals)
{
    auto cell = std::make_unique<CQvtRecItemEdit>();
    cell->SetDP(decimals).SetGrouping(false);
    return cell;
}

// Named here, so that the table's item of each can be found.
CellItem CheckCell(const StockSellRow& row)
{
    return CheckBoxCell(row);
}
// A holding whose lots the reply does not give is priced at nothing and sells nothing: both cells are empty.
CellItem PriceCell(const StockSellRow& row)
{
    // Testing holdingGiven and not holding keeps a holding reported as 0 apart from one without a
    // figure: HeldRow stores 0 lots for both.
    return row.holdingGiven ? PriceEditCell(row) : EmptyEditCell(kPriceDecimals);
}
CellItem LotsCell(const StockSellRow& row)
{
    return row.holdingGiven ? LotsEditCell(row) : EmptyEditCell(0);
}
CellItem LotsLeftCell(const StockSellRow& row)
{
    // SetLots keeps the lots to sell from passing the holding; 10 held with 4 to sell leaves 6.
    return TextItem(row.holdingGiven ? Format("%d", row.holding - row.lots) : CString());
}
// The address of this function also marks the column that kColumns1 leaves out, so the table must
// name it directly and not wrap it in a lambda.
CellItem ReferenceCell(const StockSellRow& row)
{
    auto cell = std::make_unique<CQvtRecItemEdit>(row.reference);
    cell->SetDP(0);
    return cell;
}

// The tick box, price and lots columns must stay ahead of the reference column. kColumns1 closes
// the gap that the reference leaves, which moves the columns behind it one place forward, while
// the items found in this table serve both generations.
const RecordColumn<StockSellRow> kColumns[] = {
    {.caption = IDS_COL_SELECT, .width = 36, .sortable = false, .fitToText = false, .cell = CheckCell},
    {.caption = IDS_COL_SELL_ORDER_PRICE, .width = 64, .cell = PriceCell},
    {.caption = IDS_COL_HOLDING_LOTS, .cell = [](const StockSellRow& row) { return TextItem(row.reply.heldLots); }},
    {.caption = IDS_COL_WARRANT_LOTS, .cell = LotsCell},
    {.caption = IDS_COL_PRODUCT,
     .width = kWarrantNameWidth,
     .align = Align::Left,
     .cell = [](const StockSellRow& row) { return TextItem(row.order.FormatSymbolString(true)); }},
    {.caption = IDS_COL_LOTS_LEFT, .cell = LotsLeftCell},
    {.caption = IDS_COL_WARRANT_COST, .cell = [](const StockSellRow& row) { return TextItem(row.reply.costPrice); }},
    {.caption = IDS_COL_PROFIT_AND_LOSS,
     .width = 64,
     .cell =
         [](const StockSellRow& row) { return TextItem(row.profit ? FormatDecimals(*row.profit, 0) : CString("-")); }},
    {.caption = IDS_COL_PROFIT_RATE, .width = kWarrantPercentWidth, .cell = ReturnCell},
    {.caption = IDS_COL_MATCHED,
     .width = 52,
     .cell = [](const StockSellRow& row) { return ColouredCell(QuoteText(row.book.last, QuoteFormat::Price), row); }},
    {.caption = IDS_COL_THRESHOLD_REFERENCE, .width = 60, .cell = ReferenceCell},
    {.caption = IDS_COL_SPREAD_RATIO_1,
     .width = 64,
     .cell = [](const StockSellRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_SPREAD_RATIO_2,
     .width = 64,
     .cell = [](const StockSellRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3,
     .width = 64,
     .cell = [](const StockSellRow& row) { return SpreadCell(row, 2); }},
    {.caption = IDS_COL_TOTAL_VOLUME,
     .width = 52,
     .cell = [](const StockSellRow& row) { return TextItem(QuoteText(row.book.totalVolume)); }},
    {.caption = IDS_COL_PRICE_CHANGE,
     .width = 52,
     .cell =
         [](const StockSellRow& row) { return ColouredCell(QuoteText(row.book.change, QuoteFormat::Unsigned), row); }},
    {.caption = IDS_COL_ASK_1,
     .width = 52,
     .cell =
         [](const StockSellRow& row) {
             return ColouredCell(QuoteText(row.book.asks[0].price, QuoteFormat::Price), row);
         }},
    {.caption = IDS_COL_ASK_VOLUME_1,
     .width = 52,
     .cell = [](const StockSellRow& row) { return TextItem(QuoteText(row.book.asks[0].volume)); }},
    {.caption = IDS_COL_BID_1, .width = 52, .cell = [](const StockSellRow& row) { return BidCell(row, 0); }},
    {.caption = IDS_COL_BID_2, .width = 52, .cell = [](const StockSellRow& row) { return BidCell(row, 1); }},
    {.caption = IDS_COL_BID_3, .width = 52, .cell = [](const StockSellRow& row) { return BidCell(row, 2); }},
    {.caption = IDS_COL_BID_VOLUME_1,
     .width = 52,
     .cell = [](const StockSellRow& row) { return BidVolumeCell(row, 0); }},
    {.caption = IDS_COL_BID_VOLUME_2,
     .width = 52,
     .cell = [](const StockSellRow& row) { return BidVolumeCell(row, 1); }},
    {.caption = IDS_COL_BID_VOLUME_3,
     .width = 52,
     .cell = [](const StockSellRow& row) { return BidVolumeCell(row, 2); }},
    {.caption = IDS_COL_CHANGE_PERCENT,
     .width = 52,
     .cell =
         [](const StockSellRow& row) {
             return ColouredCell(QuoteText(row.book.changePercent, QuoteFormat::MovedPercent), row);
         }},
    {.caption = IDS_COL_WARRANT_KIND,
     .width = 52,
     .cell =
         [](const StockSellRow& row) {
             // A stock row stays blank. For a warrant any tab type other than kSellPuts reads as a
             // call; WarrantSkip has already matched the warrant's own type to the tab's when the
             // row was listed.
             return TextItem(!row.warrant ? CString() : row.tabType == kSellPuts ? CString("認售") : CString("認購"));
         }},
    {.caption = IDS_COL_UNDERLYING,
     .width = 76,
     .cell = [](const StockSellRow& row) { return WarrantTextCell(row, row.underlyingLabel); }},
    {.caption = IDS_COL_UNDERLYING_PRICE, .width = 76, .cell = UnderlyingPriceCell},
    {.caption = IDS_COL_STRIKE,
     .width = 76,
     .cell =
         [](const StockSellRow& row) {
             // TakeSellQuote fills row.quoted at pricing, so a row fresh from ListHeldRows has
             // only the reply's figure to give.
             return WarrantTextCell(row, QuotedOr(row.quoted.strike, row.reply.strike, StrikeTextOf));
         }},
    {.caption = IDS_COL_REMAINING_DAYS,
     .width = 76,
     .cell =
         [](const StockSellRow& row) {
             return WarrantTextCell(row, QuotedOr(row.quoted.remainDays, row.reply.remainDays));
         }},
    {.caption = IDS_COL_EFFECTIVE_LEVERAGE,
     .cell =
         [](const StockSellRow& row) {
             return WarrantTextCell(row, QuotedOr(row.quoted.leverage, row.reply.leverage));
         }},
    {.caption = IDS_COL_IMPLIED_VOLATILITY,
     .width = 76,
     .cell =
         [](const StockSellRow& row) {
             return WarrantTextCell(row,
                                    QuotedOr(row.quoted.impliedVolatility, row.reply.impliedVolatility, TwoDecimalsOf));
         }},
    {.caption = IDS_COL_SORT_KEY, .width = 76, .cell = [](const StockSellRow& row) { return NumberItem(row.sortKey); }},
    {.caption = IDS_COL_SPREAD,
     .width = 76,
     .cell = [](const StockSellRow& row) { return NumberItem(Format("%d", row.ticks)); }},
    {.caption = IDS_COL_BID_IMPLIED_VOL,
     .width = 76,
     .cell = [](const StockSellRow& row) { return TextItem(row.quoted.bidImpliedVolatility.value_or(CString())); }},
};

// The second generation's row has no threshold reference and shows whether its order is immediate-or-cancel; its
// other cells are the first's.
constexpr auto kColumns1 = [] {
    // The array has as many places as kColumns: the copy drops one column and leaves the last
    // place free for the condition. This holds only while exactly one column uses ReferenceCell;
    // with none, the last shared column would be overwritten, and with two, an empty column would
    // remain before the last.
    std::array<RecordColumn<StockSellRow>, std::size(kColumns)> columns{};
    std::ranges::remove_copy_if(kColumns, columns.begin(),
                                [](const RecordColumn<StockSellRow>& column) { return column.cell == &ReferenceCell; });
    columns.back() = {
        .caption = IDS_COL_ESTIMATE_CONDITION, .width = 52, .sortable = false, .cell = [](const StockSellRow& row) {
            // ListHeldRows gives each row its tab's condition; any condition but StockIoc leaves
            // the cell blank.
            return TextItem(row.order.condition == OrderCondition::StockIoc ? LoadStringById(IDS_CONDITION_IOC)
                                                                            : CString());
        }};
    return columns;
}();

} // namespace

const int kSellCheckItem = ItemOf(kColumns, &CheckCell);
const int kSellPriceItem = ItemOf(kColumns, &PriceCell);
const int kSellLotsItem = ItemOf(kColumns, &LotsCell);
const int kSellReferenceItem = ItemOf(kColumns, &ReferenceCell);

// Defined after the four items it copies, since constants of one file that need initialising at
// run time get their values in order of definition.
const PaneItems kSellItems{
    .check = kSellCheckItem, .price = kSellPriceItem, .lots = kSellLotsItem, .other = kSellReferenceItem};
// Leaves .other at its default: in the second table another column has moved into the place that
// kSellReferenceItem names.
const PaneItems kSecondSellItems{.check = kSellCheckItem, .price = kSellPriceItem, .lots = kSellLotsItem};

std::span<const RecordColumn<StockSellRow>> SellColumns()
{
    return kColumns;
}

std::span<const RecordColumn<StockSellRow>> SecondSellColumns()
{
    return kColumns1;
}

} // namespace warr_stock
