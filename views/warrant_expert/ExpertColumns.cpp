/*
 * Builds the column tables of the expert buy and sell grids, where an entry joins a caption and a
 * layout to a function that makes the cell from an ExpertRow. Columns common to both sides are
 * defined once and copied into the two arrays, whose order is the order on screen. The tab finds
 * its special cells by looking up their cell functions in a table, so columns can be moved without
 * renumbering anything.
 */
#include "views/warrant_expert/ExpertColumns.h"

#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "resources/warrant_expert/Strings.h"
#include "views/warrant_common/Columns.h"

namespace {

CString Decimals2(double value)
{
    return FormatDecimals(value, 2);
}

// The colour follows the row's price change and not the number in the cell, so a bid or ask price
// takes the same colour as the last price beside it.
CellItem Coloured(const CString& text, const ExpertRow& row)
{
    CellItem cell = TextItem(text);
    cell->SetTextColor(ChangeColor(row.book.change));
    return cell;
}

CellItem CheckCell(const ExpertRow& row)
{
    return std::make_unique<CQvtRecItemCheck>(row.ticked);
}

// A price of the limit kinds shows the kind's text in place of its number. A holding without a figure is priced
// only by the user.
CellItem PriceCell(const ExpertRow& row)
{
    // With no holding figure and a limit price of 0 the cell is an empty edit; with a holding
    // figure the same 0 is passed on as a number. In text mode the number is still handed to the
    // edit, and the caption is laid over it.
    const bool unpriced = !row.holdingGiven && !row.price.textMode && row.price.price <= 0;
    auto cell = unpriced ? std::make_unique<CQvtRecItemEdit>() : std::make_unique<CQvtRecItemEdit>(row.price.price);
    cell->SetDP(2);
    if (row.price.textMode)
        cell->SetCaption(
            LoadStringById(row.price.kind == ExpertPriceKind::MarketBuy ? IDS_PRICE_LIMIT_UP : IDS_PRICE_LIMIT_DOWN));
    return cell;
}

// A holding without a figure has no volume: its cell stays empty, whatever is typed into it.
CellItem UnitsCell(const ExpertRow& row)
{
    auto cell = row.holdingGiven ? std::make_unique<CQvtRecItemEdit>(row.units) : std::make_unique<CQvtRecItemEdit>();
    cell->SetDP(0);
    return cell;
}

// A holding's figure, or one made from it; empty when the reply gives no holding.
CellItem HoldingFigureCell(const ExpertRow& row, int units)
{
    // A given holding of 0 shows "0", which keeps it apart from a holding that the reply left out.
    return TextItem(row.holdingGiven ? Format("%d", units) : CString());
}

CellItem SymbolCell(const ExpertRow& row)
{
    return TextItem(row.order.FormatSymbolString(true));
}

// Until the row is figured the first spread is the server's, the others none.
CellItem SpreadCell(const ExpertRow& row, size_t level)
{
    // The level counts from 0, so level 2 is the third spread. Before figuring, level 0 shows
    // firstSpreadText and levels 1 and 2 show "0.0".
    if (row.figured)
        return NumberItem(Decimals2(row.spread[level]));
    return NumberItem(level == 0 ? row.firstSpreadText : CString("0.0"));
}

CellItem LastCell(const ExpertRow& row)
{
    return Coloured(QuoteText(row.book.last, QuoteFormat::Price), row);
}
CellItem TotalVolumeCell(const ExpertRow& row)
{
    return TextItem(QuoteText(row.book.totalVolume));
}
// An unchanged price shows no arrow at all.
CellItem ChangeCell(const ExpertRow& row)
{
    // The optional is tested before it is read, so a change that the book does not have leaves the
    // cell as empty as a change of 0.
    const std::optional<double> change = row.book.changePercent;
    return Coloured(change && *change != 0 ? QuoteText(change, QuoteFormat::ArrowPercent) : CString(), row);
}
CellItem ConditionCell(const ExpertRow& row)
{
    // Only an IOC order is labelled; any other condition leaves the cell blank.
    return TextItem(row.order.condition == OrderCondition::Ioc ? LoadStringById(IDS_CONDITION_IOC) : CString());
}
CellItem SortKeyCell(const ExpertRow& row)
{
    // The cell stays blank until the row is figured, so that a key not yet worked out is not taken
    // for a real one.
    return NumberItem(row.figured ? Decimals2(row.SortKey()) : CString());
}
CellItem TicksCell(const ExpertRow& row)
{
    return NumberItem(row.figured ? Format("%d", row.ticks) : CString());
}

// The columns that both tabs show, each the same in either.
const RecordColumn<ExpertRow> kSelectColumn{.caption = IDS_COL_SELECT,
                                            .width = 36,
                                            .align = Align::Left,
                                            .sortable = false,
                                            .fitToText = false,
                                            .cell = CheckCell};
const RecordColumn<ExpertRow> kPriceColumn{.caption = IDS_COL_ORDER_PRICE, .width = 80, .cell = PriceCell};
const RecordColumn<ExpertRow> kUnitsColumn{.caption = IDS_COL_ORDER_VOLUME, .width = 80, .cell = UnitsCell};
const RecordColumn<ExpertRow> kProductColumn{
    .caption = IDS_COL_PRODUCT, .width = kWarrantNameWidth, .cell = SymbolCell};
// The index in this array is the spread level that the entry's lambda passes on. Only the first is
// visible at the start.
const RecordColumn<ExpertRow> kSpreadColumns[] = {
    {.caption = IDS_COL_SPREAD_RATIO_1, .width = 64, .cell = [](const ExpertRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_SPREAD_RATIO_2,
     .width = 64,
     .visible = false,
     .cell = [](const ExpertRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3,
     .width = 64,
     .visible = false,
     .cell = [](const ExpertRow& row) { return SpreadCell(row, 2); }},
};
const RecordColumn<ExpertRow> kLastColumn{.caption = IDS_COL_LAST_PRICE, .width = 52, .cell = LastCell};
const RecordColumn<ExpertRow> kTotalVolumeColumn{.caption = IDS_COL_TOTAL_VOLUME, .width = 52, .cell = TotalVolumeCell};
const RecordColumn<ExpertRow> kChangeColumn{.caption = IDS_COL_CHANGE_PERCENT, .width = 52, .cell = ChangeCell};
// The book's far side: the asks for buying, the bids for selling; the first level is shown, the others on demand.
template <auto Side, size_t Level>
CellItem LevelPriceCell(const ExpertRow& row)
{
    // Side is a pointer to a member of the book, so one template serves both sides: with
    // &BookQuote::asks and Level 1 it reads row.book.asks[1].price, the second ask.
    return Coloured(QuoteText((row.book.*Side)[Level].price, QuoteFormat::Price), row);
}

// Volumes are plain text, without the change colour that the prices carry.
template <auto Side, size_t Level>
CellItem LevelVolumeCell(const ExpertRow& row)
{
    return TextItem(QuoteText((row.book.*Side)[Level].volume));
}

// A price and a volume column a level, with the captions in that order.
template <auto Side>
std::array<RecordColumn<ExpertRow>, 2 * kBookLevels> LevelColumns(const std::array<UINT, 2 * kBookLevels>& captions)
{
    // Level n takes captions 2n and 2n + 1, so captions[4] heads the price of level 2 and
    // captions[5] its volume. The six entries are written out by hand, so a change to kBookLevels
    // has to be matched here and in the caption lists.
    constexpr int kWidth = 52;
    return {{{.caption = captions[0], .width = kWidth, .cell = LevelPriceCell<Side, 0>},
             {.caption = captions[1], .width = kWidth, .cell = LevelVolumeCell<Side, 0>},
             {.caption = captions[2], .width = kWidth, .visible = false, .cell = LevelPriceCell<Side, 1>},
             {.caption = captions[3], .width = kWidth, .visible = false, .cell = LevelVolumeCell<Side, 1>},
             {.caption = captions[4], .width = kWidth, .visible = false, .cell = LevelPriceCell<Side, 2>},
             {.caption = captions[5], .width = kWidth, .visible = false, .cell = LevelVolumeCell<Side, 2>}}};
}

// Buying uses all six ask columns and only the first pair of bids; selling does the reverse.
const auto kAskColumns = LevelColumns<&BookQuote::asks>(
    {IDS_COL_ASK_1, IDS_COL_ASK_VOLUME_1, IDS_COL_ASK_2, IDS_COL_ASK_VOLUME_2, IDS_COL_ASK_3, IDS_COL_ASK_VOLUME_3});
const auto kBidColumns = LevelColumns<&BookQuote::bids>(
    {IDS_COL_BID_1, IDS_COL_BID_VOLUME_1, IDS_COL_BID_2, IDS_COL_BID_VOLUME_2, IDS_COL_BID_3, IDS_COL_BID_VOLUME_3});
const RecordColumn<ExpertRow> kConditionColumn{
    .caption = IDS_COL_ESTIMATE_CONDITION, .width = 52, .cell = ConditionCell};
// Hidden at the start, yet it has to stand in both tables, because ExpertSortItem looks for its
// cell function there.
const RecordColumn<ExpertRow> kSortKeyColumn{
    .caption = IDS_COL_SORT_KEY, .width = 76, .visible = false, .cell = SortKeyCell};
const RecordColumn<ExpertRow> kTicksColumn{.caption = IDS_COL_SPREAD, .width = 76, .visible = false, .cell = TicksCell};

// Buying shows the amount of each row and the book's nearest bid; selling the holding and what it leaves.
const RecordColumn<ExpertRow> kBuyColumns[] = {
    kSelectColumn,
    kPriceColumn,
    kUnitsColumn,
    kProductColumn,
    {.caption = IDS_COL_TRADE_AMOUNT,
     .width = 64,
     .cell = [](const ExpertRow& row) { return NumberItem(Decimals2(row.amount)); }},
    kSpreadColumns[0],
    kSpreadColumns[1],
    kSpreadColumns[2],
    kLastColumn,
    kTotalVolumeColumn,
    kChangeColumn,
    kBidColumns[0],
    kBidColumns[1],
    kAskColumns[0],
    kAskColumns[1],
    kAskColumns[2],
    kAskColumns[3],
    kAskColumns[4],
    kAskColumns[5],
    kConditionColumn,
    kSortKeyColumn,
    kTicksColumn,
};

// The shared entries are copied in while the array is initialised, so their definitions must stay
// above both tables.
const RecordColumn<ExpertRow> kSellColumns[] = {
    kSelectColumn,
    kPriceColumn,
    {.caption = IDS_COL_AVAILABLE_VOLUME,
     .width = 80,
     .visible = false,
     .cell = [](const ExpertRow& row) { return HoldingFigureCell(row, row.holding); }},
    kUnitsColumn,
    kProductColumn,
    {.caption = IDS_COL_LOTS_LEFT,
     .width = 80,
     .cell = [](const ExpertRow& row) { return HoldingFigureCell(row, row.UnitsLeft()); }},
    kSpreadColumns[0],
    kSpreadColumns[1],
    kSpreadColumns[2],
    kLastColumn,
    kTotalVolumeColumn,
    kChangeColumn,
    kAskColumns[0],
    kAskColumns[1],
    kBidColumns[0],
    kBidColumns[1],
    kBidColumns[2],
    kBidColumns[3],
    kBidColumns[4],
    kBidColumns[5],
    kConditionColumn,
    kSortKeyColumn,
    kTicksColumn,
};

} // namespace

// The span refers to an array that lives as long as the program, so a caller may keep it, as the
// pane constants do.
std::span<const RecordColumn<ExpertRow>> ExpertBuyColumns()
{
    return kBuyColumns;
}

std::span<const RecordColumn<ExpertRow>> ExpertSellColumns()
{
    return kSellColumns;
}

PaneItems ExpertPaneItems(std::span<const RecordColumn<ExpertRow>> columns)
{
    // The lookup compares cell functions, so these three columns must name CheckCell, PriceCell
    // and UnitsCell directly; a lambda around one of them would not match. The units column shows
    // why no fixed number is used: it is at index 2 when buying and at 3 when selling, where the
    // available volume comes before it.
    return {.check = ItemOf(columns, &CheckCell),
            .price = ItemOf(columns, &PriceCell),
            .lots = ItemOf(columns, &UnitsCell)};
}

int ExpertSortItem(std::span<const RecordColumn<ExpertRow>> columns)
{
    // Counted from 0, the sort key is entry 20 of the buy table and entry 21 of the sell table.
    return ItemOf(columns, &SortKeyCell);
}
