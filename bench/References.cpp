/*
 * Times how long two plain Qt tables take to show an XML reply, from parsing it to the first paint
 * with all its rows. Both entry points build their table and hand Show a function that fills it.
 * Show opens the window, starts the stopwatch, parses, fills, and runs the event loop until that
 * paint.
 */
#include "bench/References.h"

#include "host/core/LiveScreen.h"
#include "platform/proxy/ReplyDocument.h"

#include <QTableWidget>

namespace {

class CStringModel : public QAbstractTableModel
{
public:
    void Reset(TextRows rows)
    {
        // The view learns the new row and column counts from the reset, so the rows may change
        // only between these two calls.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(m_rows.size()); }
    int columnCount(const QModelIndex&) const override
    {
        // The first row decides for all: data() indexes unchecked, so no row may have fewer
        // fields.
        return m_rows.empty() ? 0 : static_cast<int>(m_rows.front().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QString::fromStdString(m_rows[index.row()][index.column()]) : QVariant();
    }

private:
    TextRows m_rows;
};

template <class Range>
int CountOf(const Range& range)
{
    return static_cast<int>(std::distance(range.begin(), range.end()));
}

// `fill` gets the block of rows, and how many fields each has.
Cost Show(QTableView& table, const CString& reply, int rows, const std::function<void(pugi::xml_node, int)>& fill)
{
    table.resize(kWindowSize);
    const CPaintWatch opened(table, [] { return true; });
    table.show();
    opened.Wait();

    // The condition keeps a paint of the still empty table from ending the wait.
    const CPaintWatch filled(table, [&] { return table.model()->rowCount() == rows; });
    const double heapBefore = HeapInUse();
    const CStopwatch stopwatch;
    {
        // The parsed document dies with this block, so its parsing is timed but its memory is not
        // counted as held.
        pugi::xml_document document;
        const pugi::xml_node block = LoadXmlRoot(document, reply, kReplyRoot).first_child();
        fill(block, CountOf(block.first_child().attributes()));
    }
    filled.Wait();
    return {stopwatch.Seconds(), HeapInUse() - heapBefore};
}

} // namespace

Cost ShowAsFloor(const CString& reply, int rows)
{
    CStringModel model;
    QTableView table;
    table.setModel(&model);
    return Show(table, reply, rows, [&](pugi::xml_node block, int fields) {
        TextRows texts;
        for (const pugi::xml_node element : block) {
            Texts& row = texts.emplace_back();
            row.reserve(fields);
            for (pugi::xml_attribute field = element.first_attribute(); field; field = field.next_attribute())
                row.emplace_back(field.value());
        }
        model.Reset(std::move(texts));
    });
}

Cost ShowAsItems(const CString& reply, int rows)
{
    QTableWidget table;
    return Show(table, reply, rows, [&](pugi::xml_node block, int fields) {
        // setItem needs existing cells, so both counts are set before the items, which the table
        // then owns.
        table.setColumnCount(fields);
        table.setRowCount(CountOf(block.children()));
        int row = 0;
        for (const pugi::xml_node element : block) {
            int column = 0;
            for (pugi::xml_attribute field = element.first_attribute(); field; field = field.next_attribute())
                table.setItem(row, column++, new QTableWidgetItem(QString::fromUtf8(field.value())));
            ++row;
        }
    });
}
