/*
 * Turns an open position into what the grid draws in each column: text, colour, a check box or a
 * button. One table pairs a cell function with the column's caption, layout and sort key; callers
 * get the table through PositionColumns and the item numbers looked up in it. The cell functions
 * keep no state and return empty metrics for a blank cell. What belongs to the whole position
 * shows on its first row only, while side, contract and prices follow the row's own leg.
 */
#include "views/futopt/OpenInterestCells.h"

#include "framework/lists/ProfitColor.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/SideColor.h"

namespace {

using PositionCell = CellMetrics (*)(const PositionRow&);
using PositionKey = EntrySortKey (*)(const PositionRow&);

// A negative number of decimals means that it is unknown, and the price then gets the default six
// places of %f.
CString PriceText(double price, int decimals)
{
    // The inner Format builds the format of the outer one: with 2 decimals it gives "%.2f", so
    // that 17.5 reads "17.50".
    return Format(decimals < 0 ? CString("%f") : Format("%%.%df", decimals), price);
}

EntrySortKey Key(SortKey key)
{
    return {std::move(key), {}};
}

CellMetrics CheckCell(const PositionRow& row)
{
    // One box stands for both legs.
    if (row.IsSecondLeg())
        return {};
    // A tick left on a position that is no longer closable is not shown, and the box is disabled.
    return {.check = CellCheck{.checked = row.checked && row.record.closable, .enabled = row.record.closable}};
}

CellMetrics CloseCell(const PositionRow& row)
{
    // A contract that the feed does not know has no live price to close at.
    if (row.IsSecondLeg() || !row.record.closable || row.record.symbol.empty())
        return {};
    return {.buttons = {{.command = RowCommand::Send, .text = LoadStringById(IDS_COL_OI_CLOSE)}}};
}

CellMetrics OpenDateCell(const PositionRow& row)
{
    const int date = row.record.openDate;
    // A date of 0 is left blank, yet it still sorts as 0, below every later date.
    if (row.IsSecondLeg() || date == 0)
        return {};
    return {.text = ShownDayNumber(date)};
}

CellMetrics SideCell(const PositionRow& row)
{
    const PositionSide side = row.IsSecondLeg() ? row.record.side2 : row.record.side;
    return {.text = COrderUtil::FormatBSString(COrderUtil::Transform(side)), .color = SideColor(side)};
}

CellMetrics ContractCell(const PositionRow& row)
{
    const CString& symbol = row.IsSecondLeg() ? row.record.symbol2 : row.record.symbol;
    const CString& name = row.IsSecondLeg() ? row.record.contractName2 : row.record.contractName;
    // Without a name the code stands alone, with no empty name before brackets.
    return {.text = name.empty() ? SymbolCode(symbol) : Format("%s(%s)", name, SymbolCode(symbol))};
}

// The grid shows no less than 0; the totals and the sort take the figure as it is.
CellMetrics ClosableCell(const PositionRow& row)
{
    // An unknown quantity stays blank, as a 0 would claim that nothing can be closed.
    if (row.IsSecondLeg() || !row.record.quantityGiven)
        return {};
    return {.text = Format("%d", std::max(row.Closable(), 0))};
}

CellMetrics PositionPriceCell(const PositionRow& row)
{
    // Comes before the checks below: this price is taken as the record gives it, whatever the
    // given flags say.
    if (row.optionsPositions)
        return {.text = PriceText(row.record.optionsPrice, row.decimals)};
    // The average is the leg's amount over the quantity, so it needs both.
    if (!row.record.quantityGiven || !(row.IsSecondLeg() ? row.record.price2Given : row.record.priceGiven))
        return {};
    return {.text = PriceText(PositionPrice(row.record, row.IsSecondLeg() ? Leg::Second : Leg::First), row.decimals)};
}

CellMetrics LivePriceCell(const PositionRow& row)
{
    // The row's own leg is priced, so the second row needs no case of its own.
    return {.text = row.livePrice > 0 ? PriceText(row.livePrice, row.decimals) : CString("--")};
}

CellMetrics ProfitCell(const PositionRow& row)
{
    if (row.IsSecondLeg() || !HasPositionFigures(row.record))
        return {};
    // The colour is taken from the whole number shown, not from the exact profit: 0.3 shows as 0
    // and is coloured as 0. The sort key keeps the fraction.
    const std::int64_t shown = COrderUtil::Double2Long(row.profit);
    return {.text = Format("%d", shown), .color = ProfitColor(static_cast<double>(shown))};
}

CellMetrics OptionsCountCell(const PositionRow& row)
{
    return {.text = Format("%d", row.record.optionsCount)};
}

CellMetrics OptionsCount2Cell(const PositionRow& row)
{
    return {.text = Format("%d", row.record.optionsCount2)};
}

CellMetrics CurrencyCell(const PositionRow& row)
{
    if (row.IsSecondLeg())
        return {};
    // The name is only for show; the column sorts by the currency field itself.
    return {.text = row.record.currencyName.empty() ? row.record.currency : row.record.currencyName};
}

// The order here is the order of the item numbers, and columns placed before the open date are
// left out of the export. Sort keys read the record or figures of the whole position, never the
// row's kind, so both rows of a two-leg position get equal keys.
constexpr PositionColumn kColumns[] = {
    {.caption = IDS_COL_OI_CHECK, .width = 36, .sortable = false, .fitToText = false, .cell = &CheckCell},
    ButtonColumn<PositionCell, PositionKey>(IDS_COL_OI_CLOSE, &CloseCell),
    {.caption = IDS_COL_OI_OPEN_DATE,
     .exportAsText = true,
     .cell = &OpenDateCell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.record.openDate}); }},
    {.caption = IDS_COL_OI_SIDE,
     .exportAsText = true,
     .cell = &SideCell,
     .sortKey =
         [](const PositionRow& row) {
             // A two-leg position sorts by its second leg, on its first row too.
             return Key(
                 std::int64_t{static_cast<int>(HasSecondLeg(row.record.kind) ? row.record.side2 : row.record.side)});
         }},
    {.caption = IDS_COL_OI_CONTRACT,
     .width = 180,
     .exportAsText = true,
     .cell = &ContractCell,
     .sortKey =
         [](const PositionRow& row) {
             return Key(Big5SortKey(HasSecondLeg(row.record.kind) ? row.record.symbol2 : row.record.symbol));
         }},
    {.caption = IDS_COL_OI_CLOSABLE,
     .align = Align::Right,
     .cell = &ClosableCell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.Closable()}); }},
    {.caption = IDS_COL_OI_POSITION_PRICE,
     .align = Align::Right,
     .cell = &PositionPriceCell,
     .sortKey = [](const PositionRow& row) { return Key(PositionPrice(row.record, Leg::First)); }},
    {.caption = IDS_COL_OI_LIVE_PRICE, .width = 64, .align = Align::Right, .cell = &LivePriceCell},
    {.caption = IDS_COL_OI_PROFIT,
     .align = Align::Right,
     .cell = &ProfitCell,
     .sortKey = [](const PositionRow& row) { return Key(row.profit); }},
    {.caption = IDS_COL_OI_OPTIONS_COUNT,
     .align = Align::Right,
     .cell = &OptionsCountCell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.record.optionsCount}); }},
    {.caption = IDS_COL_OI_OPTIONS_COUNT2,
     .align = Align::Right,
     .cell = &OptionsCount2Cell,
     .sortKey = [](const PositionRow& row) { return Key(std::int64_t{row.record.optionsCount2}); }},
    {.caption = IDS_COL_OI_CURRENCY,
     .width = 64,
     .exportAsText = true,
     .cell = &CurrencyCell,
     .sortKey = [](const PositionRow& row) { return Key(Big5SortKey(row.record.currency)); }},
};

} // namespace

std::span<const PositionColumn> PositionColumns()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kColumns;
}

// Columns are found by their cell function, so these numbers follow when the table is reordered.
// The header's extern declarations give the constants external linkage, which a const at namespace
// scope lacks by default.
const int kPositionCheckItem = ItemOf(kColumns, &CheckCell);
const int kPositionCloseItem = ItemOf(kColumns, &CloseCell);
const int kPositionOpenDateItem = ItemOf(kColumns, &OpenDateCell);
const int kPositionOptionsCountItem = ItemOf(kColumns, &OptionsCountCell);
const int kPositionOptionsCount2Item = ItemOf(kColumns, &OptionsCount2Cell);
// Copies a number set above, so it has to stay below that definition.
const int kFirstExportedPositionItem = kPositionOpenDateItem;
