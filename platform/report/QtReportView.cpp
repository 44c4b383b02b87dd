#include "platform/report/QtReportView.h"

#include "platform/report/QtColumnFitter.h"
#include "platform/report/QtReportDelegate.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace {

constexpr int kRowPadding = 7;

} // namespace

CReportView::CReportView() : m_header(new CReportHeader(m_model, this))
{
    setProperty("qvGrid", true);
    setHorizontalHeader(m_header);
    setModel(&m_model);
    setItemDelegate(new CReportDelegate(*this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setFrameShape(NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    SetLinesPerRow(1);

    // The owner writes the tips of a virtual grid's cells.
    m_model.SetToolTipSource([this](int row, int column) {
        CString given;
        if (m_model.IsVirtual())
            Send(WM_REPORT_TOOLTIP, Describe(row, column), &given);
        return given;
    });
    m_header->onClick = [this](int column) { OnHeaderClick(column); };
    m_header->onSizedByUser = [this](int column) { CColumnFitter::KeepUserWidth(m_model.ColumnAt(column)); };
    connect(m_header, &QHeaderView::sectionResized, &m_editor, &CCellEditor::FollowCell);
}

// The table outlives these members by a moment, and may still lay itself out.
CReportView::~CReportView()
{
    m_owner = nullptr;
    m_editor.Discard();
    setHorizontalHeader(new QHeaderView(Qt::Horizontal, this));
    setModel(nullptr);
}

void CReportView::SetColumns(std::span<const ColumnLook> fields, std::span<const TreeReportHeaderField> groups,
                             std::span<const CString> captions)
{
    CReportModel::Columns columns;
    for (const ColumnLook& field : fields) {
        if (field.item == 0 && field.caption == 0 && field.width == 0)
            continue;
        const auto position = static_cast<int>(columns.size());
        if (static_cast<std::size_t>(position) < captions.size())
            columns.push_back(std::make_unique<CQvtReportCol>(*this, position, field, captions[position]));
        else
            columns.push_back(std::make_unique<CQvtReportCol>(*this, position, field));
    }
    m_editor.Discard();
    m_header->SetGroups({});
    m_model.SetColumns(std::move(columns));
    m_header->SetGroups(groups);
    for (int column = 0; column < m_model.columnCount(); ++column)
        setColumnHidden(column, !m_model.ColumnAt(column).IsVisible());
    Refit([](const CColumnFitter& fitter) { fitter.FitNew(); });
}

void CReportView::UpdateColumn(int column)
{
    setColumnHidden(column, !m_model.ColumnAt(column).IsVisible());
    Refit([column](const CColumnFitter& fitter) {
        fitter.Fit(column);
        fitter.WidenForGroups();
    });
}

void CReportView::FitColumns()
{
    Refit([](const CColumnFitter& fitter) { fitter.FitAll(); });
}

// Each width given to the header reaches the table through a signal, and the table answers by laying itself out and
// drawing every cell in sight at a later turn of the event loop: after the paint that shows new rows, which were so
// drawn twice, the first time without their scroll bar. The widths reach the table in one step instead, and it lays
// itself out at once, before its next paint.
void CReportView::Refit(const std::function<void(const CColumnFitter&)>& fit)
{
    {
        const QSignalBlocker quiet(m_header);
        fit(CColumnFitter(*this));
    }
    executeDelayedItemsLayout();
    updateGeometries();
    m_header->viewport()->update();
    Redraw();
}

void CReportView::MakeRoomFor(int row, int column)
{
    const CellLayout layout = LayoutOf(m_model.index(row, column));
    if (layout.IsTextCut())
        setColumnWidth(column, columnWidth(column) + layout.GetNaturalWidth() - layout.cell.width());
}

int CReportView::sizeHintForColumn(int column) const
{
    return CColumnFitter(const_cast<CReportView&>(*this)).Measure(column);
}

void CReportView::SetLinesPerRow(int lines)
{
    verticalHeader()->setDefaultSectionSize(std::max(lines, 1) * fontMetrics().height() + kRowPadding);
    Redraw();
}

void CReportView::ResetRows(std::unique_ptr<CXTPReportRecord> virtualRecord, int rowCount)
{
    m_editor.Discard();
    // With as many rows as before, the selected one most likely still stands for the same thing.
    if (!virtualRecord || !m_model.IsVirtual() || rowCount != m_model.rowCount())
        Select(-1, -1);
    m_model.Reset(std::move(virtualRecord), rowCount);
    Redraw();
}

void CReportView::Populate()
{
    if (!m_model.IsVirtual()) {
        const QModelIndex current = currentIndex();
        // Taking the focus makes the first row current without selecting it.
        const CXTPReportRecord* selected =
            selectionModel()->hasSelection() ? m_model.RowAt(current.row()).record : nullptr;
        Select(-1, -1);
        m_model.Populate();
        Select(m_model.RowOf(selected), current.column());
    }
    Redraw();
}

void CReportView::SetSort(SortState sort)
{
    m_model.SetSort(sort);
    m_header->viewport()->update();
    if (m_model.IsVirtual())
        Select(-1, -1);
    Populate();
}

// A stream of quotes asks for many redraws before the next paint; one request covers them all.
void CReportView::Redraw()
{
    m_editor.FollowCell();
    if (std::exchange(m_redrawAsked, true))
        return;
    viewport()->update();
}

// A quote that moves a few cells of its rows asks for their columns alone, whichever row it moved: a stream of
// quotes on the rows in sight then draws those columns again, not every cell of the grid with its names, check boxes
// and lines. An item is looked at once until the next paint, whose cells are drawn then whatever is asked for them
// since; a column hidden or out of sight asks for nothing, and scrolling or showing it draws it anew.
void CReportView::RedrawItems(std::span<const int> items)
{
    m_editor.FollowCell();
    if (m_redrawAsked)
        return;
    for (const int item : items) {
        if (!m_itemsAsked.Add(item))
            continue;
        const int column = m_model.ColumnOf(item);
        if (column < 0 || isColumnHidden(column))
            continue;
        const QRect strip(columnViewportPosition(column), 0, columnWidth(column), viewport()->height());
        if (strip.intersects(viewport()->rect()))
            viewport()->update(strip);
    }
}

bool CReportView::ItemSet::AddOther(int item)
{
    if (std::ranges::find(m_others, item) != m_others.end())
        return false;
    m_others.push_back(item);
    return true;
}

void CReportView::ItemSet::Clear()
{
    m_flags = 0;
    m_others.clear();
}

void CReportView::paintEvent(QPaintEvent* event)
{
    m_redrawAsked = false;
    m_itemsAsked.Clear();
    QTableView::paintEvent(event);
}

void CReportView::RemoveRecord(const CXTPReportRecord& record)
{
    // The record outlives the rows that point at it.
    if (const std::unique_ptr<CXTPReportRecord> removed = m_model.TakeRecord(record))
        Populate();
}

// Only the rows in sight are looked at, so that one row's change costs the same in a grid of any length.
void CReportView::RedrawRecord(const CXTPReportRecord& record)
{
    m_editor.FollowCell();
    if (m_model.IsVirtual()) {
        viewport()->update();
        return;
    }
    const int first = rowAt(0);
    if (first < 0)
        return;
    const int below = rowAt(viewport()->height() - 1);
    const int last = below < 0 ? m_model.rowCount() - 1 : below;
    for (int row = first; row <= last; ++row) {
        if (m_model.RowAt(row).record == &record)
            viewport()->update(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
    }
}

void CReportView::Select(int row, int column)
{
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(m_model.index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(true);
}

void CReportView::ToggleCheck(int row, int column)
{
    const ReportNotify notify = Describe(row, column);
    if (m_model.IsVirtual()) {
        Notify(NM_REPORT_ROW_BUTTON, notify);
    } else if (auto* check = notify.record->GetItem<CQvtRecItemCheck>(notify.item)) {
        check->SetChecked(!check->IsChecked());
        Notify(NM_REPORT_VALUE_CHANGED, notify);
    }
}

CellLayout CReportView::LayoutOf(int row, int column, const QRect& rect) const
{
    return CellLayout(m_model.MetricsAt(row, column), rect, font(), m_model.ColumnAt(column).GetAlignment(),
                      m_model.IsTreeColumn(column), m_model.RowAt(row).hasChildren);
}

CellLayout CReportView::LayoutOf(const QModelIndex& index) const
{
    return LayoutOf(index.row(), index.column(), visualRect(index));
}

bool CReportView::IsStriped(int row) const
{
    if (!m_model.IsVirtual())
        return m_model.RowAt(row).striped;
    // A parent that does not answer gives 0 for every row, the last one too.
    const LRESULT entry = Send(WM_REPORT_MAP_ROW, row);
    const bool mapped = entry > 0 || (entry == 0 && Send(WM_REPORT_MAP_ROW, m_model.rowCount() - 1) > 0);
    return (mapped ? entry : row) % 2 != 0;
}

ReportNotify CReportView::Describe(int row, int column) const
{
    return {m_owner, row, m_model.ColumnAt(column).GetItemIndex(), m_model.RowAt(row).record};
}

void CReportView::Notify(Message<ReportNotify> message, const ReportNotify& notify)
{
    viewport()->update();
    Send(message, notify);
    viewport()->update();
}

void CReportView::OnHeaderClick(int column)
{
    const ReportNotify notify = Describe(-1, column);
    const bool sortable = m_model.ColumnAt(column).IsSortable();
    m_editor.Finish();
    Notify(NM_REPORT_HEADER_CLICK, notify);
    if (!sortable || m_model.ColumnOf(notify.item) < 0)
        return;
    SetSort(m_model.GetSort().Next(notify.item));
    Notify(WM_REPORT_SORT_COLUMN, notify);
    Notify(NM_REPORT_SORT_CHANGED, notify);
}

// No key presses a row button: an order should not be one stray Enter away.
void CReportView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->key() == Qt::Key_F2) {
        m_editor.Open(current.row(), current.column());
    } else if (current.isValid() && event->key() == Qt::Key_Space) {
        const std::optional<CellCheck> check = m_model.MetricsAt(current.row(), current.column()).check;
        if (check && check->enabled)
            ToggleCheck(current.row(), current.column());
    } else if (!event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore(); // the table would format every row in search of that letter
    } else {
        QTableView::keyPressEvent(event);
    }
}
