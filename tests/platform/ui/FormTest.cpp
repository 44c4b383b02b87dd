/*
 * Builds a form from a description and checks its layout, its controls and the commands they send.
 * The control objects are tied to the form by id before it is created, so settings made early must
 * carry over when Open builds and shows it. The fixture counts the commands per control, which
 * lets tests tell a user's action from a change made by code. Layout is checked by comparing
 * widget geometry at various window widths.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/ListCtrl.h"
#include "tests/platform/ui/WindowTesting.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// IDC_ABSENT is left out of kForm on purpose. The death test below expects the number of
// IDC_TOTALS in its message.
constexpr ControlId IDC_TITLE{10}, IDC_ACCOUNT{11}, IDC_PRICE{12}, IDC_DATE{13}, IDC_BUY{14}, IDC_SELL{15},
    IDC_QUERY{16}, IDC_EXPORT{17}, IDC_ROWS{18}, IDC_TOTALS{19}, IDC_DAY{20}, IDC_ABSENT{21};

// The Stretch pushes the export button to the right edge, and the Area takes the height the other
// rows leave. IDC_DAY sits in a row apart from the other two radios.
const Form kForm{1,
                 TitleBand{Label{IDC_TITLE, "委託查詢"}},
                 Band{Label{"帳號"}, Combo{IDC_ACCOUNT, 20}, Label{"價格"}, Edit{IDC_PRICE}, Label{"日期"},
                      DatePicker{IDC_DATE}, Radio{IDC_BUY, "買進"}, Radio{IDC_SELL, "賣出"}, Button{IDC_QUERY, "查詢"},
                      Stretch{}, Button{IDC_EXPORT, "匯出"}},
                 Area{IDC_ROWS},
                 Slot{IDC_TOTALS},
                 Row{Radio{IDC_DAY, "當日"}}};

struct FormTest : testing::Test
{
    FormTest()
    {
        for (const ControlId id : {IDC_ACCOUNT, IDC_PRICE, IDC_DATE, IDC_BUY, IDC_SELL, IDC_QUERY})
            view.OnCommand(id, [this, id] { ++commands[id]; });
        // The list grows with its items up to two; a third does not make it higher.
        totals.FitHeightToItems(2);
    }

    // Not part of the constructor, so that a test can set up controls before the form exists.
    void Open(int width = 1000)
    {
        view.Create(nullptr);
        ShowAtWidth(view, width);
    }

    // The text must be on the form: a search that finds nothing would yield the end iterator,
    // which is followed here.
    QLabel& LabelWithText(const QString& text) const
    {
        const auto labels = view.GetWidget()->findChildren<QLabel*>();
        return **std::ranges::find(labels, text, &QLabel::text);
    }

    // Comes first because the controls below take its address.
    CFormView view{kForm};
    CComboBox account{&view, IDC_ACCOUNT};
    CEdit price{&view, IDC_PRICE};
    CDateTimeCtrl date{&view, IDC_DATE};
    CButton query{&view, IDC_QUERY};
    CListCtrl rows{&view, IDC_ROWS};
    CListCtrl totals{&view, IDC_TOTALS};
    // Reading a missing id with [] adds it with a count of zero, so empty() means something only
    // where no count has been read.
    std::map<ControlId, int> commands;
};

TEST_F(FormTest, ControlsKeepWhatWasSetBeforeTheFormIsBuilt)
{
    // A control without a place on the form still has a widget to work with, but must never
    // appear, even when told to show.
    CButton absent(&view, IDC_ABSENT);
    absent.ShowWindow(true);
    price.ShowWindow(false);
    EXPECT_FALSE(absent.GetWidget()->isVisible());
    Open();
    EXPECT_FALSE(absent.GetWidget()->isVisible());
    EXPECT_FALSE(absent.IsWindow());
    EXPECT_EQ(view.GetDlgItem(IDC_ABSENT), nullptr);
    EXPECT_TRUE(query.GetWidget()->isVisible());
    EXPECT_FALSE(price.GetWidget()->isVisible());
    // A label in front of a control hides and returns with it.
    EXPECT_FALSE(LabelWithText("價格").isVisible());
    price.ShowWindow(true);
    EXPECT_TRUE(LabelWithText("價格").isVisible());
}

TEST_F(FormTest, ABandWrapsWithoutPartingALabelFromItsControl)
{
    Open();
    const CWnd& exportButton = *view.GetDlgItem(IDC_EXPORT);
    // At full width the band is a single line that reaches the right edge.
    EXPECT_EQ(PlaceOf(exportButton).center().y(), PlaceOf(account).center().y());
    EXPECT_GT(PlaceOf(exportButton).right(), 980);

    // Forty widths from 240 to 981, so that the line breaks fall in many different places.
    for (int width = 240; width < 1000; width += 19) {
        ShowAtWidth(view, width);
        const QWidget* band = query.GetWidget()->parentWidget();
        QRegion taken;
        for (const QWidget* control : band->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(band->rect().contains(control->geometry())) << width;
            // A control may be narrower than its size hint only if its maximum width demands it.
            EXPECT_GE(control->width(), std::min(control->sizeHint().width(), control->maximumWidth())) << width;
            EXPECT_FALSE(taken.intersects(control->geometry())) << width;
            // Gathers the places used so far, against which the next control is checked for
            // overlap.
            taken += control->geometry();
        }
        // Equal centres mean that the label and its date picker stayed on the same line.
        EXPECT_NEAR(LabelWithText("日期").geometry().center().y(), date.GetWidget()->geometry().center().y(), 1);
        // QRect's bottom is the last row inside it, so the list starts one pixel further down,
        // with no gap however many lines the band needs.
        EXPECT_EQ(PlaceOf(rows).top(), band->geometry().bottom() + 1) << width;
    }
    // The contents must not impose a minimum width on the window.
    view.GetWidget()->resize(0, 0);
    Settle();
    EXPECT_LE(view.GetWidget()->width(), 1);
}

TEST_F(FormTest, HiddenRowsGiveTheirRoomToTheArea)
{
    Open();
    view.GetDlgItem(IDC_TITLE)->ShowWindow(false);
    view.GetDlgItem(IDC_DAY)->ShowWindow(false);
    Settle();
    const QRect band = query.GetWidget()->parentWidget()->geometry();
    EXPECT_EQ(band.top(), 0);
    // This adds up only if the empty totals list takes no height either.
    EXPECT_EQ(PlaceOf(rows).height(), view.GetWidget()->height() - band.height());
}

TEST_F(FormTest, AFittedListIsAsHighAsItsItems)
{
    totals.AddColumn("合計", Align::Right, 500);
    Open();
    const auto& table = *static_cast<QTableWidget*>(totals.GetWidget());
    EXPECT_EQ(table.height(), 0);
    // The third item is added as well, but the height stays at two.
    for (const int shownItems : {1, 2, 2}) {
        totals.AddItem({"1,000"});
        // At 300 the 500 wide column needs a scroll bar, which must add to the height and not
        // cover an item.
        for (const int width : {1000, 300}) {
            ShowAtWidth(view, width);
            EXPECT_EQ(table.viewport()->height(), shownItems * table.rowHeight(0)) << width;
            EXPECT_EQ(table.horizontalScrollBar()->isVisible(), width < 500);
        }
    }
    totals.DeleteAllItems();
    EXPECT_EQ(table.height(), 0);
}

TEST_F(FormTest, AComboReportsOnlyTheUsersChanges)
{
    Open();
    account.AddString("甲", 7);
    account.AddString("乙", 8);
    EXPECT_EQ(account.GetCurSel(), CComboBox::kNone);
    account.SelectData(8);
    // Inserting in front moves the selected item from index 1 to 2, and the selection must follow
    // it.
    account.InsertItem(0, "全部", 0);
    EXPECT_EQ(account.GetSelectedData(), 8);
    // The user picks the entry already selected: nothing changed, so no command.
    emit static_cast<QComboBox*>(account.GetWidget())->activated(account.GetCurSel());
    EXPECT_EQ(commands[IDC_ACCOUNT], 0);
    // From index 2 up to 1, which is 甲 with data 7, and this time the change is reported.
    QTest::keyClick(account.GetWidget(), Qt::Key_Up);
    EXPECT_EQ(account.GetSelectedData(), 7);
    EXPECT_EQ(commands[IDC_ACCOUNT], 1);
}

TEST_F(FormTest, RadiosExcludeEachOtherWithinTheirRow)
{
    Open();
    const auto radio = [this](ControlId id) { return view.GetDlgItem<CCheckButton>(id); };
    // Checking the sell radio last clears the buy radio but not the day radio, which is in another
    // row.
    for (const ControlId id : {IDC_DAY, IDC_BUY, IDC_SELL})
        radio(id)->SetCheck(true);
    EXPECT_TRUE(radio(IDC_DAY)->GetCheck());
    EXPECT_FALSE(radio(IDC_BUY)->GetCheck());
    // Qt by itself refuses to uncheck the checked button of an exclusive group, so SetCheck has to
    // get round that.
    radio(IDC_SELL)->SetCheck(false);
    EXPECT_FALSE(radio(IDC_SELL)->GetCheck());
    // Changes made by code run no handler.
    EXPECT_TRUE(commands.empty());
}

TEST_F(FormTest, AnEditFiltersKeysAndPressesOnlyAnEnabledButton)
{
    Open();
    price.AcceptNumbersOnly(2);
    price.SetEnterCommand(IDC_QUERY);
    // The minus, the letter and the second point are dropped, and the 5 would be a third decimal,
    // which leaves 12.34.
    QTest::keyClicks(price.GetWidget(), "-1a2.3.45");
    EXPECT_EQ(price.GetWindowText(), "12.34");
    // The first Return presses the button; the second finds it disabled, so the count stays at
    // one.
    for (const bool enabled : {true, false}) {
        query.EnableWindow(enabled);
        QTest::keyClick(price.GetWidget(), Qt::Key_Return);
        EXPECT_EQ(commands[IDC_QUERY], 1);
    }
}

TEST_F(FormTest, ADatePickerKeepsTheTimeOfDayAndItsRange)
{
    Open();
    // Numbers read as year, month, day and as hours, minutes, seconds: 93000 is 09:30:00.
    date.SetTime(*CTime::FromNumbers(20260110, 93000));
    // The range is set only as the calendar opens. Its lower end carries a late time of day, yet
    // 09:30 on that day is accepted below, so only dates count.
    date.OnDropDown([&] { date.SetRange(*CTime::FromNumbers(20260101, 235959), *CTime::FromNumbers(20260105)); });
    auto* picker = static_cast<QDateEdit*>(date.GetWidget());
    // Five pixels from the right edge is the arrow that opens the calendar.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 5, picker->height() / 2));
    EXPECT_EQ(picker->calendarWidget()->maximumDate(), QDate(2026, 1, 5));
    // The 10th lies past the range and is moved to the 5th with its time kept. The user did not
    // choose this, so no command is sent.
    EXPECT_EQ(date.GetTime(), CTime::FromNumbers(20260105, 93000));
    EXPECT_EQ(commands[IDC_DATE], 0);

    // A day clicked in the calendar is the user's choice and is reported once.
    emit picker->calendarWidget()->clicked(QDate(2026, 1, 1));
    EXPECT_EQ(date.GetTime(), CTime::FromNumbers(20260101, 93000));
    EXPECT_EQ(commands[IDC_DATE], 1);
}

TEST(FormDeathTest, ASlotWithoutItsControlStopsTheProgram)
{
    // This style runs the test program anew for the child process instead of continuing from a
    // fork, which is unreliable once threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CFormView(Form{5, Slot{IDC_TOTALS}}).Create(nullptr), "form 5, control 19");
}

} // namespace
