// A column of tick boxes whose header ticks every row at one click and unticks them all at the next, as the lists
// that a user picks rows from have.
#pragma once

#include "platform/report/ColumnTable.h"
#include "platform/report/RecordItem.h"

class CQvtReportCtrl;
struct ReportNotify;

inline constexpr int kCheckColumnWidth = 36;

// The column of the row's tick, which the row gives at the start.
template <class Row, bool Row::*kTicked>
constexpr RecordColumn<Row> CheckColumn(UINT caption)
{
    return {.caption = caption,
            .width = kCheckColumnWidth,
            .sortable = false,
            .fitToText = false,
            .cell = [](const Row& row) -> CellItem { return std::make_unique<CQvtRecItemCheck>(row.*kTicked); }};
}

// Whether the box in that item of the record is ticked; false where it has none.
bool IsItemChecked(const CXTPReportRecord& record, int item);

class CCheckAllHeader
{
public:
    explicit CCheckAllHeader(int item) : m_item(item) {}

    // A click on another column's header is left alone.
    void OnHeaderClick(CQvtReportCtrl& report, const ReportNotify& notify);

private:
    int m_item;
    bool m_allChecked = false;
};
