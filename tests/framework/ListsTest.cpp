/*
 * Checks header sorting, the colour of a profit figure and the lookup of a cell's style. The
 * sorting test opens a small list by class name and clicks its header, while the other two need no
 * screen and compare plain results with tables of values.
 */
#include "framework/lists/ProfitColor.h"
#include "framework/lists/ViewTitleListView.h"
#include "resources/common/Strings.h"
#include "tests/support/ScreenTest.h"

#include <QHeaderView>
#include <QTest>
#include <optional>
#include <tuple>

namespace {

constexpr ListColumn kColumns[] = {{IDS_COL_SYMBOL}};

struct CNameList : CViewTitleListView
{
    CNameList() : CViewTitleListView(Form{IDD_VIEW_BASE, Area{IDC_LIST}}, {}, kColumns)
    {
        // The names go in unsorted, so the third header click can be told from both sorted orders.
        for (const char* name : {"b", "c", "a"})
            InsertOrderItem({.symbol = name}, {name});
    }
    using CViewTitleListView::GetItemOrder;
};

using ListsTest = ScreenTest;

TEST_F(ListsTest, TheHeaderSortsUpThenDownThenNotAtAll)
{
    const CRuntimeClass listClass{"CNameList", [] { return std::make_unique<CNameList>(); }};
    Open("CNameList");
    QWidget* header = dynamic_cast<QTableView&>(Widget(IDC_LIST)).horizontalHeader()->viewport();
    for (const TextRows& expected : {TextRows{{"a"}, {"b"}, {"c"}}, {{"c"}, {"b"}, {"a"}}, {{"b"}, {"c"}, {"a"}}}) {
        QTest::mouseClick(header, Qt::LeftButton, {}, {20, 5});
        Settle();
        EXPECT_EQ(List(), expected);
        // The order behind row 0 must move with its text, or a command on a sorted row would act
        // on another symbol.
        EXPECT_EQ(View<CNameList>().GetItemOrder(0)->symbol, expected[0][0]);
    }
}

// A figure that rounds to nothing is shown as 0 and is not coloured, however small its sign.
TEST(ShownProfitColorTest, ColoursAFigureByItsSignAsShown)
{
    // The sign counts after rounding: at 2 decimals -0.004 shows as 0 and stays black, while
    // -0.005 shows as -0.01 and is a loss.
    const std::tuple<std::optional<double>, int, COLORREF> cases[] = {
        {-0.004, 2, kBlack},    {0.004, 2, kBlack},       {-0.005, 2, kLossColor}, {0.005, 2, kGainColor},
        {-0.4, 0, kBlack},      {-0.5, 0, kLossColor},    {0.05, 1, kGainColor},   {-0.04, 1, kBlack},
        {-1e16, 0, kLossColor}, {std::nullopt, 0, kBlack}};
    for (const auto& [figure, decimals, expected] : cases)
        EXPECT_EQ(ShownProfitColor(figure, decimals), expected) << figure.value_or(-1) << " at " << decimals;
}

TEST(ListStylesTest, FindsACellsStyleAndNeverReadsPastTheEnd)
{
    ListStyles styles{.perRow = true};
    for (COLORREF color = 0; color < 12; ++color)
        styles.entries.emplace_back(CListCtrlItemInfo::kLeft, color, 0);
    // Twelve entries over three rows make four per row, so row 2, column 1 is entry 2 * 4 + 1 = 9.
    EXPECT_EQ(styles.Find(3, 2, 1)->GetTextColor(), 9U);
    EXPECT_FALSE(styles.Find(3, 2, 4));

    styles.perRow = false;
    // Without perRow the row plays no part, and column 1 gives entry 1 even for row 2.
    EXPECT_EQ(styles.Find(3, 2, 1)->GetTextColor(), 1U);
    EXPECT_FALSE(styles.Find(3, 0, 12));
}

} // namespace
