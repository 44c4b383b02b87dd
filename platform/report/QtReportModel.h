// The grid's columns and rows, for painting, sorting and export alike.
#pragma once

#include "platform/report/Column.h"
#include "platform/report/DisplayRows.h"

#include <QAbstractTableModel>

#include <functional>

// "Column" is a position among all columns here, hidden ones included, and not an item index.
class CReportModel : public QAbstractTableModel
{
public:
    using Columns = std::vector<std::unique_ptr<CQvtReportCol>>;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rowCount; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What Qt::ToolTipRole answers: a tip that the grid's owner writes, or nothing.
    using ToolTipSource = std::function<CString(int row, int column)>;
    void SetToolTipSource(ToolTipSource source) { m_toolTips = std::move(source); }

    void SetColumns(Columns columns);
    CQvtReportCol& ColumnAt(int column) const { return *m_columns.at(column); }
    // -1 when no column shows that item.
    int ColumnOf(int item) const;

    CXTPReportRecord& AddRecord(std::unique_ptr<CXTPReportRecord> record);
    // At that place among the records, or last for a place past them.
    CXTPReportRecord& InsertRecord(size_t index, std::unique_ptr<CXTPReportRecord> record);
    // Null for a record that the grid does not hold. The rows may still point at it until the next Populate.
    std::unique_ptr<CXTPReportRecord> TakeRecord(const CXTPReportRecord& record);
    const CXTPReportRecord::Records& GetRecords() const { return m_records; }
    // Drops all records. Without a virtual record the grid is then empty and in record mode.
    void Reset(std::unique_ptr<CXTPReportRecord> virtualRecord, int rowCount);
    bool IsVirtual() const { return m_virtualRecord != nullptr; }
    void Populate();

    SortState GetSort() const { return m_sort; }
    void SetSort(SortState sort);

    // Changes whenever a row may have come to stand for something else.
    std::uint64_t GetGeneration() const { return m_generation; }

    // An empty row in virtual mode and outside the rows.
    DisplayRow RowAt(int row) const;
    // -1 for a record that is not displayed.
    int RowOf(const CXTPReportRecord* record) const;
    CellMetrics GetItemMetrics(int row, int item) const;
    CellMetrics MetricsAt(int row, int column) const;
    // Whether this column has room for the expand marks: the first one shown, when any row has children.
    bool IsTreeColumn(int column) const;

private:
    void SetRows(std::vector<DisplayRow> rows, int rowCount);

    ToolTipSource m_toolTips;
    Columns m_columns;
    CXTPReportRecord::Records m_records;
    std::unique_ptr<CXTPReportRecord> m_virtualRecord;
    std::vector<DisplayRow> m_rows;
    int m_rowCount = 0;
    bool m_hasChildren = false;
    SortState m_sort;
    std::uint64_t m_generation = 0;
};
