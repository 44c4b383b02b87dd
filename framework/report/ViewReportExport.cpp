// CViewTitleReport: the grid as a CSV file.
#include "framework/export/CsvFile.h"
#include "framework/report/ViewTitleReport.h"

void CViewTitleReport::OnExport()
{
    ExportCsvRows(GetColumnItems());
}

std::vector<int> CViewTitleReport::GetColumnItems() const
{
    std::vector<int> items;
    // Hidden columns are listed as well: WriteCsv drops them, and it judges an export-only column
    // by the entry listed before it.
    for (int index = 0; index < m_report.GetColumnCount(); ++index)
        items.push_back(m_report.GetColumnAt(index).GetItemIndex());
    return items;
}

// Both exporters count the rows after the file dialog, under which a reply may replace them.

void CViewTitleReport::ExportCsvRows(std::span<const int> columns)
{
    const CString path = ShowCsvSaveDialog(this);
    WriteCsv(path, columns, m_report.GetRowCount(),
             [this](int row, int item) { return m_report.GetCellMetrics(row, item).GetPlainText(); });
}

void CViewTitleReport::ExportCsvRecords(std::span<const int> columns)
{
    const CString path = ShowCsvSaveDialog(this);
    // Here the index counts records, not displayed rows, so a view's GetCellText must take it as a
    // record number.
    WriteCsv(path, columns, GetRecordCount(), [this](int row, int item) { return GetCellText(row, item); });
}

void CViewTitleReport::WriteCsv(const CString& path, std::span<const int> columns, int rowCount,
                                const CellText& cellText)
{
    if (path.empty())
        return;

    struct Written
    {
        int item;
        bool asText;
    };
    CString text;
    std::vector<Written> written;
    bool previousWritten = false;
    for (const int item : columns) {
        const CQvtReportCol* column = m_report.FindColumn(item);
        // An export-only column passes its own result on, so several in a row share the fate of
        // the column before them. With A visible, X export-only, B hidden and Y export-only, the
        // file gets A and X. An item that has no column counts as not written.
        const bool writes = column && (column->IsExportOnly() ? previousWritten : column->IsVisible());
        previousWritten = writes;
        if (!writes)
            continue;
        // The column's own flag is asked too, so an override of IsTextColumn can add text columns
        // but not take a declared one away.
        written.push_back({item, column->IsExportedAsText() || IsTextColumn(item)});
        AppendCsvField(text, column->GetCaption(), true);
    }
    text += '\n';

    for (int row = 0; row < rowCount; ++row) {
        for (const Written& column : written)
            AppendCsvField(text, cellText(row, column.item), column.asText);
        text += '\n';
    }
    WriteCsvFile(this, path, text);
}
