/*
 * Exercises the grid apart from editing: sorting, checking, clicks, painting, selection, virtual
 * rows, tool tips, column widths and group headers. Rows come either from records added one by one
 * or, in virtual mode, from a single record that answers for every row and notes which rows it was
 * asked about. Input goes in as mouse, key and help events, and the results are read from the
 * texts shown, the notifications heard and the regions painted. Several tests change the grid
 * between two halves of one action, where row numbers and records may no longer match.
 */
#include "platform/base/StringTable.h"
#include "tests/platform/report/GridFixture.h"

#include <QPointer>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <set>

using namespace GridInput;

namespace {

// Fill adds the cells in this order, so that these values are their indexes. It adds none for
// NoteItem, whose column starts hidden.
enum Item
{
    NameItem,
    AmountItem,
    CheckItem,
    ButtonItem,
    NoteItem
};

// Not in the order of the items, so that a position taken for an item index shows.
const ColumnLook kColumns[] = {
    {.item = NoteItem, .visible = false},
    {.item = CheckItem, .sortable = false},
    {.item = ButtonItem, .sortable = false},
    {.item = NameItem, .width = 80},
    {.item = AmountItem},
    {.width = 0},
};

// The middle button is disabled, so a click on index 1 must do nothing.
const std::vector<CellButton> kButtons{
    {RowCommand::Cancel}, {.command = RowCommand::Change, .enabled = false}, {RowCommand::Reduce}};

// Any number of rows, which notes the ones that it is asked about.
struct VirtualRecord : CXTPReportRecord
{
    explicit VirtualRecord(std::set<int>& askedRows) : asked(askedRows) {}

    // Every row's answer is made from its number alone, so no rows are stored, and each question
    // leaves a trace in the test's set.
    CellMetrics GetItemMetrics(int row, int item) const override
    {
        asked.insert(row);
        // Row 0 has a disabled box, so that a click on it can be shown to do nothing.
        if (item == CheckItem)
            return {.check = CellCheck{.enabled = row != 0}};
        if (item == ButtonItem)
            return {.buttons = kButtons};
        return {.text = std::to_string(row), .link = item == NameItem};
    }

    std::set<int>& asked;
};

struct ReportCtrlTest : GridFixture
{
    ReportCtrlTest() { grid.InitHeader(kColumns); }

    // Works on a record whether or not the grid already holds it, which lets a test fill one
    // before it is inserted.
    static CXTPReportRecord& Fill(CXTPReportRecord& record, const CString& name, const CString& amount)
    {
        record.AddText(name).SetLink(true);
        record.AddNumber(amount);
        record.AddItem<CQvtRecItemCheck>(false);
        record.AddItem<CQvtRecItemButton>(kButtons);
        return record;
    }

    CXTPReportRecord& Add(const CString& name, const CString& amount = "0") { return Fill(AddRow(), name, amount); }

    static CXTPReportRecord& AddChild(CXTPReportRecord& parent, const CString& name, const CString& amount = "0")
    {
        return Fill(parent.AddChild(std::make_unique<CXTPReportRecord>()), name, amount);
    }

    // The amount is the negated row number, so sorting by amount turns the rows round: the last
    // record comes to the top.
    void Refill(int rows)
    {
        grid.RemoveAllRecords();
        for (int row = 0; row < rows; ++row)
            Add(std::to_string(row), std::to_string(-row));
        grid.Populate();
        grid.AdjustColWidth();
    }

    // The paints come round with the window's next frame.
    static void NextFrames()
    {
        constexpr int kFrames = 50; // milliseconds
        QTest::qWait(kFrames);
    }

    // Leaves the noted rows as they are, so a test that counts later questions has to clear them
    // first.
    void GoVirtual(int rows)
    {
        grid.SetVirtualMode(std::make_unique<VirtualRecord>(asked), rows);
        grid.AdjustColWidth();
    }

    static bool IsChecked(const CXTPReportRecord& record)
    {
        return record.GetItem<CQvtRecItemCheck>(CheckItem)->IsChecked();
    }

    int Width(int item) { return grid.LocateCell(0, item).Width(); }

    // Sends the event that Qt sends when the pointer rests. The tip is read back through the HTML
    // parser: text that was escaped returns whole, while markup that was not would lose its tags.
    QString ToolTipAt(int row, int item)
    {
        const QPoint point = Centre(grid.LocateCell(row, item));
        QHelpEvent help(QEvent::ToolTip, point, table.viewport()->mapToGlobal(point));
        QApplication::sendEvent(table.viewport(), &help);
        return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
    }

    std::set<int> asked;
};

TEST_F(ReportCtrlTest, SortsNumbersAsNumbersInThreeStatesWithChildrenAndTotalsInPlace)
{
    // Added first, yet it has to stay last in every order.
    Add("total", "0").KeepAtBottom();
    CXTPReportRecord& parent = Add("a", "1,000");
    AddChild(parent, "a2", "900");
    AddChild(parent, "a1", "100");
    // As numbers 9.5 and 9.50 are equal, so b and d keep the order in which they were added, both
    // up and down.
    Add("b", "9.5");
    Add("hidden", "5").SetVisible(false);
    Add("c", "-20");
    Add("d", "9.50");
    grid.Populate();
    const Texts unsorted{"a", "a2", "a1", "b", "c", "d", "total"};
    EXPECT_EQ(Shown(NameItem), unsorted);

    ClickHeader(grid, AmountItem);
    // The children move with their parent and keep their own order, although a2 with 900 would
    // sort behind a1 with 100.
    EXPECT_EQ(Shown(NameItem), (Texts{"c", "b", "d", "a", "a2", "a1", "total"}));
    EXPECT_EQ(Heard(), (Texts{"header -1,1", "sort -1,1", "sorted -1,1"}));
    ClickHeader(grid, AmountItem);
    const Texts descending{"a", "a2", "a1", "b", "d", "c", "total"};
    EXPECT_EQ(Shown(NameItem), descending);

    Heard();
    // A column that cannot sort still reports the click on its header but leaves the current order
    // alone.
    ClickHeader(grid, CheckItem);
    EXPECT_EQ(Heard(), Texts{"header -1,2"});
    EXPECT_EQ(Shown(NameItem), descending);

    // The third click ends the sort: the rows return to the order of adding, and -1 stands for no
    // sorted item.
    ClickHeader(grid, AmountItem);
    EXPECT_EQ(Shown(NameItem), unsorted);
    EXPECT_EQ(grid.GetSortItem(), -1);
}

TEST_F(ReportCtrlTest, SortsTextsInBig5OrderUntilTheSortIsReset)
{
    // Added in the order of their Unicode code points, 4E01, 4E2D and 4E59, which a plain
    // comparison would leave as it is. Big5 goes by the number of strokes, here 2, 4 and 1, and so
    // puts the last one first.
    Add("丁");
    Add("中");
    Add("乙");
    grid.Populate();
    ClickHeader(grid, NameItem);
    EXPECT_EQ(Shown(NameItem), (Texts{"乙", "丁", "中"}));
    grid.DoSortReset();
    EXPECT_EQ(Shown(NameItem), (Texts{"丁", "中", "乙"}));
}

TEST_F(ReportCtrlTest, CheckAllTouchesShownRowsOnly)
{
    CXTPReportRecord& folded = Add("folded");
    const CXTPReportRecord& foldedChild = AddChild(folded, "x");
    const CXTPReportRecord& shownChild = AddChild(Add("open"), "y");
    CXTPReportRecord& hidden = Add("hidden");
    // A row without a check cell, which CheckAllItems has to pass over.
    AddRow().AddText("no box");
    grid.Populate();
    // The expander sits in the check column because that is the first one visible.
    ClickPart(grid, 0, CheckItem, CellPart::Expander);
    EXPECT_EQ(Shown(NameItem), (Texts{"folded", "open", "y", "hidden", "no box"}));

    // No Populate follows, so CheckAllItems has to heed the flag on the record and not just the
    // rows last laid out.
    hidden.SetVisible(false);
    grid.CheckAllItems(true, CheckItem);
    EXPECT_TRUE(IsChecked(folded));
    EXPECT_TRUE(IsChecked(shownChild));
    EXPECT_FALSE(IsChecked(foldedChild));
    EXPECT_FALSE(IsChecked(hidden));
    // Boxes checked by a call, not by the user, send no notification.
    EXPECT_EQ(Heard(), Texts{});

    grid.ExpandAll();
    EXPECT_EQ(Shown(NameItem), (Texts{"folded", "x", "open", "y", "no box"}));
}

TEST_F(ReportCtrlTest, ClicksActOnTheRecordThatIsShownThere)
{
    Refill(3);
    // Turns the rows round, so that row 0 shows the last record and a row number mistaken for a
    // record index would be noticed.
    ClickHeader(grid, AmountItem);
    Heard();
    const CXTPReportRecord& top = *grid.GetRecords().back();

    ClickButton(grid, 0, ButtonItem, 2);
    EXPECT_EQ(last.record, &top);
    EXPECT_EQ(last.command, RowCommand::Reduce);
    // The disabled button, the right button and the two keys must all do nothing, so the list
    // below holds only the first click.
    ClickButton(grid, 0, ButtonItem, 1);
    QTest::mouseClick(table.viewport(), Qt::RightButton, {}, Centre(grid.LocateButton(0, ButtonItem, 0)));
    QTest::keyClick(&table, Qt::Key_Return);
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_EQ(Heard(), Texts{"button 0,3"});

    // After a click on a check cell the space key toggles that cell. Both toggles are heard, the
    // click's and the key's.
    Click(grid, 0, CheckItem);
    EXPECT_TRUE(IsChecked(top));
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_FALSE(IsChecked(top));
    Click(grid, 1, NameItem);
    DoubleClick(grid, 2, AmountItem);
    EXPECT_EQ(Heard(), (Texts{"changed 0,2", "changed 0,2", "link 1,0", "double 2,1"}));

    grid.EnableWindow(false);
    ClickButton(grid, 0, ButtonItem);
    EXPECT_EQ(Heard(), Texts{});
}

TEST_F(ReportCtrlTest, ADoubleClickPressesAButtonOnce)
{
    Refill(2);
    // The step arrows of a cell count a double click as two steps, but a row button must send its
    // command once.
    DoubleClickAt(grid, grid.LocateButton(0, ButtonItem, 0));
    EXPECT_EQ(Heard(), Texts{"button 0,3"});
}

TEST_F(ReportCtrlTest, AClickCountsOnlyWhileItsRowStaysUnderThePointer)
{
    const auto hideFirst = [&] {
        grid.GetRecords().front()->SetVisible(false);
        grid.Populate();
    };
    // The change in between runs after the press and before the release at the same point. Drawing
    // the same rows again keeps the click. Hiding a row, scrolling or new rows lose it, even where
    // the new ones look just like the old.
    const struct
    {
        const char* what;
        bool isVirtual;
        std::function<void()> between;
        bool counts;
    } cases[] = {
        {"a quote repopulates", false, [&] { grid.Populate(); }, true},
        {"a quote redraws", true, [&] { grid.RedrawControl(); }, true},
        {"a row above goes", false, hideFirst, false},
        {"a new reply", false, [&] { Refill(100); }, false},
        {"new virtual rows", true, [&] { GoVirtual(100); }, false},
        {"a scroll", false, [&] { grid.SetTopRow(1); }, false},
    };
    for (const auto& test : cases) {
        test.isVirtual ? GoVirtual(100) : Refill(100);
        // The scroll position outlives a refill, so every case sets it back to the top.
        grid.SetTopRow(0);
        const QPoint point = Centre(grid.LocateButton(1, ButtonItem, 0));
        QTest::mousePress(table.viewport(), Qt::LeftButton, {}, point);
        test.between();
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, point);
        EXPECT_EQ(Heard(), test.counts ? Texts{"button 1,3"} : Texts{}) << test.what;
    }
}

TEST_F(ReportCtrlTest, ItemsRedrawnAloneRedrawTheirColumnsInEveryRowInSight)
{
    Refill(100);
    // Lets the paints of the refill pass before any are recorded.
    NextFrames();
    QWidget& viewport = *table.viewport();
    // Finds the column by its item, since the columns stand in another order than the items, and
    // gives its full height in the viewport.
    const auto strip = [&](int item) {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            if (grid.GetColumnAt(column).GetItemIndex() == item)
                return QRegion(table.columnViewportPosition(column), 0, table.columnWidth(column), viewport.height());
        }
        return QRegion();
    };
    const int amount[] = {AmountItem};
    const int name[] = {NameItem};
    const int hidden[] = {NoteItem};
    // Requests made before the next frame add up: two items paint both their columns, and a redraw
    // of the whole grid covers them all.
    const struct
    {
        const char* what;
        std::function<void()> redraw;
        QRegion painted;
    } cases[] = {
        {"one item", [&] { grid.RedrawItems(amount); }, strip(AmountItem)},
        {"asked twice",
         [&] {
             grid.RedrawItems(amount);
             grid.RedrawItems(amount);
         },
         strip(AmountItem)},
        {"two items",
         [&] {
             grid.RedrawItems(amount);
             grid.RedrawItems(name);
         },
         strip(AmountItem) + strip(NameItem)},
        {"then the grid",
         [&] {
             grid.RedrawItems(amount);
             grid.RedrawControl();
         },
         QRegion(viewport.rect())},
        {"a hidden column", [&] { grid.RedrawItems(hidden); }, QRegion()},
    };
    // An empty strip would let a case pass without any paint, so the lookup is checked first.
    ASSERT_FALSE(strip(AmountItem).isEmpty());
    for (const auto& test : cases) {
        // Records from here on, so it has to stand before the redraw.
        const PaintedRegions regions(viewport);
        test.redraw();
        NextFrames();
        EXPECT_EQ(regions.painted, test.painted) << test.what;
    }
}

// A reply's rows, the widths fitted to them and the scroll bar that they bring are drawn in one paint, not once
// before the table lays itself out and once after.
TEST_F(ReportCtrlTest, NewRowsAndTheWidthsFittedToThemArePaintedOnce)
{
    const auto fillWide = [&](int rows) {
        grid.RemoveAllRecords();
        for (int row = 0; row < rows; ++row)
            Add(Format("a name wider than its column %d", row), "-123456789012");
        grid.Populate();
        grid.AdjustColWidth();
    };
    // Only a case in new columns can widen them. The others find the widths that the first one
    // left, and their texts fit already.
    const struct
    {
        const char* what;
        bool inNewColumns;
        bool widens;
        std::function<void()> fill;
    } cases[] = {
        {"records", true, true, [&] { fillWide(100); }},
        {"the same records again", false, false, [&] { fillWide(100); }},
        {"a few records, without a scroll bar", false, false, [&] { fillWide(2); }},
        {"virtual rows", true, true, [&] { GoVirtual(100); }},
    };
    QWidget& viewport = *table.viewport();
    const QHeaderView& header = *table.horizontalHeader();
    for (const auto& test : cases) {
        if (test.inNewColumns) {
            grid.RemoveAllRecords();
            // Sets the columns up anew, so that the fitting has something to widen again.
            grid.InitHeader(kColumns);
        }
        NextFrames();
        const int width = header.length();
        const PaintedRegions regions(viewport);
        test.fill();
        NextFrames();
        // One paint has to cover the whole viewport; a second would mean that the rows were drawn
        // before the widths were settled.
        EXPECT_EQ(regions.paints, 1) << test.what;
        EXPECT_EQ(regions.painted, QRegion(viewport.rect())) << test.what;
        // The header's length is the sum of its column widths, so it grows when any of them is
        // widened and none shrinks.
        EXPECT_EQ(header.length() > width, test.widens) << test.what;
    }
}

TEST_F(ReportCtrlTest, AHandlerMayClearTheGridOrReplaceItsColumns)
{
    const std::function<void()> clicks[] = {
        [&] { ClickButton(grid, 1, ButtonItem); }, [&] { Click(grid, 1, CheckItem); },
        [&] { DoubleClick(grid, 1, NameItem); },   [&] { DoubleClick(grid, 1, AmountItem); },
        [&] { ClickHeader(grid, AmountItem); },
    };
    // Leaves only the hidden note column and the check column, so for most of the clicks the
    // clicked column goes along with its row.
    onNotify = [&] {
        grid.RemoveAllRecords();
        grid.InitHeader(std::span(kColumns).first(2));
    };
    for (const auto& click : clicks) {
        grid.InitHeader(kColumns);
        Refill(2);
        click();
        // Forces a paint at once, in which a row or column kept from before the handler would be
        // used.
        table.grab();
        // A header click would otherwise send three notifications, but nothing may follow the one
        // in which the handler ran.
        EXPECT_EQ(Heard().size(), 1u);
    }
}

TEST_F(ReportCtrlTest, AHandlerMayCloseTheView)
{
    Refill(2);
    const QPointer<QWidget> widget = &table;
    onNotify = [&] {
        // The references grid and table are dead after this. The widget's end is checked through
        // the QPointer alone.
        CWnd::CloseAndDelete(std::move(view));
        Settle(); // as under a message box
    };
    ClickHeader(grid, AmountItem);
    Settle();
    // The sort notifications that normally follow a header click must not come once the view is
    // gone.
    EXPECT_EQ(Heard(), Texts{"header -1,1"});
    EXPECT_TRUE(widget.isNull());
}

TEST_F(ReportCtrlTest, SelectionAndScrollPositionSurviveARefresh)
{
    const auto selected = [&] {
        const QModelIndexList rows = table.selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.front().row();
    };
    Refill(100);
    // Reaching the table by the Tab key must not select a row.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&table, &focus);
    grid.Populate();
    EXPECT_EQ(selected(), -1);

    // Selects the record's row and scrolls to it.
    grid.HandleFocusRow(grid.GetRecords()[90].get());
    EXPECT_TRUE(table.viewport()->rect().contains(0, table.rowViewportPosition(90)));
    ClickHeader(grid, AmountItem);
    // Sorted by amount, record 90 of 100 with its -90 has nine smaller amounts above it, -99 to
    // -91, and so stands in row 9.
    EXPECT_EQ(selected(), 9);

    grid.SetTopRow(40);
    // The records are new, so the selection ends with the old one, while the scroll position is
    // kept.
    Refill(100);
    QApplication::processEvents();
    EXPECT_EQ(table.rowAt(0), 40);
    EXPECT_EQ(selected(), -1);
}

TEST_F(ReportCtrlTest, ARecordComesAndGoesWhereItIsAndTheSelectionStaysWithItsRecord)
{
    const auto names = [&] {
        Texts shown;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            shown.push_back(grid.GetCellMetrics(row, NameItem).text);
        return shown;
    };
    const auto selected = [&] {
        const QModelIndexList rows = table.selectionModel()->selectedRows();
        return rows.isEmpty() ? nullptr : grid.GetRowRecord(rows.front().row());
    };
    Refill(4);
    const CXTPReportRecord* third = grid.GetRecords()[2].get();
    grid.HandleFocusRow(third);

    auto added = std::make_unique<CXTPReportRecord>();
    Fill(*added, "x", "5");
    // An inserted record waits for the next Populate, while a removed one leaves the rows at once.
    grid.InsertRecord(1, std::move(added));
    EXPECT_EQ(names(), (Texts{"0", "1", "2", "3"})) << "shown at the next Populate";
    grid.Populate();
    EXPECT_EQ(names(), (Texts{"0", "x", "1", "2", "3"}));
    EXPECT_EQ(selected(), third);

    grid.RemoveRecord(*grid.GetRecords()[0]);
    EXPECT_EQ(names(), (Texts{"x", "1", "2", "3"})) << "at once";
    EXPECT_EQ(selected(), third);
    // A record that the grid does not hold is passed over without any effect.
    const CXTPReportRecord stranger;
    grid.RemoveRecord(stranger);
    grid.RemoveRecord(*third);
    EXPECT_EQ(names(), (Texts{"x", "1", "3"}));
    EXPECT_EQ(selected(), nullptr);

    auto last = std::make_unique<CXTPReportRecord>();
    Fill(*last, "y", "6");
    // An index beyond the end appends the record.
    grid.InsertRecord(99, std::move(last));
    grid.Populate();
    EXPECT_EQ(names(), (Texts{"x", "1", "3", "y"}));
}

TEST_F(ReportCtrlTest, VirtualModeFormatsOnlyWhatIsSeenOrSampled)
{
    GoVirtual(200'000);
    // Fitting the widths and showing the first rows may ask about 50 rows at most, whatever the
    // total.
    EXPECT_LE(asked.size(), 50u);
    grid.SetTopRow(150'000);
    // Clears what the fitting asked, so that the set holds just the rows of the paint and the key
    // below.
    asked.clear();
    table.grab();
    // Qt's item views answer a typed letter by searching the rows for it, which here would go
    // through the whole grid.
    QTest::keyClick(&table, 'x');
    ASSERT_FALSE(asked.empty());
    // The set is sorted, so its first and last entries bound all the rows asked about: none above
    // the top row and fewer than 30 in all.
    EXPECT_EQ(*asked.begin(), 150'000);
    EXPECT_LT(*asked.rbegin(), 150'030);
}

TEST_F(ReportCtrlTest, VirtualModeLeavesDecisionsToTheOwner)
{
    view->OnMessage(WM_REPORT_ACTION_ALLOWED, [](const ReportNotify& notify) -> LRESULT { return notify.row == 2; });
    GoVirtual(3);
    for (int row = 0; row < 3; ++row) {
        Click(grid, row, CheckItem);
        Click(grid, row, NameItem);
    }
    // Row 0 is silent because its box is disabled and its link is not allowed. A virtual check
    // cell is reported as a button, whatever the owner allows, while a link needs the owner's yes,
    // which only row 2 gets.
    EXPECT_EQ(Heard(), (Texts{"button 1,2", "button 2,2", "link 2,0"}));

    // Two clicks bring the sort to descending, but the rows stay as they are: in virtual mode
    // their order is the owner's affair.
    ClickHeader(grid, NameItem);
    ClickHeader(grid, NameItem);
    EXPECT_EQ(grid.GetSortStatus(), SortDirection::Descending);
    EXPECT_EQ(Shown(NameItem), (Texts{"0", "1", "2"}));

    GoVirtual(1);
    asked.clear();
    table.grab();
    // A row beyond the count gives an empty cell without asking the record, so the set still holds
    // row 0 alone.
    EXPECT_EQ(grid.GetCellMetrics(1, NameItem).text, "");
    EXPECT_EQ(asked, std::set{0});
}

TEST_F(ReportCtrlTest, ToolTipsShowCutTextsAndTheOwnersAsPlainText)
{
    const CString tooLong = "<b>a name that is far too long for its column</b>";
    Add(tooLong, "1");
    grid.Populate();
    // The amount fits its column, so there is no tip for it.
    EXPECT_EQ(ToolTipAt(0, AmountItem), "");
    EXPECT_EQ(ToolTipAt(0, NameItem), ToQt(tooLong));

    // The owner's tip is shown even for a text that is not cut.
    view->OnMessage(WM_REPORT_TOOLTIP,
                    [](const ReportNotify& notify, CString* tip) { *tip = Format("%d,%d", notify.row, notify.item); });
    GoVirtual(3);
    EXPECT_EQ(ToolTipAt(2, AmountItem), "2,1");
}

TEST_F(ReportCtrlTest, FittingWidensColumnsButKeepsTheUsersWidth)
{
    // Six looks are declared, but the one of width 0 does not become a column. The hidden one does
    // count.
    EXPECT_EQ(grid.GetColumnCount(), 5);
    Add("a", "-123456789012345");
    grid.Populate();
    const int declared = Width(NameItem);
    grid.AdjustColWidth();
    // The short name would fit a narrower column, but fitting does not go below the declared
    // width.
    EXPECT_EQ(Width(NameItem), declared);
    // The amount is shown with its thousands commas, so the column must hold a longer text than
    // the one added.
    EXPECT_GT(Width(AmountItem), table.fontMetrics().horizontalAdvance("-123,456,789,012,345"));
    EXPECT_LE(grid.LocateButton(0, ButtonItem, 2).right, grid.LocateCell(0, ButtonItem).right);

    QWidget* header = table.horizontalHeader()->viewport();
    // Drags the right edge of the name's header 30 pixels to the left, as a user does. A later
    // fitting has to leave that width alone.
    const QPoint grip(grid.LocateCell(0, NameItem).right, 10);
    QTest::mousePress(header, Qt::LeftButton, {}, grip);
    QTest::mouseMove(header, grip - QPoint(30, 0));
    QTest::mouseRelease(header, Qt::LeftButton, {}, grip - QPoint(30, 0));
    grid.AdjustColWidth();
    EXPECT_EQ(Width(NameItem), declared - 30);
    EXPECT_EQ(Heard(), Texts{});

    EXPECT_EQ(Width(NoteItem), 0);
    grid.FindColumn(NoteItem)->SetVisible(true);
    EXPECT_GT(Width(NoteItem), 0);
}

TEST_F(ReportCtrlTest, GroupsStackOverTheirColumnsAndDoNotSort)
{
    constexpr UINT kLongCaption = 900'001;
    const CStringRegistration caption(kLongCaption, "一個比底下兩欄加起來還要寬的群組標題");
    // The second group runs from the buttons to the amounts and so encloses the first, which makes
    // three levels together with the columns' own captions.
    const TreeReportHeaderField groups[] = {{kLongCaption, NameItem, AmountItem}, {0, ButtonItem, AmountItem}};
    const QHeaderView& header = *table.horizontalHeader();
    const int oneLevel = header.height();
    grid.InitHeader(kColumns, groups);
    Refill(1);
    EXPECT_NEAR(header.height(), 3 * oneLevel, 2);
    // The group's caption is wider than its two columns, which have to grow until it fits.
    EXPECT_GT(Width(NameItem) + Width(AmountItem),
              header.fontMetrics().horizontalAdvance(ToQt(LoadStringById(kLongCaption))));

    const int x = Centre(grid.LocateCell(0, AmountItem)).x();
    // Half the header's height lies in the middle level, the inner group, which takes no click.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, {x, header.height() / 2});
    EXPECT_EQ(Heard(), Texts{});
    ClickHeader(grid, AmountItem);
    EXPECT_EQ(grid.GetSortItem(), AmountItem);

    // With both its columns hidden the inner group goes too. The outer one still stands over the
    // buttons, which leaves two levels.
    grid.FindColumn(NameItem)->SetVisible(false);
    grid.FindColumn(AmountItem)->SetVisible(false);
    EXPECT_NEAR(header.height(), 2 * oneLevel, 1);
}

} // namespace
