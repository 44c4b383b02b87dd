// Works a report grid with real mouse and key events. A row is a position in display order; an item is an item index.
#pragma once

#include "platform/base/QtText.h"
#include "platform/report/ReportCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace GridInput {

// What a widget paints while this lives: the region of each paint, and how many paints.
struct PaintedRegions : QObject
{
    explicit PaintedRegions(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
    QRegion painted;
    int paints = 0;
};

inline QTableView& Table(const CQvtReportCtrl& grid)
{
    return dynamic_cast<QTableView&>(*grid.GetWidget());
}

inline QPoint Centre(const CRect& rect)
{
    EXPECT_GT(rect.right, rect.left) << "the grid does not show that cell or part";
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

inline void ClickAt(const CQvtReportCtrl& grid, const CRect& rect)
{
    QTest::mouseClick(Table(grid).viewport(), Qt::LeftButton, {}, Centre(rect));
}

// Flips a check box or follows a link.
inline void Click(CQvtReportCtrl& grid, int row, int item)
{
    ClickAt(grid, grid.LocateCell(row, item));
}

inline void ClickButton(CQvtReportCtrl& grid, int row, int item, int button = 0)
{
    ClickAt(grid, grid.LocateButton(row, item, button));
}

inline void ClickPart(CQvtReportCtrl& grid, int row, int item, CellPart part)
{
    ClickAt(grid, grid.LocatePart(row, item, part));
}

// All four events, as a mouse gives them.
inline void DoubleClickAt(const CQvtReportCtrl& grid, const CRect& rect)
{
    ClickAt(grid, rect);
    QTest::mouseDClick(Table(grid).viewport(), Qt::LeftButton, {}, Centre(rect));
    QTest::mouseRelease(Table(grid).viewport(), Qt::LeftButton, {}, Centre(rect));
}

inline void DoubleClick(CQvtReportCtrl& grid, int row, int item)
{
    DoubleClickAt(grid, grid.LocateCell(row, item));
}

inline void ClickHeader(const CQvtReportCtrl& grid, int item)
{
    constexpr int kAboveBottom = 5;
    const QHeaderView& header = *Table(grid).horizontalHeader();
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        if (grid.GetColumnAt(column).GetItemIndex() == item && !header.isSectionHidden(column)) {
            const int middle = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
            QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, {middle, header.height() - kAboveBottom});
            return;
        }
    }
    ADD_FAILURE() << "no column shows item " << item;
}

// Null while no cell is being typed into.
inline QLineEdit* Editor(const CQvtReportCtrl& grid)
{
    auto* line = grid.GetWidget()->findChild<QLineEdit*>();
    return line->isHidden() ? nullptr : line;
}

// Replaces the cell's text with an ASCII one and leaves the editor open.
inline void StartTyping(CQvtReportCtrl& grid, int row, int item, const CString& text)
{
    constexpr int kInsideField = 8; // clear of the arrows at the right
    CRect start = grid.LocateCell(row, item);
    start.right = std::min(start.right, start.left + 2 * kInsideField);
    ClickAt(grid, start);
    QLineEdit* line = Editor(grid);
    ASSERT_NE(line, nullptr) << "row " << row << ", item " << item << " takes no typing";
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, ToQt(text));
}

// As StartTyping, then Enter.
inline void Type(CQvtReportCtrl& grid, int row, int item, const CString& text)
{
    StartTyping(grid, row, item, text);
    if (QLineEdit* line = Editor(grid))
        QTest::keyClick(line, Qt::Key_Return);
}

inline QMenu& OpenList(CQvtReportCtrl& grid, int row, int item)
{
    ClickPart(grid, row, item, CellPart::DropDown);
    QMenu& list = *grid.GetWidget()->findChild<QMenu*>();
    EXPECT_TRUE(list.isVisible()) << "row " << row << ", item " << item << " has no list";
    return list;
}

// The text of a line of the list, without its note.
inline CString ChoiceText(const QAction& action)
{
    return FromQt(action.text().section('\t', 0, 0));
}

inline void Pick(QMenu& list, const CString& text)
{
    for (QAction* action : list.actions()) {
        if (list.isVisible() && ChoiceText(*action) == text) {
            list.setActiveAction(action);
            QTest::keyClick(&list, Qt::Key_Return);
            return;
        }
    }
    list.hide();
    ADD_FAILURE() << "the list does not offer " << text;
}

inline void Pick(CQvtReportCtrl& grid, int row, int item, const CString& text)
{
    Pick(OpenList(grid, row, item), text);
}

// What the cell's list offers.
inline std::vector<CString> Choices(CQvtReportCtrl& grid, int row, int item)
{
    QMenu& list = OpenList(grid, row, item);
    std::vector<CString> texts;
    for (const QAction* action : list.actions()) {
        if (list.isVisible() && action->isEnabled() && !action->isSeparator())
            texts.push_back(ChoiceText(*action));
    }
    list.hide();
    return texts;
}

} // namespace GridInput
