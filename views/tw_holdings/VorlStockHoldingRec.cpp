/*
 * Turns a Holding into a row of cells and describes the columns around it: captions, heading
 * groups, two-line captions and the rare columns worth showing. The column table pairs a caption
 * with the function that makes its cell, and that function also identifies the column: the tables
 * below it name functions, and a lookup turns them into item indexes. Quantities, lots and amounts
 * pass through FigureOf, which gives nothing where the server gave no value, so that the cell can
 * stay empty. No state is kept between rows.
 */
#include "views/tw_holdings/VorlStockHoldingRec.h"

#include "framework/report/LinkItems.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "resources/tw_holdings/Strings.h"

using namespace HoldingCell;

namespace {

constexpr int kQuantityWidth = 40;
constexpr int kNameWidth = 120;
constexpr int kAmountWidth = 64;
constexpr const char* kAmountFormat = "%.2f";

// Gates the links on the symbol, the price, yesterday's cash, credit and odd-lot quantities, and
// today's margin purchases and short sales. The orderable and sellable cells do not ask it: they
// link whenever their figure has a value.
bool IsTradable(const Holding& holding)
{
    return holding.tradeType != TradeType::None;
}

// Whichever of the day's margin purchases and short sales is the larger still has something to offset.
std::int64_t UnmatchedCredit(const Holding& holding)
{
    // The sign tells which side is left over: 5 bought on margin and 3 sold short give 2, so
    // MarginBought may link; 3 and 5 give -2, and ShortSold may.
    return holding.margin.bought - holding.shortSale.sold;
}

// Cash bought today and the odd-lot block do not count, so a holding made up of those alone gets
// an empty cell from SellButton.
bool HasRoundLots(const Holding& holding)
{
    return holding.cash.yesterday != 0 || holding.margin.yesterday != 0 || holding.shortSale.yesterday != 0 ||
           holding.margin.bought != 0 || holding.shortSale.sold != 0;
}

CString UnderlyingName(const CString& symbol)
{
    // The underlying is looked up as a stock, whatever kind the holding itself is; a symbol
    // without one gets the placeholder.
    const CString underlying = UnderlyingOf(symbol);
    return underlying.empty() ? "(--)" : COrderUtil::ConvertSymbol(underlying, DealKind::Stock).name;
}

// A figure that the server gave no value shows empty, and leads nowhere.
CellItem LinkedNumber(std::optional<double> figure, bool link)
{
    // The item needs a number even when there is none, so it gets 0 and the caption is then
    // emptied; otherwise a missing figure would read as a real zero.
    auto cell = std::make_unique<CMultiLineNumberItem>(figure.value_or(0));
    if (!figure)
        cell->SetCaption({});
    // This tests that a figure is present, not that it differs from zero: a given 0 still gets its
    // link.
    cell->SetLink(link && figure);
    return cell;
}

// A figure of the holding, or nothing where the server gave it no value.
template <class Figure>
std::optional<double> FigureOf(const Holding& holding, const Figure& figure)
{
    // The cell makers take their figure by reference down to this call, so ValueOf receives the
    // holding's own field and not a copy of it. Keep the references when adding a maker.
    const std::optional<Figure> value = holding.ValueOf(figure);
    return value ? std::optional(static_cast<double>(*value)) : std::nullopt;
}

CellItem Quantity(const Holding& holding, const std::int64_t& quantity, bool link = false)
{
    return LinkedNumber(FigureOf(holding, quantity), link);
}

// What a credit position holds today; never less than nothing.
CellItem CreditToday(const Holding& holding, const PositionBlock& block)
{
    const std::optional<double> today = FigureOf(holding, block.today);
    // The floor applies to a figure that is there: -3 becomes 0, while a missing one stays missing
    // and shows empty.
    return LinkedNumber(today ? std::optional(std::max(*today, 0.0)) : std::nullopt, false);
}

// Whole lots, whichever way they went.
CellItem Lots(const Holding& holding, const double& lots)
{
    const std::optional<double> figure = FigureOf(holding, lots);
    // Truncation goes toward zero, so the sign does not change the size of the result: 2.7 and
    // -2.7 both give 2.
    return NumberItem(figure ? std::optional(std::abs(std::trunc(*figure))) : std::nullopt);
}

CellItem Sellable(const Holding& holding, const double& lots)
{
    return LinkedNumber(FigureOf(holding, lots), true);
}

CellItem Amount(const Holding& holding, const double& amount)
{
    const std::optional<double> figure = FigureOf(holding, amount);
    if (!figure)
        return TextItem({});
    // Amounts in TWD are cut by Truncing first, while those in other currencies reach the format
    // as they came. Market value and profit both pass here; the price does not.
    return NumberItem(holding.currency == "TWD" ? CTradeUtility::Truncing(*figure, 0) : *figure, kAmountFormat);
}

CellItem Blank(const Holding&)
{
    return TextItem({});
}

// The spare cells and the cost are never shown.
CellItem BorrowedSpare(const Holding& holding)
{
    return Blank(holding);
}
// A function of its own although it does the same as BorrowedSpare: columns are found by their
// cell function, and a shared one would give the borrowed and the lent group the same starting
// column.
CellItem LentSpare(const Holding& holding)
{
    return Blank(holding);
}

// clang-format off
CellItem BorrowedYesterday(const Holding& holding) { return Lots(holding, holding.borrowedYesterday); }
CellItem BorrowedToday(const Holding& holding) { return Lots(holding, holding.borrowedToday); }
CellItem LentBalance(const Holding& holding) { return Lots(holding, holding.lentBalance); }
CellItem LentYesterday(const Holding& holding) { return Lots(holding, holding.lentYesterday); }
CellItem LentToday(const Holding& holding) { return Lots(holding, holding.lentToday); }
CellItem MarginBuyOrdered(const Holding& holding) { return Quantity(holding, holding.margin.buyOrdered); }
CellItem MarginSellOrdered(const Holding& holding) { return Quantity(holding, holding.margin.sellOrdered); }
CellItem MarginSold(const Holding& holding) { return Quantity(holding, holding.margin.sold); }
CellItem MarginToday(const Holding& holding) { return CreditToday(holding, holding.margin); }
// The cell shows lots, but kOptionalColumns tests the share count of the same change, so a
// repayment of less than a lot can bring up the column with a 0 in it.
CellItem MarginRepaid(const Holding& holding) { return Lots(holding, holding.marginChanges.repaidLots); }
CellItem MarginAdjusted(const Holding& holding) { return Lots(holding, holding.marginChanges.adjustedLots); }
CellItem ShortBuyOrdered(const Holding& holding) { return Quantity(holding, holding.shortSale.buyOrdered); }
CellItem ShortBought(const Holding& holding) { return Quantity(holding, holding.shortSale.bought); }
CellItem ShortSellOrdered(const Holding& holding) { return Quantity(holding, holding.shortSale.sellOrdered); }
CellItem ShortRepaid(const Holding& holding) { return Lots(holding, holding.shortChanges.repaidLots); }
CellItem ShortAdjusted(const Holding& holding) { return Lots(holding, holding.shortChanges.adjustedLots); }
CellItem OddBuyOrdered(const Holding& holding) { return Quantity(holding, holding.oddLot.buyOrdered); }
CellItem OddBought(const Holding& holding) { return Quantity(holding, holding.oddLot.bought); }
CellItem OddSellOrdered(const Holding& holding) { return Quantity(holding, holding.oddLot.sellOrdered); }
CellItem OddSold(const Holding& holding) { return Quantity(holding, holding.oddLot.sold); }
CellItem OddToday(const Holding& holding) { return Quantity(holding, holding.oddLot.today); }
// clang-format on

constexpr RecordColumn<Holding> Number(UINT caption, ItemMaker<Holding> cell, bool visible = true)
{
    return {.caption = caption, .width = kQuantityWidth, .align = Align::Right, .visible = visible, .cell = cell};
}

constexpr RecordColumn<Holding> AmountColumn(UINT caption, ItemMaker<Holding> cell)
{
    return {.caption = caption, .width = kAmountWidth, .align = Align::Right, .cell = cell};
}

// The position in this table is the item index, hidden columns included: Symbol is 0,
// CashYesterday 3, BorrowedSellable 10. Captions repeat, so a column is looked up by its cell
// function, which should stand here once. Columns made by a lambda, such as the currency, have no
// name to look up. Keep the columns of a heading group next to each other when moving one, because
// kGroups gives just the two ends.
constexpr RecordColumn<Holding> kColumns[] = {
    {.caption = IDS_COL_SYMBOL, .width = kNameWidth, .cell = Symbol},
    ButtonColumn(IDS_COL_HOLDING_ORDER, &SellButton, false),
    {.caption = IDS_COL_UNDERLYING, .cell = Underlying},
    Number(IDS_COL_YESTERDAY_HOLDING, CashYesterday),
    Number(IDS_COL_TODAY_ORDERED, CashBuyOrdered),
    Number(IDS_COL_TODAY_MATCHED, CashBought),
    Number(IDS_COL_TODAY_ORDERED, CashSellOrdered),
    Number(IDS_COL_TODAY_MATCHED, CashSold),
    Number(IDS_COL_ORDERABLE, CashOrderable),
    Number(IDS_COL_TODAY_HOLDING, CashToday),
    Number(IDS_COL_BORROWED, BorrowedSellable),
    Number(IDS_COL_TRANSFERRED, Transferred),
    Number(IDS_COL_EARMARKED, Earmarked),
    Number(IDS_COL_SELL_FIRST, SellFirstSellable),
    Number(IDS_COL_BORROWED, BorrowedSpare, false),
    Number(IDS_COL_BORROWED, BorrowedYesterday),
    Number(IDS_COL_BORROWED, BorrowedToday),
    Number(IDS_COL_LOAN_BALANCE, LentSpare, false),
    Number(IDS_COL_LOAN_BALANCE, LentBalance),
    Number(IDS_COL_BORROWED, LentYesterday),
    Number(IDS_COL_LENT_TODAY, LentToday),
    Number(
        IDS_COL_HOLDING_COST, [](const Holding&) { return NumberItem(0.0); }, false),
    Number(IDS_COL_YESTERDAY_HOLDING, MarginYesterday),
    Number(IDS_COL_TODAY_ORDERED, MarginBuyOrdered),
    Number(IDS_COL_TODAY_MATCHED, MarginBought),
    Number(IDS_COL_TODAY_ORDERED, MarginSellOrdered),
    Number(IDS_COL_TODAY_MATCHED, MarginSold),
    Number(IDS_COL_ORDERABLE, MarginOrderable),
    Number(IDS_COL_TODAY_HOLDING, MarginToday),
    Number(IDS_COL_REPAID, MarginRepaid),
    Number(IDS_COL_ADJUSTED, MarginAdjusted),
    Number(IDS_COL_YESTERDAY_HOLDING, ShortYesterday),
    Number(IDS_COL_TODAY_ORDERED, ShortBuyOrdered),
    Number(IDS_COL_TODAY_MATCHED, ShortBought),
    Number(IDS_COL_TODAY_ORDERED, ShortSellOrdered),
    Number(IDS_COL_TODAY_MATCHED, ShortSold),
    Number(IDS_COL_ORDERABLE, ShortOrderable),
    Number(IDS_COL_TODAY_HOLDING, ShortToday),
    Number(IDS_COL_REPAID, ShortRepaid),
    Number(IDS_COL_ADJUSTED, ShortAdjusted),
    Number(IDS_CREDIT_DAY_TRADE,
           [](const Holding& holding) { return NumberItem(FigureOf(holding, holding.creditDayTrade)); }),
    Number(IDS_COL_YESTERDAY_HOLDING, OddYesterday),
    Number(IDS_COL_TODAY_ORDERED, OddBuyOrdered),
    Number(IDS_COL_TODAY_MATCHED, OddBought),
    Number(IDS_COL_TODAY_ORDERED, OddSellOrdered),
    Number(IDS_COL_TODAY_MATCHED, OddSold),
    Number(IDS_COL_ORDERABLE, OddOrderable),
    Number(IDS_COL_TODAY_HOLDING, OddToday),
    AmountColumn(IDS_COL_HOLDING_PRICE, Price),
    AmountColumn(IDS_COL_MARKET_VALUE, MarketValue),
    AmountColumn(IDS_COL_PROFIT, Profit),
    {.caption = IDS_COL_CURRENCY, .cell = [](const Holding& holding) { return TextItem(holding.currencyName); }},
};

int Item(ItemMaker<Holding> cell)
{
    return ItemOf(kColumns, cell);
}

// Groups may lie within one another: the cash position spans items 3 to 10, today's purchases 4 to
// 5 and today's sales 6 to 7. Looking the ends up by function keeps them right when a column is
// inserted further left.
const TreeReportHeaderField kGroups[] = {
    {IDS_COL_CASH_POSITION, Item(CashYesterday), Item(BorrowedSellable)},
    {IDS_COL_TODAY_BUY, Item(CashBuyOrdered), Item(CashBought)},
    {IDS_COL_TODAY_SELL, Item(CashSellOrdered), Item(CashSold)},
    {IDS_COL_BORROWED, Item(BorrowedSpare), Item(BorrowedToday)},
    {IDS_COL_LENT, Item(LentSpare), Item(LentToday)},
    {IDS_COL_MARGIN_POSITION, Item(MarginYesterday), Item(MarginToday)},
    {IDS_COL_TODAY_BUY, Item(MarginBuyOrdered), Item(MarginBought)},
    {IDS_COL_TODAY_SELL, Item(MarginSellOrdered), Item(MarginSold)},
    {IDS_COL_SHORT_POSITION, Item(ShortYesterday), Item(ShortToday)},
    {IDS_COL_TODAY_BUY, Item(ShortBuyOrdered), Item(ShortBought)},
    {IDS_COL_TODAY_SELL, Item(ShortSellOrdered), Item(ShortSold)},
    {IDS_COL_ODD_LOT_POSITION, Item(OddYesterday), Item(OddToday)},
    {IDS_COL_TODAY_BUY, Item(OddBuyOrdered), Item(OddBought)},
    {IDS_COL_TODAY_SELL, Item(OddSellOrdered), Item(OddSold)},
};

// The lines are positions in IDS_HOLDING_TWO_LINE_CAPTIONS.
struct CaptionLines
{
    ItemMaker<Holding> cell;
    // The upper line. Its index is the smaller of the two in each row of the table, which the
    // bounds check in TwoLineCaption relies on.
    size_t first;
    size_t second;
};

// A lower line can serve two columns: part 2 stands under both borrowed columns, part 5 under two
// of the lent ones. The rows use parts 0 to 9, so the text must keep ten parts in this order.
constexpr CaptionLines kCaptionLines[] = {
    {BorrowedYesterday, 0, 2}, {BorrowedToday, 1, 2},    {LentYesterday, 3, 5},
    {LentToday, 4, 5},         {BorrowedSellable, 6, 7}, {SellFirstSellable, 8, 9},
};

// Pairs a column with the raw figure that decides whether it is shown. The cell cannot decide it,
// since it may truncate: 0.4 transferred shows as 0 yet counts as a figure.
struct OptionalColumn
{
    ItemMaker<Holding> cell;
    double (*figure)(const Holding&);
};

constexpr OptionalColumn kOptionalColumns[] = {
    {Transferred, [](const Holding& holding) { return holding.transferred; }},
    {Earmarked, [](const Holding& holding) { return holding.earmarked; }},
    {MarginRepaid, [](const Holding& holding) { return holding.marginChanges.repaidShares; }},
    {MarginAdjusted, [](const Holding& holding) { return holding.marginChanges.adjustedShares; }},
    {ShortRepaid, [](const Holding& holding) { return holding.shortChanges.repaidShares; }},
    {ShortAdjusted, [](const Holding& holding) { return holding.shortChanges.adjustedShares; }},
    {LentBalance, [](const Holding& holding) { return holding.lentBalance; }},
    {LentToday, [](const Holding& holding) { return holding.lentToday; }},
    {LentYesterday, [](const Holding& holding) { return holding.lentYesterday; }},
    {BorrowedYesterday, [](const Holding& holding) { return holding.borrowedYesterday; }},
    {BorrowedToday, [](const Holding& holding) { return holding.borrowedToday; }},
    {BorrowedSellable, [](const Holding& holding) { return holding.borrowedSellable; }},
    {SellFirstSellable, [](const Holding& holding) { return holding.sellFirstSellable; }},
};

} // namespace

namespace HoldingCell {

CellItem Symbol(const Holding& holding)
{
    auto cell = std::make_unique<CMultiLineProdIDItem>(holding.FormatSymbolString(), holding.symbol);
    cell->SetLink(IsTradable(holding));
    return cell;
}

CellItem SellButton(const Holding& holding)
{
    if (!HasRoundLots(holding))
        return TextItem({});
    // A short is closed by buying it back, so its button says so.
    const bool cover = holding.side == Side::Sell;
    // The command is the same for both labels; just the text and the colour follow the side, so a
    // handler cannot tell a cover from a sale by the command.
    return std::make_unique<CQvtRecItemButton>(CellButton{CVorlStockHoldingRec::kRowButton,
                                                          LoadStringById(cover ? IDS_SIDE_BUY : IDS_SIDE_SELL),
                                                          cover ? kBuyColor : kSellColor});
}

CellItem Underlying(const Holding& holding)
{
    return TextItem(UnderlyingName(holding.symbol));
}

// clang-format off
CellItem CashYesterday(const Holding& holding) { return Quantity(holding, holding.cash.yesterday, IsTradable(holding)); }
CellItem CashBuyOrdered(const Holding& holding) { return Quantity(holding, holding.cash.buyOrdered); }
// Today's purchase links by the day-trade rule and today's sale, in CashSold, by the sell-first
// rule, so the two links can differ within one row.
CellItem CashBought(const Holding& holding) { return Quantity(holding, holding.cash.bought, holding.AllowsDayTrade()); }
CellItem CashSellOrdered(const Holding& holding) { return Quantity(holding, holding.cash.sellOrdered); }
CellItem CashSold(const Holding& holding) { return Quantity(holding, holding.cash.sold, holding.AllowsSellFirst()); }
CellItem CashOrderable(const Holding& holding) { return Quantity(holding, holding.cash.orderable, true); }
CellItem CashToday(const Holding& holding) { return Quantity(holding, holding.cash.today); }
CellItem BorrowedSellable(const Holding& holding) { return Sellable(holding, holding.borrowedSellable); }
CellItem Transferred(const Holding& holding) { return Lots(holding, holding.transferred); }
CellItem Earmarked(const Holding& holding) { return NumberItem(FigureOf(holding, holding.earmarked)); }
CellItem SellFirstSellable(const Holding& holding) { return Sellable(holding, holding.sellFirstSellable); }
CellItem MarginYesterday(const Holding& holding) { return Quantity(holding, holding.margin.yesterday, IsTradable(holding)); }
CellItem MarginOrderable(const Holding& holding) { return Quantity(holding, holding.margin.orderable, true); }
CellItem ShortYesterday(const Holding& holding) { return Quantity(holding, holding.shortSale.yesterday, IsTradable(holding)); }
CellItem ShortOrderable(const Holding& holding) { return Quantity(holding, holding.shortSale.orderable, true); }
CellItem ShortToday(const Holding& holding) { return CreditToday(holding, holding.shortSale); }
CellItem OddYesterday(const Holding& holding) { return Quantity(holding, holding.oddLot.yesterday, IsTradable(holding)); }
CellItem OddOrderable(const Holding& holding) { return Quantity(holding, holding.oddLot.orderable, true); }
CellItem MarketValue(const Holding& holding) { return Amount(holding, holding.marketValue); }
CellItem Profit(const Holding& holding) { return Amount(holding, holding.profit); }
// clang-format on

CellItem MarginBought(const Holding& holding)
{
    return Quantity(holding, holding.margin.bought, IsTradable(holding) && UnmatchedCredit(holding) > 0);
}

CellItem ShortSold(const Holding& holding)
{
    // Both this comparison and the one in MarginBought are strict, so with 4 bought and 4 sold
    // neither cell links, and the two can't both link in one row.
    return Quantity(holding, holding.shortSale.sold, IsTradable(holding) && UnmatchedCredit(holding) < 0);
}

CellItem Price(const Holding& holding)
{
    // Built here rather than by LinkedNumber because the price needs its own format. The rule for
    // a missing figure is the same: empty caption, no link.
    auto cell = std::make_unique<CUnderlinedItem<CXTPReportRecordItemNumber>>(holding.price, kAmountFormat);
    const bool given = holding.HasValue(holding.price);
    if (!given)
        cell->SetCaption({});
    cell->SetLink(IsTradable(holding) && given);
    return cell;
}

} // namespace HoldingCell

CVorlStockHoldingRec::CVorlStockHoldingRec(const Holding& holding) : CTableRecord(kColumns, holding) {}

std::span<const RecordColumn<Holding>> CVorlStockHoldingRec::Columns()
{
    return kColumns;
}

std::span<const TreeReportHeaderField> CVorlStockHoldingRec::ColumnGroups()
{
    return kGroups;
}

int CVorlStockHoldingRec::ItemOf(ItemMaker<Holding> cell)
{
    // The leading :: is needed: inside the class the plain name finds this one-argument member,
    // which hides the free function.
    return ::ItemOf(kColumns, cell);
}

ItemMaker<Holding> CVorlStockHoldingRec::CellOf(int item)
{
    // An index below 0 or past the end gives null, so callers can pass one in without checking it
    // first.
    return item >= 0 && item < static_cast<int>(std::size(kColumns)) ? kColumns[item].cell : nullptr;
}

std::optional<CString> CVorlStockHoldingRec::TwoLineCaption(int item)
{
    const ItemMaker<Holding> cell = CellOf(item);
    // A cell that is not null proves the index lies within the table, which the reads of
    // kColumns[item] depend on. These two captions put a note beneath the column's own caption
    // instead of using the split text.
    if (cell && (cell == MarketValue || cell == Profit))
        return LoadStringById(kColumns[item].caption) + '\n' + LoadStringById(IDS_COL_ESTIMATED_NOTE);
    const std::vector<CString> parts = Split(LoadStringById(IDS_HOLDING_TWO_LINE_CAPTIONS), ';');
    for (const CaptionLines& lines : kCaptionLines) {
        // Checking the second part covers the first, which has the lower index. With a text of 7
        // parts BorrowedSellable, which needs part 7, would keep the table's caption, while the
        // borrowed and lent columns above it would still get theirs.
        if (cell && lines.cell == cell && lines.second < parts.size())
            return parts[lines.first] + '\n' + parts[lines.second];
    }
    return std::nullopt;
}

std::vector<ColumnVisibility> CVorlStockHoldingRec::OptionalColumns(const std::vector<const Holding*>& holdings)
{
    // The result has an entry for shown and hidden columns alike, so a column that appeared for
    // one set of holdings can go away again with the next.
    std::vector<ColumnVisibility> columns;
    for (const OptionalColumn& column : kOptionalColumns) {
        // A negative figure counts as well as a positive one. The pointers must not be null. With
        // no holdings any_of is false, and all the optional columns are hidden.
        const auto hasFigure = [&](const Holding* holding) { return column.figure(*holding) != 0; };
        columns.push_back({Item(column.cell), std::ranges::any_of(holdings, hasFigure)});
    }
    return columns;
}
