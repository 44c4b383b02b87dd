/*
 * Turns a BuyRow into the cells of the buy pane's grids through one constant column table. Each
 * entry pairs a caption with a function from row to cell. Text and figure cells are made from
 * values the row already holds, while quote cells take the row's book and look up their figure,
 * format and colouring in a second table keyed by caption. The price and units cells have named
 * functions, so that their column positions can be found in the finished table and used by the
 * code that reads typed values.
 */
#include "views/warrant_agent/BuyColumns.h"

#include "platform/base/Format.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "resources/warrant_agent/Strings.h"
#include "views/warrant_agent/PaneCells.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/RowInfo.h"

namespace {

CellItem Figure(double value)
{
    return NumberItem(BuyDecimals2(value));
}

// An absent value gives an empty cell, so that an unknown figure does not read as 0.00.
CellItem Figure(std::optional<double> value)
{
    return value ? Figure(*value) : NumberItem(CString());
}

// The level counts from zero, so level 0 fills the first spread column. Until the row's figures
// are worked out, a warrant's first level shows the ratio text that came with its offer; the other
// levels, and every level of a future, show "0.0".
CellItem SpreadCell(const BuyRow& row, int level)
{
    if (row.figuresDone)
        return Figure(row.figures.spread[static_cast<size_t>(level)]);
    return NumberItem(level == 0 && !row.IsFuture() ? row.offer.spreadRatio : CString("0.0"));
}

// Without the effective leverage the reply gives, no leverage per spread is made.
CellItem LeverCell(const BuyRow& row, int level)
{
    // This test has to come first: MakeFutureRow gives a future an effective leverage of 0.0, not
    // an absent one, so the next test would let it through and show a figure where a dash belongs.
    if (row.IsFuture())
        return PaneTextCell("-");
    if (!row.effectiveLeverage)
        return NumberItem(CString());
    // A warrant with a known leverage shows zero until RefreshRowQuote has worked out its figures.
    return Figure(row.figuresDone ? row.figures.leverPerSpread[static_cast<size_t>(level)] : 0);
}

// The cells that show the row's book, each with the figure that it shows, how, and whether it takes the colour of the
// change. They follow the book as it stands, so a quote only redraws the grid.
struct QuoteCell
{
    UINT caption;
    // A plain function pointer, which keeps the table constexpr; the lambdas stored here must
    // therefore capture nothing.
    std::optional<double> (*figure)(const BookQuote& book);
    QuoteFormat format;
    bool coloured;
};

// Side and level are template arguments so that each instance has the bare signature that
// QuoteCell::figure needs. Levels count from zero: LevelPrice<false, 1> reads the second ask and
// stands under IDS_COL_ASK_2.
template <bool Bid, size_t Level>
std::optional<double> LevelPrice(const BookQuote& book)
{
    return (Bid ? book.bids : book.asks)[Level].price;
}

template <bool Bid, size_t Level>
std::optional<double> LevelVolume(const BookQuote& book)
{
    // The book holds volumes as whole numbers; they are widened to double to fit the shared
    // signature, and a missing volume stays missing instead of becoming 0.
    const std::optional<int> volume = (Bid ? book.bids : book.asks)[Level].volume;
    return volume ? std::optional<double>(*volume) : std::nullopt;
}

// Entries are found by caption, so their order here is free and need not follow the grid. Each
// caption given to BookCell must have an entry.
constexpr QuoteCell kQuoteCells[] = {
    {IDS_COL_TOTAL_VOLUME,
     [](const BookQuote& book) { return book.totalVolume ? std::optional<double>(*book.totalVolume) : std::nullopt; },
     QuoteFormat::Volume, false},
    {IDS_COL_BID_1, LevelPrice<true, 0>, QuoteFormat::Price, true},
    {IDS_COL_BID_VOLUME_1, LevelVolume<true, 0>, QuoteFormat::Volume, false},
    {IDS_COL_MATCHED, [](const BookQuote& book) { return book.last; }, QuoteFormat::Price, true},
    {IDS_COL_PRICE_CHANGE, [](const BookQuote& book) { return book.change; }, QuoteFormat::Unsigned, true},
    {IDS_COL_ASK_1, LevelPrice<false, 0>, QuoteFormat::Price, true},
    {IDS_COL_ASK_VOLUME_1, LevelVolume<false, 0>, QuoteFormat::Volume, false},
    {IDS_COL_ASK_2, LevelPrice<false, 1>, QuoteFormat::Price, true},
    {IDS_COL_ASK_VOLUME_2, LevelVolume<false, 1>, QuoteFormat::Volume, false},
    {IDS_COL_ASK_3, LevelPrice<false, 2>, QuoteFormat::Price, true},
    {IDS_COL_ASK_VOLUME_3, LevelVolume<false, 2>, QuoteFormat::Volume, false},
    {IDS_COL_CHANGE_PERCENT, [](const BookQuote& book) { return book.changePercent; }, QuoteFormat::ArrowPercent, true},
    {IDS_COL_BID_2, LevelPrice<true, 1>, QuoteFormat::Price, true},
    {IDS_COL_BID_VOLUME_2, LevelVolume<true, 1>, QuoteFormat::Volume, false},
    {IDS_COL_BID_3, LevelPrice<true, 2>, QuoteFormat::Price, true},
    {IDS_COL_BID_VOLUME_3, LevelVolume<true, 2>, QuoteFormat::Volume, false},
};

// Called in a constant expression by BookCell. Reaching the throw there is not a constant
// expression, so a caption without an entry stops the build instead of failing at run time. With
// two entries for a caption, the first would win.
constexpr const QuoteCell& QuoteCellOf(UINT caption)
{
    for (const QuoteCell& cell : kQuoteCells) {
        if (cell.caption == caption)
            return cell;
    }
    throw "no quote cell has that caption";
}

// The caption is a template argument so that the lookup is done while compiling and each instance
// can stand in the column table as an ordinary cell function.
template <UINT Caption>
CellItem BookCell(const BuyRow& row)
{
    constexpr const QuoteCell& cell = QuoteCellOf(Caption);
    return std::make_unique<CBookCellItem>(row.book, cell.figure, cell.format, cell.coloured);
}

// Has a function of its own because kBuyPriceItem is found by this address; replacing it with a
// lambda in the table would leave nothing to look for. UnitsCell is there for the same reason.
CellItem PriceCell(const BuyRow& row)
{
    return OrderPriceCell(row);
}

CellItem UnitsCell(const BuyRow& row)
{
    return TradingUnitsCell(row.units);
}

// Gives 0 while the underlying has not traded. UpdateRowUnderlying sets the price together with
// the flag, so the price can be read once the flag is true.
double OnePercentOf(const BuyRow& row)
{
    return row.underlyingShown ? OnePercentValue(*row.underlyingPrice, row.hedgeFactor) : 0;
}

// One entry a column, in the order that the grid shows them; both grids share the table.
const RecordColumn<BuyRow> kColumns[] = {
    CheckColumn<BuyRow, &BuyRow::ticked>(IDS_COL_SELECT),
    {.caption = IDS_COL_PRODUCT,
     .width = kWarrantNameWidth,
     .align = Align::Left,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.order.FormatSymbolString(true)); }},
    {.caption = IDS_COL_SPREAD_RATIO_1, .width = 64, .cell = [](const BuyRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_EFFECTIVE_LEVERAGE,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.IsFuture() ? CString("-") : row.offer.leverage); }},
    {.caption = IDS_COL_IMPLIED_VOLATILITY,
     .width = 76,
     .cell =
         [](const BuyRow& row) { return PaneTextCell(row.IsFuture() ? CString("-") : row.offer.impliedVolatility); }},
    {.caption = IDS_COL_TOTAL_VOLUME, .width = 52, .cell = BookCell<IDS_COL_TOTAL_VOLUME>},
    {.caption = IDS_COL_REMAINING_DAYS,
     .width = 76,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.offer.remainDays); }},
    {.caption = IDS_COL_WARRANT_ORDER_PRICE, .cell = PriceCell},
    {.caption = IDS_COL_WARRANT_LOTS, .cell = UnitsCell},
    {.caption = IDS_COL_LEVER_PER_SPREAD_1, .width = 76, .cell = [](const BuyRow& row) { return LeverCell(row, 0); }},
    {.caption = IDS_COL_ONE_PERCENT_VALUE,
     .width = 76,
     .cell = [](const BuyRow& row) { return row.IsFuture() ? PaneTextCell("-") : Figure(OnePercentOf(row)); }},
    {.caption = IDS_COL_AMOUNT_TEN_THOUSANDS, .cell = [](const BuyRow& row) { return Figure(row.amount); }},
    {.caption = IDS_COL_VALUE_TEN_THOUSANDS, .cell = [](const BuyRow& row) { return Figure(row.value); }},
    {.caption = IDS_COL_BID_1, .width = 52, .cell = BookCell<IDS_COL_BID_1>},
    {.caption = IDS_COL_BID_VOLUME_1, .width = 52, .cell = BookCell<IDS_COL_BID_VOLUME_1>},
    {.caption = IDS_COL_MATCHED, .width = 52, .cell = BookCell<IDS_COL_MATCHED>},
    {.caption = IDS_COL_LEVER_PER_SPREAD_2, .width = 76, .cell = [](const BuyRow& row) { return LeverCell(row, 1); }},
    {.caption = IDS_COL_LEVER_PER_SPREAD_3, .width = 76, .cell = [](const BuyRow& row) { return LeverCell(row, 2); }},
    {.caption = IDS_COL_SPREAD_RATIO_2, .width = 64, .cell = [](const BuyRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3, .width = 64, .cell = [](const BuyRow& row) { return SpreadCell(row, 2); }},
    {.caption = IDS_COL_PRICE_CHANGE, .width = 52, .cell = BookCell<IDS_COL_PRICE_CHANGE>},
    {.caption = IDS_COL_ASK_1, .width = 52, .cell = BookCell<IDS_COL_ASK_1>},
    {.caption = IDS_COL_ASK_VOLUME_1, .width = 52, .cell = BookCell<IDS_COL_ASK_VOLUME_1>},
    {.caption = IDS_COL_ASK_2, .width = 52, .cell = BookCell<IDS_COL_ASK_2>},
    {.caption = IDS_COL_ASK_VOLUME_2, .width = 52, .cell = BookCell<IDS_COL_ASK_VOLUME_2>},
    {.caption = IDS_COL_ASK_3, .width = 52, .cell = BookCell<IDS_COL_ASK_3>},
    {.caption = IDS_COL_ASK_VOLUME_3, .width = 52, .cell = BookCell<IDS_COL_ASK_VOLUME_3>},
    {.caption = IDS_COL_CHANGE_PERCENT, .width = 52, .cell = BookCell<IDS_COL_CHANGE_PERCENT>},
    {.caption = IDS_COL_WARRANT_KIND,
     .width = 52,
     .cell = [](const BuyRow& row) { return PaneTextCell(RowKindText(row)); }},
    {.caption = IDS_COL_UNDERLYING,
     .width = 76,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.underlyingLabel); }},
    {.caption = IDS_COL_UNDERLYING_PRICE,
     .width = 76,
     .cell =
         [](const BuyRow& row) {
             return row.underlyingShown ? PaneTextCell(BuyDecimals2(*row.underlyingPrice)) : PaneTextCell("-");
         }},
    {.caption = IDS_COL_STRIKE,
     .width = 76,
     .cell = [](const BuyRow& row) { return PaneTextCell(row.IsFuture() ? CString("-") : row.offer.strike); }},
    {.caption = IDS_COL_BID_2, .width = 52, .cell = BookCell<IDS_COL_BID_2>},
    {.caption = IDS_COL_BID_VOLUME_2, .width = 52, .cell = BookCell<IDS_COL_BID_VOLUME_2>},
    {.caption = IDS_COL_BID_3, .width = 52, .cell = BookCell<IDS_COL_BID_3>},
    {.caption = IDS_COL_BID_VOLUME_3, .width = 52, .cell = BookCell<IDS_COL_BID_VOLUME_3>},
};

} // namespace

CString BuyDecimals2(double value)
{
    return FormatDecimals(value, 2);
}

// The span looks into a table with static storage, so callers may keep it for as long as the
// program runs.
std::span<const RecordColumn<BuyRow>> BuyColumns()
{
    return kColumns;
}

// Both are defined below the table because objects in one file are initialised in the order of
// their definitions. They follow their columns when the table is reordered; kBuyCheckItem is a
// fixed 0, so the tick column must stay first.
const int kBuyPriceItem = ItemOf(kColumns, &PriceCell);
const int kBuyUnitsItem = ItemOf(kColumns, &UnitsCell);
