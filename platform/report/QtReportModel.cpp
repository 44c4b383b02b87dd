/*
 * Holds the grid's columns and records and answers for its cells in two modes. In record mode
 * Populate builds the displayed rows from the owned records and the sort; in virtual mode one
 * record answers for every row number and the list of rows stays empty. Changes to the records or
 * the sort therefore show only after Populate. SetRows is the one place where the row count
 * changes and the views are told. The generation rises with new columns, a new sort or new rows,
 * so that a remembered row can be recognised as outdated.
 */
#include "platform/report/QtReportModel.h"

#include "platform/base/QtText.h"

int CReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return ToQt(MetricsAt(index.row(), index.column()).GetPlainText());
    if (role == Qt::ToolTipRole) {
        const CString tip = m_toolTips ? m_toolTips(index.row(), index.column()) : CString();
        return tip.empty() ? QVariant() : QVariant(ToQt(tip));
    }
    if (role == Qt::CheckStateRole) {
        if (const auto check = MetricsAt(index.row(), index.column()).check)
            return check->checked ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

QVariant CReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return ToQt(ColumnAt(section).GetCaption());
    // The item index identifies a column's content wherever the column stands.
    return role == Qt::UserRole ? QVariant(ColumnAt(section).GetItemIndex()) : QVariant();
}

void CReportModel::SetColumns(Columns columns)
{
    // Rows stay as they are, but a remembered column position may now mean another column.
    ++m_generation;
    beginResetModel();
    m_columns = std::move(columns);
    // The sort survives if some column still shows its item. It is settled inside the reset,
    // before views read the model again.
    if (ColumnOf(m_sort.item) < 0)
        m_sort = {};
    endResetModel();
}

int CReportModel::ColumnOf(int item) const
{
    // Where two columns show the same item, the first one wins.
    for (int column = 0; column < columnCount(); ++column) {
        if (m_columns[column]->GetItemIndex() == item)
            return column;
    }
    return -1;
}

// The vector holds pointers, so the returned reference stays good as more records arrive, until
// the record is taken out or Reset drops it.
CXTPReportRecord& CReportModel::AddRecord(std::unique_ptr<CXTPReportRecord> record)
{
    return *m_records.emplace_back(std::move(record));
}

CXTPReportRecord& CReportModel::InsertRecord(size_t index, std::unique_ptr<CXTPReportRecord> record)
{
    // With 3 records, an index of 10 inserts at the end.
    const auto place = m_records.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_records.size()));
    return **m_records.insert(place, std::move(record));
}

std::unique_ptr<CXTPReportRecord> CReportModel::TakeRecord(const CXTPReportRecord& record)
{
    const auto found =
        std::find_if(m_records.begin(), m_records.end(), [&record](const auto& held) { return held.get() == &record; });
    if (found == m_records.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the record along with its place.
    std::unique_ptr<CXTPReportRecord> taken = std::move(*found);
    m_records.erase(found);
    return taken;
}

void CReportModel::Reset(std::unique_ptr<CXTPReportRecord> virtualRecord, int rowCount)
{
    // The old records outlive the rows that point at them.
    const CXTPReportRecord::Records oldRecords = std::exchange(m_records, {});
    // The swap leaves the former virtual record in the parameter, so it too lives until the rows
    // have been replaced.
    m_virtualRecord.swap(virtualRecord);
    // A negative count becomes 0, and without a virtual record the count is ignored.
    SetRows({}, IsVirtual() ? std::max(rowCount, 0) : 0);
}

void CReportModel::Populate()
{
    if (IsVirtual())
        return;
    // Screens populate for every quote; that must not cancel a click on rows that have not moved.
    std::vector<DisplayRow> rows = MakeDisplayRows(m_records, m_sort);
    const int rowCount = static_cast<int>(rows.size());
    // Equal rows leave the generation alone, and CReportPointer compares it between press and
    // release.
    if (rows != m_rows)
        SetRows(std::move(rows), rowCount);
}

void CReportModel::SetSort(SortState sort)
{
    // Raised at once, though the rows keep their order until Populate, so a press that is under
    // way no longer counts.
    ++m_generation;
    m_sort = sort;
}

// Rows come and go at the end only, which unlike a reset leaves the view's scroll position alone.
void CReportModel::SetRows(std::vector<DisplayRow> rows, int rowCount)
{
    // Going from 5 rows to 8 announces 5 to 7 as inserted, and back again as removed. The count
    // changes between the begin and end calls, as Qt requires. When the count stays the same
    // nothing is signalled, so repainting the new contents is up to the caller.
    ++m_generation;
    m_rows = std::move(rows);
    m_hasChildren = std::any_of(m_rows.begin(), m_rows.end(), [](const DisplayRow& row) { return row.hasChildren; });
    if (rowCount > m_rowCount) {
        beginInsertRows({}, m_rowCount, rowCount - 1);
        m_rowCount = rowCount;
        endInsertRows();
    } else if (rowCount < m_rowCount) {
        beginRemoveRows({}, rowCount, m_rowCount - 1);
        m_rowCount = rowCount;
        endRemoveRows();
    }
}

DisplayRow CReportModel::RowAt(int row) const
{
    return row >= 0 && row < std::ssize(m_rows) ? m_rows[row] : DisplayRow{};
}

int CReportModel::RowOf(const CXTPReportRecord* record) const
{
    if (!record)
        return -1;
    const auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [record](const DisplayRow& row) { return row.record == record; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

CellMetrics CReportModel::GetItemMetrics(int row, int item) const
{
    // The virtual record is the same for all rows and tells them apart by the row number passed to
    // it.
    const CXTPReportRecord* record = IsVirtual() ? m_virtualRecord.get() : RowAt(row).record;
    // The row is checked against the count because in virtual mode no list of rows would catch a
    // bad one. A negative item also gives empty metrics.
    return record && row >= 0 && row < m_rowCount && item >= 0 ? record->GetItemMetrics(row, item) : CellMetrics{};
}

CellMetrics CReportModel::MetricsAt(int row, int column) const
{
    // A column out of range throws here, while a row out of range gives empty metrics.
    const CQvtReportCol& source = ColumnAt(column);
    CellMetrics metrics = GetItemMetrics(row, source.GetItemIndex());
    // A picker only adds the drop-down to a cell that already has a field.
    if (metrics.field && source.GetPicker())
        metrics.field->dropDown = true;
    return metrics;
}

bool CReportModel::IsTreeColumn(int column) const
{
    // With column 0 hidden and column 1 shown, column 1 is the tree column and column 2 is not. In
    // virtual mode there are no listed rows, hence no children and no tree column.
    return m_hasChildren && std::none_of(m_columns.begin(), m_columns.begin() + column,
                                         [](const auto& before) { return before->IsVisible(); });
}
