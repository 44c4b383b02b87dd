#include "views/warrant_common/RowCell.h"

#include <gtest/gtest.h>

namespace {

// A row that counts how often its cells were made.
struct CountedRow
{
    CString figure = "1.00";
    mutable int made = 0;
};

CellItem FigureCell(const CountedRow& row)
{
    ++row.made;
    return TextItem(row.figure);
}

class CCountedRecord : public CXTPReportRecord
{
public:
    static constexpr RecordColumn<CountedRow> kColumns[] = {{.cell = FigureCell}, {.cell = FigureCell}};

    CCountedRecord() : m_cells(*this, kColumns, m_row, {}) {}

    CountedRow m_row;
    CRowCells<CountedRow> m_cells;
};

// A cell is made when it is first looked at and again only after its row has changed, however often it is looked at:
// the rows out of sight cost a change nothing, and those in sight one making a change.
TEST(RowCellTest, ACellIsMadeAgainOnlyAfterItsRowChanged)
{
    CCountedRecord record;
    EXPECT_EQ(record.m_row.made, 0);
    EXPECT_EQ(record.GetItem(0)->GetCaption(), "1.00");
    EXPECT_EQ(record.GetItem(0)->GetCaption(), "1.00");
    EXPECT_EQ(record.m_row.made, 1);

    record.m_row.figure = "1.05";
    EXPECT_EQ(record.GetItem(0)->GetCaption(), "1.00"); // not told yet
    record.m_cells.Stale();
    record.m_cells.Stale();
    EXPECT_EQ(record.m_row.made, 1);
    EXPECT_EQ(record.GetItem(0)->GetCaption(), "1.05");
    EXPECT_EQ(record.GetItem(1)->GetCaption(), "1.05");
    EXPECT_EQ(record.GetItem(0)->GetCaption(), "1.05");
    EXPECT_EQ(record.m_row.made, 3); // once for each cell
}

} // namespace
