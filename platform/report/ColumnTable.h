// A screen's column table: one entry a column, with its header and how its cell comes from the screen's typed row.
// The item index of a column is its position in the table, so no second list restates the order.
#pragma once

#include "platform/report/Column.h"
#include "platform/report/Record.h"

#include <array>
#include <vector>

// For an entry that has no cell function of that kind.
struct NoCell
{
    constexpr bool operator==(const NoCell&) const = default;
};

// One column of a screen. `Cell` makes what the grid shows of a row, and `Key` what the row sorts by where the cell
// itself cannot say it (a grid in virtual mode); either may be a function pointer of the screen's own signature.
template <class Cell = NoCell, class Key = NoCell>
struct QvqFieldReport
{
    UINT caption = 0; // a string id
    int width = 60;
    Align align = Align::Center;
    bool visible = true;
    bool sortable = true;
    bool fitToText = true;     // AdjustColWidth may change the width
    bool exportAsText = false; // a spreadsheet must not read the column's cells as numbers
    bool exportOnly = false;   // never shown; exported where it is listed, when the column listed before it is
    Cell cell{};
    Key sortKey{};

    constexpr ColumnLook Look(int item) const
    {
        return {.item = item,
                .caption = caption,
                .width = width,
                .align = align,
                .visible = visible,
                .sortable = sortable,
                .fitToText = fitToText,
                .exportAsText = exportAsText,
                .exportOnly = exportOnly};
    }
};

// A record's cell, made from the row that the record shows.
template <class Row>
using ItemMaker = std::unique_ptr<CXTPReportRecordItem> (*)(const Row&);

// The column of a grid in record mode: a cell object for each row, which paints and sorts itself.
template <class Row>
using RecordColumn = QvqFieldReport<ItemMaker<Row>>;

// The column of a grid in virtual mode: what a row shows, and its sort key. The key is of any type that orders, such
// as a SortKey, or a pair of them where rows that tie in the first are ordered by the second.
template <class Row, class Key = SortKey>
using VirtualColumn = QvqFieldReport<CellMetrics (*)(const Row&), Key (*)(const Row&)>;

// What a row shows in the column of that item, and what it sorts by there; nothing for an item that the table lacks.
template <class Row, class Key>
CellMetrics CellOf(std::span<const VirtualColumn<Row, Key>> table, int item, const Row& row)
{
    const bool known = item >= 0 && item < std::ssize(table) && table[item].cell;
    return known ? table[item].cell(row) : CellMetrics{};
}
template <class Row, class Key>
Key SortKeyOf(std::span<const VirtualColumn<Row, Key>> table, int item, const Row& row)
{
    const bool known = item >= 0 && item < std::ssize(table) && table[item].sortKey;
    return known ? table[item].sortKey(row) : Key{};
}

template <class Row, class Key, size_t N>
CellMetrics CellOf(const VirtualColumn<Row, Key> (&table)[N], int item, const Row& row)
{
    return CellOf(std::span<const VirtualColumn<Row, Key>>(table), item, row);
}
template <class Row, class Key, size_t N>
Key SortKeyOf(const VirtualColumn<Row, Key> (&table)[N], int item, const Row& row)
{
    return SortKeyOf(std::span<const VirtualColumn<Row, Key>>(table), item, row);
}

// Cells for the tables' lambdas, which then need no return type of their own.
using CellItem = std::unique_ptr<CXTPReportRecordItem>;
inline CellItem TextItem(CString text)
{
    return std::make_unique<CXTPReportRecordItemText>(std::move(text));
}
// Keeps the text's own decimals, grouped.
inline CellItem NumberItem(const CString& text)
{
    return std::make_unique<CReportRecordItemNumber>(text);
}
inline CellItem NumberItem(double value, const char* format = nullptr)
{
    return std::make_unique<CReportRecordItemNumber>(value, format);
}

inline constexpr int kButtonColumnWidth = 38;

// A narrow column of row buttons: nothing to sort by, and no text to fit.
template <class Cell = NoCell, class Key = NoCell>
constexpr QvqFieldReport<Cell, Key> ButtonColumn(UINT caption, Cell cell = {}, bool visible = true)
{
    return {.caption = caption,
            .width = kButtonColumnWidth,
            .visible = visible,
            .sortable = false,
            .fitToText = false,
            .cell = cell};
}

// The columns as the grid takes them, numbered by their place in the table.
class ColumnLooks : public std::vector<ColumnLook>
{
public:
    ColumnLooks() = default;
    ColumnLooks(std::vector<ColumnLook> looks) : std::vector<ColumnLook>(std::move(looks)) {}
    ColumnLooks(std::span<const ColumnLook> looks) : std::vector<ColumnLook>(looks.begin(), looks.end()) {}
    template <size_t N>
    ColumnLooks(const std::array<ColumnLook, N>& looks) : std::vector<ColumnLook>(looks.begin(), looks.end())
    {}
    template <size_t N>
    ColumnLooks(const ColumnLook (&looks)[N]) : std::vector<ColumnLook>(std::begin(looks), std::end(looks))
    {}
    template <class Cell, class Key>
    ColumnLooks(std::span<const QvqFieldReport<Cell, Key>> table)
    {
        reserve(table.size());
        for (const auto& column : table)
            push_back(column.Look(static_cast<int>(size())));
    }
    template <class Cell, class Key, size_t N>
    ColumnLooks(const QvqFieldReport<Cell, Key> (&table)[N])
        : ColumnLooks(std::span<const QvqFieldReport<Cell, Key>>(table))
    {}
    template <class Cell, class Key>
    ColumnLooks(const std::vector<QvqFieldReport<Cell, Key>>& table)
        : ColumnLooks(std::span<const QvqFieldReport<Cell, Key>>(table))
    {}
};

// The item index of the column whose cell is made by `cell`. A table that lacks it does not compile where the index
// is a constant.
template <class Cell, class Key>
constexpr int ItemOf(std::span<const QvqFieldReport<Cell, Key>> table, Cell cell)
{
    for (size_t index = 0; index < table.size(); ++index) {
        if (table[index].cell == cell)
            return static_cast<int>(index);
    }
    throw "no column has that cell";
}

template <class Cell, class Key, size_t N>
constexpr int ItemOf(const QvqFieldReport<Cell, Key> (&table)[N], Cell cell)
{
    return ItemOf(std::span<const QvqFieldReport<Cell, Key>>(table), cell);
}

// Adds a record's cells in the order of the table. A column without a cell function gets an empty text.
template <class Row>
void AddCells(CXTPReportRecord& record, std::span<const RecordColumn<Row>> table, const Row& row)
{
    for (const RecordColumn<Row>& column : table) {
        if (column.cell)
            record.AddCell(column.cell(row));
        else
            record.AddText();
    }
}

template <class Row, size_t N>
void AddCells(CXTPReportRecord& record, const RecordColumn<Row> (&table)[N], const Row& row)
{
    AddCells(record, std::span<const RecordColumn<Row>>(table), row);
}

// A record that shows one typed row through a column table, and keeps the row for the view to act on.
template <class Row>
class CTableRecord : public CStockTradeRec
{
public:
    CTableRecord(std::span<const RecordColumn<Row>> table, Row row) : m_row(std::move(row))
    {
        AddCells(*this, table, m_row);
    }

    const Row& GetRow() const { return m_row; }

private:
    Row m_row;
};
