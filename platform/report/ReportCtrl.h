// The report grid. In record mode it holds a record for each row and sorts them itself; in virtual mode one record
// answers for every row and the owner sorts.
#pragma once

#include "platform/report/ColumnTable.h"
#include "platform/report/Record.h"
#include "platform/ui/Control.h"

class CQvtReportCtrl;

// What a notification is about. The row is a position in display order.
struct ReportNotify
{
    CQvtReportCtrl* report = nullptr;
    int row = -1;
    int item = -1;
    CXTPReportRecord* record = nullptr;
    RowCommand command = RowCommand::None;
    int button = -1; // its index within the cell
};

// Sent to the grid's parent. A handler may clear or refill the grid, and close it or its view with CloseAndDelete.
// An enabled button was pressed; in virtual mode also an enabled check box, with RowCommand::None.
inline constexpr Message<ReportNotify> NM_REPORT_ROW_BUTTON{0x560};
inline constexpr Message<ReportNotify> NM_REPORT_HYPERLINK{static_cast<UINT>(-54)};
inline constexpr Message<ReportNotify> NM_REPORT_VALUE_CHANGED{static_cast<UINT>(-57)};
// A kind (CellChoice::kind) was picked in a cell, which holds it by now. In a price cell PriceKind::Limit asks the
// owner for the price now.
inline constexpr Message<ReportNotify> NM_REPORT_PRICE_KIND{0x561};
inline constexpr Message<ReportNotify> NM_REPORT_ROW_DOUBLE_CLICK{static_cast<UINT>(-3)};
// A left click on a row, before what the click does to its cell.
inline constexpr Message<ReportNotify> NM_REPORT_ROW_CLICK{static_cast<UINT>(-2000)};
// Any column's header was clicked. For a sortable one the sort state moves on (ascending, descending, none) and the
// two messages below follow.
inline constexpr Message<ReportNotify> NM_REPORT_HEADER_CLICK{static_cast<UINT>(-2)};
inline constexpr Message<ReportNotify> WM_REPORT_SORT_COLUMN{0x698};
inline constexpr Message<ReportNotify> NM_REPORT_SORT_CHANGED{static_cast<UINT>(-56)};
// Questions in virtual mode. Non-zero lets the link under the pointer act.
inline constexpr Message<ReportNotify> WM_REPORT_ACTION_ALLOWED{0x564};
// The handler writes the cell's tooltip.
inline constexpr Message<ReportNotify, CString*> WM_REPORT_TOOLTIP{0x565};
// The number of the entry that a row belongs to, or -1: the rows of one entry share a stripe.
inline constexpr Message<int> WM_REPORT_MAP_ROW{0x566};

// The widget is a QTableView with the dynamic property "qvGrid". Its model has the rows in display order and every
// column, hidden ones included; a column's header gives its item index for Qt::UserRole.
class CQvtReportCtrl : public CControl
{
public:
    CQvtReportCtrl(CFormWnd* parent, ControlId id);
    ~CQvtReportCtrl() override;

    // Replaces the columns. Groups may nest once, for a header of up to three levels.
    void InitHeader(std::span<const ColumnLook> columns, std::span<const TreeReportHeaderField> groups = {});
    // The same with a caption of its own for each column, for a header of as many columns as a reply has rows:
    // captions set one by one would fit the header again each time.
    void InitHeader(std::span<const ColumnLook> columns, std::span<const CString> captions);
    int GetColumnCount() const;
    CQvtReportCol& GetColumnAt(int index) const;
    CQvtReportCol* FindColumn(int item) const;
    // Fits the columns to their captions and to a bounded sample of the rows. A column is never narrower than
    // it was declared, and one that the user has sized is left alone.
    void AdjustColWidth();

    // An added record shows at the next Populate. Removing takes effect at once, and also ends virtual mode.
    CXTPReportRecord& AddRecord(std::unique_ptr<CXTPReportRecord> record);
    // Shows at the next Populate, at that place among the records; last for a place past them.
    CXTPReportRecord& InsertRecord(size_t index, std::unique_ptr<CXTPReportRecord> record);
    // Takes effect at once, as if populated; nothing for a record that the grid does not hold.
    void RemoveRecord(const CXTPReportRecord& record);
    const CXTPReportRecord::Records& GetRecords() const;
    void RemoveAllRecords();

    // Takes effect at once. A null record empties the grid. Call it whenever a row comes to stand for something else:
    // that is what cancels a click which has begun on the old row.
    void SetVirtualMode(std::unique_ptr<CXTPReportRecord> record, int rowCount);
    bool IsVirtualMode() const;

    // Rebuilds the displayed rows: visible records in sort order, each followed by its children when expanded.
    // The scroll position is kept.
    void Populate();
    void ExpandAll();
    int GetRowCount() const;
    // Null in virtual mode, as is the record of a notification.
    CXTPReportRecord* GetRowRecord(int row) const;
    // Empty for a cell that does not exist.
    CellMetrics GetCellMetrics(int row, int item) const;
    // Repaints the visible cells with the next frame.
    void RedrawControl();
    // Repaints the record's row with the next frame, where it is in sight.
    void RedrawRecord(const CXTPReportRecord& record);
    // Repaints the cells of these items in every row in sight with the next frame: for a change of those cells
    // alone, in any row.
    void RedrawItems(std::span<const int> items);
    void SetTopRow(int row);
    int GetTopRow() const;
    // Selects the record's row and scrolls to it; nothing for a record that is not displayed.
    void HandleFocusRow(const CXTPReportRecord* record);
    // Makes room for cells of that many lines.
    void SetLinesPerRow(int lines);

    // These set the check box in that column, where a row has one, and raise no notification.
    void CheckItem(const CXTPReportRecord& record, int item, bool checked);
    // Leaves hidden records and the children of collapsed ones alone, even before the Populate that takes them away.
    void CheckAllItems(bool checked, int item);

    // Takes over what is being typed into a cell, as Enter does. False when that is no valid value: the editor then
    // stays open and comes into view, and whatever was to be done with the rows must not go ahead.
    bool CommitEdit();
    // After a CommitEdit that failed: the record and the cell whose text the editor holds; nothing otherwise.
    struct MarkedEdit
    {
        CXTPReportRecord* record;
        const CXTPReportRecordItem* cell;
    };
    std::optional<MarkedEdit> GetMarkedEdit() const;

    // The item index of the sort column, -1 while unsorted.
    int GetSortItem() const;
    SortDirection GetSortStatus() const;
    void DoSortReset();
    // Sorts as header clicks would, but raises no notification.
    void SetSort(int item, SortDirection direction);

    // Where a cell, its check box or one of its buttons lies in the widget's viewport, after scrolling it into view.
    CRect LocateCell(int row, int item);
    CRect LocateButton(int row, int item, int button);
    CRect LocatePart(int row, int item, CellPart part);

private:
    CReportView& View() const;
};
