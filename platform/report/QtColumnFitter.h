// Works out the widths of the grid's columns.
#pragma once

#include "platform/report/Column.h"

#include <span>
#include <vector>

class CColumnFitter
{
public:
    // Takes a sample of the rows as they are now.
    explicit CColumnFitter(CReportView& view);

    int Measure(int column) const;
    // The same for several columns, row by row: the owner of a virtual grid keeps what it made of the rows that it
    // was last asked about, so a row's cells are best asked for together rather than a column at a time.
    std::vector<int> Measure(std::span<const int> columns) const;
    // Of a column that is shown, unless the user has sized it.
    void Fit(int column) const;
    void WidenForGroups() const;
    void FitAll() const;
    // The same for columns just made, none of them sized by the user. Each width that the header is given costs
    // a pass over all its columns, so the width that most of them take is given to all of them at once.
    void FitNew() const;

    static void KeepUserWidth(CQvtReportCol& column) { column.m_sizedByUser = true; }

private:
    CReportView& m_view;
    std::vector<int> m_rows;
};
