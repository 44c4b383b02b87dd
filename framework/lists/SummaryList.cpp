/*
 * Holds rows of totals whose cells are painted through DrawListItem with the styles given along
 * with the rows. SetRows replaces texts and styles together, SetRow changes texts alone, and both
 * refresh the total width that GetListWidth reports. ShowFigures builds on SetRows for a single
 * row of captions and values.
 */
#include "framework/lists/SummaryList.h"

#include "platform/base/StringTable.h"
#include "platform/ui/Palette.h"

CSummaryList::CSummaryList(CFormWnd* parent, ControlId id, std::span<const ListColumn> columns, int maxRows)
    : CListCtrl(parent, id)
{
    constexpr double kLinesPerItem = 1.6;
    InitListColumns(*this, columns);
    SetItemHeight(ListItemHeight(kLinesPerItem));
    FitHeightToItems(maxRows);
    // The painter reads m_styles at the time of painting, so SetRows can replace the styles
    // without setting a new painter.
    SetCellPainter([this](CDC& dc, const CRect& cell, int item, int column) {
        DrawListItem(dc, cell, *this, item, column, m_styles);
    });
}

void CSummaryList::SetRows(const Rows& rows, ListStyles styles)
{
    m_styles = std::move(styles);
    DeleteAllItems();
    for (const std::vector<CString>& row : rows)
        AddItem(row);
    m_width = AutoFitListColumns(*this);
}

void CSummaryList::SetRow(int item, const std::vector<CString>& texts)
{
    bool changed = false;
    for (int column = 0; column < std::ssize(texts); ++column) {
        if (GetItemText(item, column) != texts[column]) {
            SetItemText(item, column, texts[column]);
            changed = true;
        }
    }
    // Fitting measures all the cells of the list, so it is skipped when no text differs.
    if (changed)
        m_width = AutoFitListColumns(*this);
}

void InitListColumns(CListCtrl& list, std::span<const ListColumn> columns)
{
    list.DeleteAllColumns();
    for (const ListColumn& column : columns)
        list.AddColumn(LoadStringById(column.caption), column.align, column.width);
}

// Two figures give four cells and four entries. perRow stays false: with a single row, one entry
// for each column is one for each cell.
void ShowFigures(CSummaryList& list, const std::vector<SummaryFigure>& figures)
{
    const COLORREF labelText = GetColor(PaletteColor::SummaryLabelText);
    const COLORREF labelFill = GetColor(PaletteColor::SummaryLabelFill);
    std::vector<CString> cells;
    ListStyles styles;
    for (const SummaryFigure& figure : figures) {
        cells.push_back(figure.caption);
        styles.entries.emplace_back(CListCtrlItemInfo::kCenter, labelText, labelFill);
        cells.push_back(figure.value);
        styles.entries.emplace_back(CListCtrlItemInfo::kRight, figure.color, kWhite);
    }
    list.SetRows({cells}, std::move(styles));
}
