/*
 * Draws the cells of a summary list and measures its columns and rows. DrawListItem asks
 * ListStyles::Find for the look of a cell and falls back on the parity of the column when it gets
 * nothing. The row height and the column padding both come from the width of one full-width
 * character, so they scale together.
 */
#include "framework/lists/ListDrawing.h"

#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"

#include <algorithm>

namespace {

constexpr int kCellMargin = 4;
constexpr const char* kFullWidthCharacter = "國";

Align AlignOf(const CListCtrlItemInfo& style)
{
    if (style.GetAlign() & CListCtrlItemInfo::kRight)
        return Align::Right;
    return style.GetAlign() & CListCtrlItemInfo::kCenter ? Align::Center : Align::Left;
}

} // namespace

std::optional<CListCtrlItemInfo> ListStyles::Find(int itemCount, int item, int column) const
{
    const int size = static_cast<int>(entries.size());
    // With perRow, six entries over two items make three per item, so item 1, column 2 reads entry
    // 5. The max keeps an empty list from dividing by zero.
    const int perItem = perRow ? size / std::max(itemCount, 1) : size;
    const int index = perRow ? perItem * item + column : column;
    // Without the first test, a column past the item's share would take the style of the next
    // item's first cells.
    if (column >= perItem || index >= size)
        return std::nullopt;
    return entries[index];
}

void DrawListItem(CDC& dc, const CRect& cell, const CListCtrl& list, int item, int column, const ListStyles& styles)
{
    const CString text = list.GetItemText(item, column);
    // An empty cell is not filled either, even where a style gives it a background.
    if (text.empty())
        return;

    Align align = list.GetColumnAlign(column);
    COLORREF color = kBlack;
    if (const std::optional<CListCtrlItemInfo> style = styles.Find(list.GetItemCount(), item, column)) {
        align = AlignOf(*style);
        color = style->GetTextColor();
        dc.FillSolidRect(cell, style->GetBkColor());
    } else if (column % 2 == 0) {
        color = GetColor(PaletteColor::SummaryLabelText);
        dc.FillSolidRect(cell, GetColor(PaletteColor::SummaryLabelFill));
    }
    dc.DrawText(text, cell.Deflated(kCellMargin, 0), align, color);
}

int AutoFitListColumns(CListCtrl& list)
{
    // A character 12 wide gives 12 * 3 / 2 + 4 = 22.
    const int padding = MeasureText(kFullWidthCharacter).cx * 3 / 2 + kCellMargin;
    int total = 0;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        int widest = MeasureText(list.GetColumnCaption(column)).cx;
        for (int item = 0; item < list.GetItemCount(); ++item)
            widest = std::max(widest, MeasureText(COrderUtil::ConvertNumber(list.GetItemText(item, column), -1)).cx);
        const int width = std::max(list.GetColumnWidth(column), widest + padding);
        list.SetColumnWidth(column, width);
        total += width;
    }
    return total;
}

int ListItemHeight(double lines)
{
    // The character is square; the height of its line of text would include the font's generous leading.
    return static_cast<int>(lines * MeasureText(kFullWidthCharacter).cx) + kCellMargin;
}
