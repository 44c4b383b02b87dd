/*
 * Gives the program a control over the grid while the view and its model hold the state and do the
 * work. Callers name a cell by row and item index, and the item is looked up to find its column,
 * which may not exist. Records that are added or changed reach the displayed rows through
 * Populate, so a batch of changes needs one call at its end. Calls that measure or scroll first
 * make the table finish its pending layout.
 */
#include "platform/report/ReportCtrl.h"

#include "platform/report/QtReportView.h"

#include <QScrollBar>

namespace {

void Expand(const CXTPReportRecord::Records& records)
{
    // This sets flags alone, down through the children; the rows appear when ExpandAll populates
    // afterwards.
    for (const auto& record : records) {
        record->SetExpanded(true);
        Expand(record->GetChilds());
    }
}

// Gives an empty rectangle when the row is out of range or the item has no visible column. May
// scroll the grid to bring the cell into sight.
CRect Locate(CReportView& view, int row, int item, CellSpot spot)
{
    const QModelIndex index = view.Model().index(row, view.Model().ColumnOf(item));
    if (!index.isValid() || view.isColumnHidden(index.column()))
        return {};
    view.doItemsLayout();
    // Scrolling comes before measuring, because it moves the cell within the viewport.
    view.scrollTo(index);
    const QRect rect = view.LayoutOf(index).RectOf(spot);
    // Right and bottom lie one past the last pixel: x 10 and width 50 give a right of 60, where
    // QRect::right() would say 59.
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

} // namespace

CQvtReportCtrl::CQvtReportCtrl(CFormWnd* parent, ControlId id) : CControl(new CReportView, parent, id)
{
    View().SetOwner(this);
}

CQvtReportCtrl::~CQvtReportCtrl()
{
    if (!GetWidget())
        return;
    // The owner goes first: with none, Send returns 0 without calling the parent, so clearing the
    // rows cannot reach a parent through a half-destroyed control.
    View().SetOwner(nullptr);
    RemoveAllRecords();
}

CReportView& CQvtReportCtrl::View() const
{
    return *static_cast<CReportView*>(GetWidget());
}

void CQvtReportCtrl::InitHeader(std::span<const ColumnLook> columns, std::span<const TreeReportHeaderField> groups)
{
    View().SetColumns(columns, groups);
}

void CQvtReportCtrl::InitHeader(std::span<const ColumnLook> columns, std::span<const CString> captions)
{
    View().SetColumns(columns, {}, captions);
}

int CQvtReportCtrl::GetColumnCount() const
{
    return View().Model().columnCount();
}

CQvtReportCol& CQvtReportCtrl::GetColumnAt(int index) const
{
    return View().Model().ColumnAt(index);
}

CQvtReportCol* CQvtReportCtrl::FindColumn(int item) const
{
    const int column = View().Model().ColumnOf(item);
    return column < 0 ? nullptr : &GetColumnAt(column);
}

void CQvtReportCtrl::AdjustColWidth()
{
    View().FitColumns();
}

CXTPReportRecord& CQvtReportCtrl::AddRecord(std::unique_ptr<CXTPReportRecord> record)
{
    return View().Model().AddRecord(std::move(record));
}

CXTPReportRecord& CQvtReportCtrl::InsertRecord(size_t index, std::unique_ptr<CXTPReportRecord> record)
{
    return View().Model().InsertRecord(index, std::move(record));
}

void CQvtReportCtrl::RemoveRecord(const CXTPReportRecord& record)
{
    View().RemoveRecord(record);
}

const CXTPReportRecord::Records& CQvtReportCtrl::GetRecords() const
{
    return View().Model().GetRecords();
}

void CQvtReportCtrl::RemoveAllRecords()
{
    // A null record makes ResetRows drop the selection, along with any open edit.
    View().ResetRows(nullptr, 0);
}

void CQvtReportCtrl::SetVirtualMode(std::unique_ptr<CXTPReportRecord> record, int rowCount)
{
    // The selection survives if the grid was virtual already and the row count is unchanged: going
    // from 50 rows to 50 keeps it, from 50 to 51 clears it.
    View().ResetRows(std::move(record), rowCount);
}

bool CQvtReportCtrl::IsVirtualMode() const
{
    return View().Model().IsVirtual();
}

void CQvtReportCtrl::Populate()
{
    View().Populate();
}

void CQvtReportCtrl::ExpandAll()
{
    Expand(GetRecords());
    Populate();
}

int CQvtReportCtrl::GetRowCount() const
{
    return View().Model().rowCount();
}

CXTPReportRecord* CQvtReportCtrl::GetRowRecord(int row) const
{
    return View().Model().RowAt(row).record;
}

CellMetrics CQvtReportCtrl::GetCellMetrics(int row, int item) const
{
    return View().Model().GetItemMetrics(row, item);
}

void CQvtReportCtrl::RedrawControl()
{
    View().Redraw();
}

void CQvtReportCtrl::RedrawRecord(const CXTPReportRecord& record)
{
    View().RedrawRecord(record);
}

void CQvtReportCtrl::RedrawItems(std::span<const int> items)
{
    View().RedrawItems(items);
}

void CQvtReportCtrl::SetTopRow(int row)
{
    // The scroll bar takes its range from the layout, so without this a row just added could be
    // cut back to the old maximum. Its value is a row number because the view scrolls vertically
    // by item.
    View().doItemsLayout();
    View().verticalScrollBar()->setValue(row);
}

int CQvtReportCtrl::GetTopRow() const
{
    return View().verticalScrollBar()->value();
}

void CQvtReportCtrl::HandleFocusRow(const CXTPReportRecord* record)
{
    CReportView& view = View();
    // A record that has no row at present leaves selection and scrolling as they are.
    const int row = view.Model().RowOf(record);
    if (row < 0)
        return;
    view.doItemsLayout();
    // scrollTo may also move sideways to show the whole column, so the horizontal position is
    // saved here and put back at the end.
    const int sideways = view.horizontalScrollBar()->value();
    // The column at the left edge becomes current; columnAt gives -1 where there is none, and
    // column 0 is used then.
    const int column = std::max(view.columnAt(0), 0);
    view.Select(row, column);
    // Select switches automatic scrolling off, so the row has to be brought into sight explicitly.
    view.scrollTo(view.Model().index(row, column));
    view.horizontalScrollBar()->setValue(sideways);
}

void CQvtReportCtrl::SetLinesPerRow(int lines)
{
    View().SetLinesPerRow(lines);
}

void CQvtReportCtrl::CheckItem(const CXTPReportRecord& record, int item, bool checked)
{
    // A record without a check box at this item is passed over. The parent gets no message, unlike
    // after a click.
    if (auto* check = record.GetItem<CQvtRecItemCheck>(item))
        check->SetChecked(checked);
    View().viewport()->update();
}

void CQvtReportCtrl::CheckAllItems(bool checked, int item)
{
    // The default sort will do, as the order of the rows does not matter here. Qt merges the
    // repaint requests of the loop into one paint.
    for (const DisplayRow& row : MakeDisplayRows(GetRecords(), {}))
        CheckItem(*row.record, item, checked);
}

bool CQvtReportCtrl::CommitEdit()
{
    CCellEditor& editor = View().Editor();
    if (editor.Commit())
        return true;
    // A refused edit is brought back to the user, and false tells the caller that its value was
    // not committed.
    editor.Reveal();
    return false;
}

std::optional<CQvtReportCtrl::MarkedEdit> CQvtReportCtrl::GetMarkedEdit() const
{
    const auto [record, cell] = View().Editor().GetMarked();
    if (!record)
        return std::nullopt;
    return MarkedEdit{record, cell};
}

int CQvtReportCtrl::GetSortItem() const
{
    return View().Model().GetSort().item;
}

SortDirection CQvtReportCtrl::GetSortStatus() const
{
    return View().Model().GetSort().direction;
}

void CQvtReportCtrl::DoSortReset()
{
    // Sorting again would populate the grid, and in virtual mode clear the selection, for nothing.
    if (GetSortStatus() != SortDirection::None)
        View().SetSort({});
}

void CQvtReportCtrl::SetSort(int item, SortDirection direction)
{
    // With None the item is dropped too, so GetSortItem does not go on naming a column that no
    // longer sorts. The parent is not notified, as it is after a click on the header.
    View().SetSort(direction == SortDirection::None ? SortState{} : SortState{item, direction});
}

CRect CQvtReportCtrl::LocateCell(int row, int item)
{
    return Locate(View(), row, item, {});
}

CRect CQvtReportCtrl::LocateButton(int row, int item, int button)
{
    return Locate(View(), row, item, {CellPart::Button, button});
}

CRect CQvtReportCtrl::LocatePart(int row, int item, CellPart part)
{
    return Locate(View(), row, item, {part});
}
