/*
 * Turns counts, currency totals and underlying sums into the texts, column layouts and cell styles
 * of the summary lists; setting them on a control is left to the caller. The totals and the long
 * and short lists have a fixed shape, filled cell by cell. The underlying list is driven by one
 * table whose columns carry the function that makes their text, so its layout, styles and texts
 * cannot fall out of step. Nothing is kept between calls. A figure that has no value becomes an
 * empty cell, which keeps it apart from a 0.
 */
#include "views/futopt/OpenInterestLists.h"

#include "framework/controls/CurrencyName.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/report/ColumnTable.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/futopt/Strings.h"

#include <algorithm>

namespace {

// Its alignment also marks a caption: TotalsStyles takes a column for a label when it is aligned
// like this one, so the two kinds of column must keep different alignments.
constexpr ListColumn kLabel{.align = Align::Left, .width = 80};
constexpr ListColumn kValue{.align = Align::Right, .width = 80};
// Two captions, then a figure, then three more pairs: nine columns, with the caption of pair i at
// 2i + 1 and its figure at 2i + 2. TotalsRows fills the currencies by that rule.
constexpr ListColumn kTotalsColumns[] = {kLabel, kLabel, kValue, kLabel, kValue, kLabel, kValue, kLabel, kValue};
constexpr ListColumn kLongShortColumns[] = {kLabel, kValue, kLabel, kValue, kLabel, kValue, kLabel, kValue};
// The totals list has room for four currencies.
constexpr size_t kShownCurrencies = 4;

// One column of the underlying list: a caption of its own, or what an underlying shows.
struct UnderlyingCell
{
    bool label = false;
    // UnderlyingTexts calls this without a test for null, so a column added to the table has to
    // set it.
    CString (*text)(const UnderlyingSummary&) = nullptr;
};
using UnderlyingColumn = QvqFieldReport<UnderlyingCell>;

CString UnderlyingName(const UnderlyingSummary& underlying)
{
    return underlying.name;
}

// The caption is a template argument so that each instance is a plain function of the type that
// UnderlyingCell::text holds; the underlying itself plays no part.
template <UINT caption>
CString FigureCaption(const UnderlyingSummary& /*underlying*/)
{
    return LoadStringById(caption);
}

// Gamma is a small figure, and shows two more decimals than the others.
template <size_t figure, int decimals = 2>
CString FigureSum(const UnderlyingSummary& underlying)
{
    // Not valued means that no product of the underlying has a known quantity, and the cell stays
    // blank instead of showing 0. Otherwise the format is made in two steps: with 4 decimals the
    // inner call gives "%.4f", and the outer one writes the sum with it.
    if (!underlying.valued)
        return {};
    // Adding 0 turns a -0 into 0, which then shows no sign.
    return COrderUtil::ConvertNumber(Format(Format("%%.%df", decimals), underlying.sums[figure] + 0.0));
}

constexpr int kCaptionWidth = 80;
// The figure numbers 0 to 3 follow the order in which OptionFiguresOf fills RiskFigures: delta,
// gamma, theta, vega. A change of order there has to be made here too, or the sums stand beside
// the wrong captions.
constexpr UnderlyingColumn kUnderlyingColumns[] = {
    {.width = 200, .align = Align::Left, .cell = {.label = true, .text = &UnderlyingName}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_DELTA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<0>}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_GAMMA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<1, 4>}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_THETA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<2>}},
    {.width = kCaptionWidth, .cell = {.label = true, .text = &FigureCaption<IDS_OI_VEGA>}},
    {.width = kCaptionWidth, .align = Align::Right, .cell = {.text = &FigureSum<3>}},
};

// Captions in the summary's label colours, figures black on white.
CListCtrlItemInfo SummaryCellStyle(Align align, bool label)
{
    // An alignment that is neither left nor right is centred.
    const UINT alignment = align == Align::Left    ? CListCtrlItemInfo::kLeft
                           : align == Align::Right ? CListCtrlItemInfo::kRight
                                                   : CListCtrlItemInfo::kCenter;
    if (label)
        return {alignment, GetColor(PaletteColor::SummaryLabelText), GetColor(PaletteColor::SummaryLabelFill)};
    return {alignment, kBlack, kWhite};
}

// Empty for a count that no position gives a quantity for.
CString CountText(const PositionCount& count)
{
    // A count whose value is 0 still shows as a 0; the empty text is for no value.
    const std::optional<std::int64_t> value = count.Value();
    return value ? Format("%d ", *value) : CString();
}

CString LabelCaption(UINT id)
{
    return " " + LoadStringById(id);
}

} // namespace

std::span<const ListColumn> TotalsColumns()
{
    return kTotalsColumns;
}

std::span<const ListColumn> LongShortColumns()
{
    return kLongShortColumns;
}

std::vector<ListColumn> UnderlyingListColumns()
{
    std::vector<ListColumn> columns;
    // The table gives its columns no captions, as the names of the figures are cells of the rows
    // themselves.
    for (const UnderlyingColumn& column : kUnderlyingColumns)
        columns.push_back({.caption = column.caption, .align = column.align, .width = column.width});
    return columns;
}

// The totals list has two captions before its first figure, so its columns do not alternate.
ListStyles TotalsStyles()
{
    ListStyles styles;
    // One style for each column, in column order, so a caption and a figure in the same column
    // cannot be styled apart.
    for (const ListColumn& column : kTotalsColumns)
        styles.entries.push_back(SummaryCellStyle(column.align, column.align == kLabel.align));
    return styles;
}

ListStyles UnderlyingListStyles()
{
    ListStyles styles;
    for (const UnderlyingColumn& column : kUnderlyingColumns)
        styles.entries.push_back(SummaryCellStyle(column.align, column.cell.label));
    return styles;
}

// One text for each column of kUnderlyingColumns, in its order, whether a whole list is filled or
// a single row replaced.
std::vector<CString> UnderlyingTexts(const UnderlyingSummary& underlying)
{
    std::vector<CString> texts;
    for (const UnderlyingColumn& column : kUnderlyingColumns)
        texts.push_back(column.cell.text(underlying));
    return texts;
}

CSummaryList::Rows TotalsRows(const PositionCounts& counts, const ProfitTotals& values, const ProfitTotals& profits)
{
    // Every row starts with nine empty texts, so the fixed indexes below are in range and cells
    // that are not filled, such as the last four of the first two rows, stay blank.
    CSummaryList::Rows rows(kTotalsRows, std::vector<CString>(std::size(kTotalsColumns)));
    rows[0][0] = LoadStringById(IDS_OI_OPEN_CONTRACTS);
    rows[0][1] = LabelCaption(IDS_OI_BUY);
    rows[0][2] = CountText(counts.closableBuy);
    rows[0][3] = LabelCaption(IDS_OI_SELL);
    rows[0][4] = CountText(counts.closableSell);
    rows[1][0] = " ";
    rows[1][1] = LabelCaption(IDS_OI_CALLS);
    rows[1][2] = CountText(counts.calls);
    rows[1][3] = LabelCaption(IDS_OI_PUTS);
    rows[1][4] = CountText(counts.puts);
    rows[2][0] = LoadStringById(IDS_OI_VALUE);
    rows[3][0] = LoadStringById(IDS_OI_PROFIT);
    // The second currency, index 1, goes to columns 3 and 4; the fourth, index 3, to 7 and 8,
    // which are the last. A fifth is left out, since its columns would lie beyond the row.
    const auto fillCurrencies = [](std::vector<CString>& row, const ProfitTotals& totals) {
        const auto shown = totals.Totals();
        for (size_t index = 0; index < std::min(shown.size(), kShownCurrencies); ++index) {
            const auto& [currency, total] = shown[index];
            row[2 * index + 1] = " " + CurrencyName(currency);
            // A currency without a total keeps its name and shows no figure.
            row[2 * index + 2] = total ? COrderUtil::ConvertNumber(Format("%.0f", *total)) + " " : CString();
        }
    };
    // The two rows take their currencies from their own totals, so each row names them again and
    // does not lean on the other's order.
    fillCurrencies(rows[2], values);
    fillCurrencies(rows[3], profits);
    return rows;
}

CSummaryList::Rows LongShortRows(const PositionCounts& counts)
{
    // Bought calls and sold puts both gain when the underlying rises, so they count as long; sold
    // calls and bought puts gain when it falls, and count as short.
    const PositionCount longOptions = counts.boughtCalls + counts.soldPuts;
    const PositionCount shortOptions = counts.soldCalls + counts.boughtPuts;
    // The third row sums figures of the two above it and ends in two empty texts, which bring it
    // to the eight columns of kLongShortColumns.
    return {{LoadStringById(IDS_OI_FUTURES_LONG), CountText(counts.futuresLong), LoadStringById(IDS_OI_BOUGHT_CALLS),
             CountText(counts.boughtCalls), LoadStringById(IDS_OI_SOLD_PUTS), CountText(counts.soldPuts),
             LoadStringById(IDS_OI_OPTIONS_LONG), CountText(longOptions)},
            {LoadStringById(IDS_OI_FUTURES_SHORT), CountText(counts.futuresShort), LoadStringById(IDS_OI_BOUGHT_PUTS),
             CountText(counts.boughtPuts), LoadStringById(IDS_OI_SOLD_CALLS), CountText(counts.soldCalls),
             LoadStringById(IDS_OI_OPTIONS_SHORT), CountText(shortOptions)},
            {LoadStringById(IDS_OI_FUTURES_NET), CountText(counts.futuresLong + counts.futuresShort),
             LoadStringById(IDS_OI_BOUGHT_OPTIONS), CountText(counts.boughtPuts + counts.boughtCalls),
             LoadStringById(IDS_OI_SOLD_OPTIONS), CountText(counts.soldCalls + counts.soldPuts), "", ""}};
}
