// The rows of the warrant panes: a typed row that makes its cells from the pane's column table, ticked by its check
// box, with the price and volume that the user may type in.
#pragma once

#include "platform/report/ColumnTable.h"
#include "platform/report/EditItems.h"
#include "platform/report/ReportCtrl.h"
#include "views/warrant_common/RowCell.h"

#include <initializer_list>
#include <span>
#include <vector>

// The rows of the grid that are of the pane's record class, in grid order.
template <class Record>
std::vector<Record*> RecordsOfGrid(const CQvtReportCtrl& grid)
{
    std::vector<Record*> records;
    for (const auto& entry : grid.GetRecords()) {
        if (auto* record = dynamic_cast<Record*>(entry.get()))
            records.push_back(record);
    }
    return records;
}

// The order of a pane's row; a row of two kinds says which is its own.
template <class Data>
COrder& OrderOf(Data& row)
{
    return row.order;
}

// A row of a warrant pane: ticked by its check box, and ordering what its order holds.
class CWarrPaneRow : public CStockTradeRec
{
public:
    explicit CWarrPaneRow(int checkItem) : m_checkItem(checkItem) {}
    bool IsTicked() const;
    // Every cell again from the row; the price and lots may be typed in while `editable`.
    virtual void Refresh(bool editable) = 0;

private:
    int m_checkItem;
};

// No cell of the row.
inline constexpr int kNoItem = -1;

// Where a pane's column table has its check box and the two cells that the user types in.
struct PaneItems
{
    int check;
    int price;
    int lots;
    int other = kNoItem; // a further cell that the user types in, if any
};

// A row that keeps its typed row and makes its cells from the column table.
template <class Data>
class CWarrPaneRec : public CWarrPaneRow
{
public:
    // The row is moved in once: a pane makes thousands of them, each with an order of a few dozen texts.
    CWarrPaneRec(std::span<const RecordColumn<Data>> columns, const PaneItems& items, Data&& row, bool editable)
        : CWarrPaneRow(items.check), m_columns(columns), m_items(items), m_row(std::move(row)),
          m_cells(*this, m_columns, m_row, std::array{m_items.check, m_items.price, m_items.lots, m_items.other})
    {
        // The record's order is the row's own, so that the framework's copies come from the row.
        SetOrder(std::shared_ptr<COrder>(std::shared_ptr<void>(), &OrderOf(m_row)));
        EnableEdits(editable);
    }

    Data& Row() { return m_row; }

    // Only the row's book has moved: the cells that follow the row show it at their next paint, and the check box
    // and what the user may be typing in stay as they are.
    void BookMoved() { m_cells.Stale(); }

    void Refresh(bool editable) override
    {
        RefreshItems(editable, {m_items.check, m_items.price, m_items.lots, m_items.other});
    }

    // The same for some of the cells that the user acts on (kNoItem for none), where the others still show the row:
    // a cell made again costs the old one's memory and the new one's.
    void RefreshItems(bool editable, std::initializer_list<int> items)
    {
        m_cells.Stale();
        for (const int item : items) {
            if (item >= 0)
                ReplaceItem(item, m_columns[static_cast<size_t>(item)].cell(m_row));
        }
        EnableEdits(editable);
    }

private:
    void EnableEdits(bool editable)
    {
        for (const int item : {m_items.price, m_items.lots, m_items.other}) {
            if (auto* edit = GetItem<CQvtRecItemEdit>(item))
                edit->Enable(editable);
        }
    }

    std::span<const RecordColumn<Data>> m_columns;
    PaneItems m_items;
    Data m_row;
    CRowCells<Data> m_cells;
};
