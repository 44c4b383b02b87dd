// The cells of a warrant pane's row that follow its quotes: each makes what it shows from the row only when the grid
// asks for it, and keeps that until the row changes. A quote then costs a row one count, however many cells it has,
// and the rows out of sight no formatting at all.
#pragma once

#include "platform/report/ColumnTable.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

// How many times a row has changed. Its cells compare it with the count at which they were made: a change is one
// count for the row, not a mark in each of its cells, which lie apart in memory.
class CRowVersion
{
public:
    CRowVersion() = default;
    CRowVersion(const CRowVersion&) = delete;
    CRowVersion& operator=(const CRowVersion&) = delete;

    void Changed() { ++m_count; }
    unsigned Count() const { return m_count; }

private:
    unsigned m_count = 0;
};

template <class Data>
class CRowCellItem : public CXTPReportRecordItem
{
public:
    // The row and its version must outlive the cell, as the record that holds them all keeps them.
    CRowCellItem(const Data& row, ItemMaker<Data> make, const CRowVersion& version)
        : m_row(row), m_make(make), m_version(version)
    {}

    CString GetCaption() const override { return Made().GetCaption(); }
    SortKey GetSortKey() const override { return Made().GetSortKey(); }
    CellMetrics GetMetrics() const override { return Made().GetMetrics(); }

private:
    const CXTPReportRecordItem& Made() const
    {
        if (!m_made || m_madeAt != m_version.Count()) {
            m_made = m_make(m_row);
            m_madeAt = m_version.Count();
        }
        return *m_made;
    }

    const Data& m_row;
    ItemMaker<Data> m_make;
    const CRowVersion& m_version;
    mutable CellItem m_made;
    mutable unsigned m_madeAt = 0;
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
                record.AddItem<CRowCellItem<Data>>(row, column.cell, m_version);
        }
    }

    // The row has changed.
    void Stale() { m_version.Changed(); }

private:
    CRowVersion m_version;
};
