// CViewTitleReport: the grid as a CSV file.
#include "framework/export/CsvFile.h"
#include "framework/report/ViewTitleReport.h"
#include "resources/common/Strings.h"

void CViewTitleReport::OnExport()
{
    ExportCsvRows(GetColumnItems());
}

std::vector<int> CViewTitleReport::GetColumnItems() const
{
    std::vector<int> items;
    for (int index = 0; index < m_report.GetColumnCount(); ++index)
        items.push_back(m_report.GetColumnAt(index).GetItemIndex());
    return items;
}

// Both exporters count the rows after the file dialog, under which a reply may replace them.

void CViewTitleReport::ExportCsvRows(std::span<const int> columns, int extraAfter)
{
    const CString path = ShowCsvSaveDialog(this);
    WriteCsv(path, columns, extraAfter, m_report.GetRowCount(), [this](int row, int item) {
        if (item == kSymbolCodeItem)
            return GetRowOrder(row).value_or(COrder{}).symbol;
        return m_report.GetCellMetrics(row, item).GetPlainText();
    });
}

void CViewTitleReport::ExportCsvRecords(std::span<const int> columns, int extraAfter)
{
    const CString path = ShowCsvSaveDialog(this);
    WriteCsv(path, columns, extraAfter, GetRecordCount(), [this](int row, int item) { return GetCellText(row, item); });
}

void CViewTitleReport::WriteCsv(const CString& path, std::span<const int> columns, int extraAfter, int rowCount,
                                const CellText& cellText)
{
    if (path.empty())
        return;

    CString text;
    std::vector<int> written;
    for (const int item : columns) {
        const CQvtReportCol* column = m_report.FindColumn(item);
        if (!column || !column->IsVisible())
            continue;
        written.push_back(item);
        AppendCsvField(text, column->GetCaption(), true);
        if (item == extraAfter) {
            written.push_back(kSymbolCodeItem);
            AppendCsvField(text, LoadStringById(IDS_COL_EXPORT_SYMBOL_CODE), true);
        }
    }
    text += '\n';

    for (int row = 0; row < rowCount; ++row) {
        for (const int item : written)
            AppendCsvField(text, cellText(row, item), item == kSymbolCodeItem || IsTextColumn(item));
        text += '\n';
    }
    WriteCsvFile(this, path, text);
}
