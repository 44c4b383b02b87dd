// The cells of a warrant pane's row that follow its quotes: each makes what it shows from the row only when the grid
// asks for it, and keeps that until the row changes. A quote then costs a row's cells a mark each, and the rows out of
// sight no formatting at all.
#pragma once

#include "platform/report/ColumnTable.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

template <class Data>
class CRowCellItem : public CXTPReportRecordItem
{
public:
    // The row must outlive the cell, as the record that holds both keeps it.
    CRowCellItem(const Data& row, ItemMaker<Data> make) : m_row(row), m_make(make) {}

    // The row has changed: the next look makes the cell again.
    void Stale() { m_made.reset(); }

    CString GetCaption() const override { return Made().GetCaption(); }
    SortKey GetSortKey() const override { return Made().GetSortKey(); }
    CellMetrics GetMetrics() const override { return Made().GetMetrics(); }

private:
    const CXTPReportRecordItem& Made() const
    {
        if (!m_made)
            m_made = m_make(m_row);
        return *m_made;
    }

    const Data& m_row;
    ItemMaker<Data> m_make;
    mutable CellItem m_made;
};

// The cells of a record made from its row's column table: those that the user acts on (its check box and what may be
// typed in) are made as they are, every other one follows the row.
template <class Data>
class CRowCells
{
public:
    CRowCells(CXTPReportRecord& record, std::span<const RecordColumn<Data>> columns, const Data& row,
              std::span<const int> acted)
    {
        for (int item = 0; item < static_cast<int>(columns.size()); ++item) {
            const RecordColumn<Data>& column = columns[static_cast<size_t>(item)];
            if (!column.cell)
                record.AddText();
            else if (std::ranges::find(acted, item) != acted.end())
                record.AddCell(column.cell(row));
            else
                m_following.push_back(&record.AddItem<CRowCellItem<Data>>(row, column.cell));
        }
    }

    // The row has changed.
    void Stale()
    {
        for (CRowCellItem<Data>* cell : m_following)
            cell->Stale();
    }

private:
    std::vector<CRowCellItem<Data>*> m_following; // owned by the record
};
