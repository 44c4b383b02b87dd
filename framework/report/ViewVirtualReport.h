// The base of the screens whose grid is in virtual mode: they keep a list of entries, and only the cells that are seen
// are ever made.
//
// An entry takes one row, or two when it has a second leg. The rows refer to the entries by index, so a view leaves the
// list's length and order alone between one ShowEntries and the next: a row then always stands for what it shows.
#pragma once

#include "framework/report/ViewTitleReport.h"
#include "platform/report/ColumnTable.h"

// Entries that are equal in the first key are ordered by the second, and then stay as they are listed.
using EntrySortKey = std::pair<SortKey, SortKey>;

struct SortOrder
{
    int item = -1;
    SortDirection direction = SortDirection::None;
};

class CViewVirtualReport : public CViewTitleReport
{
public:
    CViewVirtualReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                       std::span<const TreeReportHeaderField> groups = {});

    RecordVariant GetRecordData(int row) override;

protected:
    struct Line
    {
        int entry = 0;
        RowKind kind = RowKind::Order;
        int stripe = 0; // the entry's place in display order
    };

    virtual CellMetrics GetCellValue(int entry, RowKind kind, int item) const = 0;
    virtual EntrySortKey BuildSortKey(int entry, int item) const = 0;
    virtual COrder GetEntryOrder(int entry) const = 0;
    virtual bool HasSecondLeg(int /*entry*/) const { return false; }
    // Whether the link in that cell may be followed.
    virtual bool IsRowActionAllowed(const Line& /*line*/, int /*item*/) const { return true; }
    // While the user has not sorted by a column; by default the entries stay as they are listed.
    virtual SortOrder GetDefaultSort() const { return {}; }
    // How many of the last entries stay last, in their order, however the rows are sorted: a totals row.
    virtual int GetTrailingEntries() const { return 0; }
    // GetCellValue of the row's entry. For a view with a cell that depends on the row's place, such as its number.
    virtual CellMetrics GetRowCell(int row, int item) const;

    // Shows that many entries, in the sort order that the header has.
    void ShowEntries(size_t count);
    // Null for a row that is not displayed.
    const Line* GetLine(int row) const;

    void ClearRecords() override;
    void OnExport() override { ExportCsvRecords(GetColumnItems()); }
    CString GetCellText(int row, int item) override;

private:
    class CTemplateRecord;

    std::vector<int> SortEntries() const;
    void ArrangeLines();

    int m_entryCount = 0;
    std::vector<Line> m_lines;
};
