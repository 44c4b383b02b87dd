/*
 * Lets a test work a grid as a user does: it finds columns by item or caption, reads cells, and
 * sends clicks and typing through GridInput. Input to a cell first passes ShownItem, which throws
 * for a missing row or a hidden column, so a test cannot act on what a user could not see. After
 * each action the caller's settle function runs, so that the next reading sees the result; methods
 * that only read do not call it. The table is held by reference and must outlive the driver.
 */
#include "tests/support/GridDriver.h"

#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "tests/support/GridInput.h"

#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <stdexcept>

// The cast to a reference throws std::bad_cast when the table's window is not a report grid, so a
// wrong table fails at once.
CGridDriver::CGridDriver(QTableView& table, std::function<void()> settle)
    : m_table(table), m_grid(dynamic_cast<CQvtReportCtrl&>(*WindowOf(table))), m_settle(std::move(settle))
{}

// An item, when given, decides alone. Otherwise the first column with the caption is taken, and a
// hidden one gives way to the first visible one after it: of a hidden column 1 and visible columns
// 3 and 5 with the same caption, column 3 is found.
CQvtReportCol& CGridDriver::ColumnOf(const ColumnRef& column) const
{
    CQvtReportCol* found = column.item ? m_grid.FindColumn(*column.item) : nullptr;
    for (int index = 0; !column.item && index < m_grid.GetColumnCount(); ++index) {
        CQvtReportCol& candidate = m_grid.GetColumnAt(index);
        if (candidate.GetCaption() == column.caption && (!found || (!found->IsVisible() && candidate.IsVisible())))
            found = &candidate;
    }
    if (!found) {
        // The message lists the visible captions only, so a hidden column is not among them.
        throw std::out_of_range(Format("no column %s among %s",
                                       column.item ? std::to_string(*column.item) : column.caption,
                                       Join(Captions(), "|")));
    }
    return *found;
}

// How far the visible columns overrun the view: 900 pixels of columns in a view of 700 give 200,
// and columns that fit give 0.
int CGridDriver::WidthBeyondView() const
{
    int width = 0;
    for (int column = 0; column < m_table.model()->columnCount(); ++column) {
        if (!m_table.isColumnHidden(column))
            width += m_table.columnWidth(column);
    }
    return std::max(width - m_table.viewport()->width(), 0);
}

Texts CGridDriver::Captions() const
{
    Texts captions;
    for (int index = 0; index < m_grid.GetColumnCount(); ++index) {
        if (const CQvtReportCol& column = m_grid.GetColumnAt(index); column.IsVisible())
            captions.push_back(column.GetCaption());
    }
    return captions;
}

Texts CGridDriver::Lines() const
{
    Texts lines;
    for (const Texts& row : Rows())
        lines.push_back(Join(row, "|"));
    return lines;
}

Texts CGridDriver::Column(const ColumnRef& column) const
{
    // Resolved once, before the loop, so an unknown column throws even when the grid has no rows.
    const int item = ColumnOf(column).GetItemIndex();
    Texts cells;
    for (int row = 0; row < RowCount(); ++row)
        cells.push_back(Cell(row, item));
    return cells;
}

CellMetrics CGridDriver::Metrics(int row, const ColumnRef& column) const
{
    if (row < 0 || row >= RowCount())
        throw std::out_of_range(Format("no row %d in a grid of %d rows", row, RowCount()));
    return m_grid.GetCellMetrics(row, ColumnOf(column).GetItemIndex());
}

// A cell without a check box counts as not checked; it is no error.
bool CGridDriver::IsChecked(int row, const ColumnRef& column) const
{
    const std::optional<CellCheck> check = Metrics(row, column).check;
    return check && check->checked;
}

// The first row whose text matches exactly. A missing text throws and shows what the column holds,
// so callers need not test for -1.
int CGridDriver::FindRow(const ColumnRef& column, const CString& text) const
{
    const Texts cells = Column(column);
    const auto found = std::ranges::find(cells, text);
    if (found == cells.end())
        throw std::out_of_range(Format("no row with %s among %s", text, Join(cells, "|")));
    return static_cast<int>(found - cells.begin());
}

int CGridDriver::ShownItem(int row, const ColumnRef& column) const
{
    // Called only for its check of the row; the result is dropped.
    Metrics(row, column);
    if (!IsColumnShown(column))
        throw std::logic_error("the column " + ColumnOf(column).GetCaption() + " is hidden");
    return ColumnOf(column).GetItemIndex();
}

void CGridDriver::ClickCell(int row, const ColumnRef& column, CellPart part) const
{
    GridInput::ClickPart(m_grid, row, ShownItem(row, column), part);
    m_settle();
}

void CGridDriver::DoubleClickCell(int row, const ColumnRef& column) const
{
    GridInput::DoubleClick(m_grid, row, ShownItem(row, column));
    m_settle();
}

void CGridDriver::ClickButton(int row, const ColumnRef& column, int button) const
{
    GridInput::ClickButton(m_grid, row, ShownItem(row, column), button);
    m_settle();
}

// Finds the button by its command, whichever column it is in, and leaves the click and the
// settling to the overload above.
void CGridDriver::ClickButton(int row, RowCommand command) const
{
    for (int index = 0; index < m_grid.GetColumnCount(); ++index) {
        const int item = m_grid.GetColumnAt(index).GetItemIndex();
        const std::vector<CellButton> buttons = Metrics(row, item).buttons;
        const auto found = std::ranges::find(buttons, command, &CellButton::command);
        // A match in a hidden column is passed over and the search goes on. The button's place in
        // the cell's list is the index that the other overload expects.
        if (found != buttons.end() && IsColumnShown(item))
            return ClickButton(row, item, static_cast<int>(found - buttons.begin()));
    }
    throw std::logic_error(Format("row %d shows no button with the command %d", row, command));
}

void CGridDriver::ClickHeader(const ColumnRef& column) const
{
    GridInput::ClickHeader(m_grid, ColumnOf(column).GetItemIndex());
    m_settle();
}

void CGridDriver::EditCell(int row, const ColumnRef& column, const CString& text, bool enter) const
{
    (enter ? GridInput::Type : GridInput::StartTyping)(m_grid, row, ShownItem(row, column), text);
    m_settle();
}

void CGridDriver::PickInCell(int row, const ColumnRef& column, const CString& choice) const
{
    GridInput::Pick(m_grid, row, ShownItem(row, column), choice);
    m_settle();
}

Texts CGridDriver::Choices(int row, const ColumnRef& column) const
{
    return GridInput::Choices(m_grid, row, ShownItem(row, column));
}

CString CGridDriver::ToolTip(int row, const ColumnRef& column) const
{
    const QPoint point = GridInput::Centre(m_grid.LocateCell(row, ShownItem(row, column)));
    // Sent straight to the viewport, so there is no hovering to wait for. The event needs the
    // point both in the viewport and on the screen.
    QHelpEvent event(QEvent::ToolTip, point, m_table.viewport()->mapToGlobal(point));
    QApplication::sendEvent(m_table.viewport(), &event);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    // Left to itself a tip fades out, and would still be there for the next question.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip)
            window->hide();
    }
    // A rich tip is reduced to its plain text, so tests compare words and not markup.
    const QString text = Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    return FromQt(text);
}
