// Reads a grid and works it with real mouse and key events. Rows are counted in display order.
#pragma once

#include "host/core/LiveScreen.h"
#include "platform/report/ReportCtrl.h"

// A column, by its item index (a number or an enum) or by its caption.
struct ColumnRef
{
    template <class Item>
    requires std::is_integral_v<Item> || std::is_enum_v<Item> ColumnRef(Item index) : item(static_cast<int>(index)) {}
    ColumnRef(const char* text) : caption(text) {}
    ColumnRef(CString text) : caption(std::move(text)) {}

    std::optional<int> item;
    CString caption;
};

// A row or column that does not exist throws, which fails the test.
class CGridDriver
{
public:
    // `settle` runs after every action.
    CGridDriver(QTableView& table, std::function<void()> settle);

    CQvtReportCtrl& Control() const { return m_grid; }

    // These read the shown columns only.
    Texts Captions() const;
    TextRows Rows() const { return ReadRows(m_table, false); }
    Texts Row(int row) const { return Rows().at(row); }
    // Each row as one text: "台積電|1,000|585.00".
    Texts Lines() const;

    // These reach hidden columns too.
    int RowCount() const { return m_grid.GetRowCount(); }
    CString Cell(int row, const ColumnRef& column) const { return Metrics(row, column).GetPlainText(); }
    Texts Column(const ColumnRef& column) const;
    // The colours, check box and buttons of a cell.
    CellMetrics Metrics(int row, const ColumnRef& column) const;
    bool IsChecked(int row, const ColumnRef& column) const;
    bool IsColumnShown(const ColumnRef& column) const { return ColumnOf(column).IsVisible(); }
    // How far the shown columns reach beyond the grid's width, so that the user must scroll to see them; 0 if not.
    int WidthBeyondView() const;
    // The first row with that text in the column.
    int FindRow(const ColumnRef& column, const CString& text) const;

    // Also ticks a check box and follows a link.
    void ClickCell(int row, const ColumnRef& column, CellPart part = CellPart::Body) const;
    void DoubleClickCell(int row, const ColumnRef& column) const;
    // By its place within the cell,
    void ClickButton(int row, const ColumnRef& column, int button = 0) const;
    // or by its command, in whichever shown column it is.
    void ClickButton(int row, RowCommand command) const;
    void ClickHeader(const ColumnRef& column) const;
    // Clicks the cell and types over its text. Without Enter, or with an invalid text, the editor stays open.
    void EditCell(int row, const ColumnRef& column, const CString& text, bool enter = true) const;
    // In the cell's drop-down list.
    void PickInCell(int row, const ColumnRef& column, const CString& choice) const;
    Texts Choices(int row, const ColumnRef& column) const;
    // Empty when none appears.
    CString ToolTip(int row, const ColumnRef& column) const;

private:
    CQvtReportCol& ColumnOf(const ColumnRef& column) const;
    // The item index, once it is sure that the user can reach the cell.
    int ShownItem(int row, const ColumnRef& column) const;

    QTableView& m_table;
    CQvtReportCtrl& m_grid;
    std::function<void()> m_settle;
};
