/*
 * Turns a grid into comma-separated text: a line of captions, then the records depth first. The
 * columns are walked once to collect their item indexes, and that list picks the cells of every
 * record, children included.
 */
#include "framework/export/GridCsv.h"

#include "framework/export/CsvFile.h"

namespace {

void AppendRecordCsv(CString& text, const CXTPReportRecord& record, const std::vector<int>& items)
{
    for (const int item : items) {
        const CXTPReportRecordItem* cell = record.GetItem(item);
        // Stops instead of skipping, because a skipped cell would move later ones under the wrong
        // caption. With items 0, 2, 1 and no cell 2, cell 1 is left out too.
        if (!cell)
            break;
        AppendCsvField(text, cell->GetCaption(), false);
    }
    text += '\n';
    for (const auto& child : record.GetChilds())
        AppendRecordCsv(text, *child, items);
}

} // namespace

CString BuildGridCsv(const CQvtReportCtrl& grid)
{
    CString text;
    std::vector<int> items;
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const CQvtReportCol& column = grid.GetColumnAt(index);
        // A column's position may differ from its item index, and records are read by the latter.
        items.push_back(column.GetItemIndex());
        AppendCsvField(text, column.GetCaption(), false);
    }
    text += '\n';
    for (const auto& record : grid.GetRecords())
        AppendRecordCsv(text, *record, items);
    return text;
}
