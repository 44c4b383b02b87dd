/*
 * Wraps a QTableWidget as a list of texts that the user cannot edit, and takes over its header,
 * its cell painting and its height. The methods of CListCtrl work on the nested Widget, which
 * keeps captions and alignments in step with Qt's columns. Changes to columns end in UpdateHeader,
 * which decides whether the header shows; changes to the number or height of rows end in
 * FitHeight, which sets the height and both scroll bars once a limit is given.
 */
#include "platform/ui/ListCtrl.h"

#include "platform/ui/QtConvert.h"
#include "platform/ui/QtWindows.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <optional>

namespace {

// Added to the font height for rows and header alike: a font 15 pixels high gives 21.
constexpr int kRowPadding = 6;

class CListHeader : public QHeaderView
{
public:
    CListHeader() : QHeaderView(Qt::Horizontal) {}

    CListCtrl::HeaderPainter customPainter;

    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), fontMetrics().height() + kRowPadding}; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // A painter replaces Qt's drawing entirely, so captions and sort mark then appear only if
        // it draws them.
        if (!customPainter)
            return QHeaderView::paintEvent(event);
        QPainter painter(viewport());
        CDC dc(painter);
        // In viewport coordinates, so it moves with scrolling: a first column 80 wide, scrolled by
        // 30, starts at -30 and is still 80 wide.
        const QRect firstColumn(sectionViewportPosition(0), 0, sectionSize(0), height());
        customPainter(dc, FromQRect(viewport()->rect()), FromQRect(firstColumn));
    }
};

class CListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    CListCtrl::CellPainter customPainter;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Qt draws the background and selection first; a painter then draws on top of them.
        QStyledItemDelegate::paint(painter, option, index);
        if (customPainter) {
            CDC dc(*painter);
            customPainter(dc, FromQRect(option.rect), index.row(), index.column());
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Cells carry no alignment of their own. It is read from the heading, where AddColumn
        // stored it.
        const QVariant align = index.model()->headerData(index.column(), Qt::Horizontal, Qt::TextAlignmentRole);
        option->displayAlignment = Qt::Alignment::fromInt(align.toInt());
        option->state &= ~QStyle::State_HasFocus;
        // The base paint calls this method, so clearing the text here keeps it from showing
        // beneath the painter's own output.
        if (customPainter)
            option->text.clear();
    }
};

} // namespace

class CListCtrl::Widget : public QTableWidget
{
public:
    struct ListColumn
    {
        CString caption;
        Align align;
    };

    CListHeader* header = new CListHeader;
    CListDelegate* delegate = new CListDelegate(this);
    // Parallel to Qt's columns: entry 2 describes column 2, so both must grow and empty together.
    std::vector<ListColumn> columns;
    // Without a value FitHeight leaves the height alone; 0 is a real limit that leaves room for no
    // rows.
    std::optional<int> maxItems;
    std::function<void(int)> onHeaderClick;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    Widget()
    {
        setProperty("qvList", true);
        setHorizontalHeader(header);
        setItemDelegate(delegate);
        setEditTriggers(NoEditTriggers);
        setSelectionBehavior(SelectRows);
        setHorizontalScrollMode(ScrollPerPixel);
        setTabKeyNavigation(false);
        setWordWrap(false);
        header->setMinimumSectionSize(0);
        header->hide();
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
        connect(header, &QHeaderView::sectionResized, this, [this] { FitHeight(); });
    }

    // The header is a child and is destroyed after the members of this class, so a late resize
    // signal must no longer reach FitHeight.
    ~Widget() override { header->disconnect(this); }

    void UpdateHeader()
    {
        const auto hasCaption = [](const ListColumn& column) { return !column.caption.empty(); };
        header->setVisible(header->customPainter || std::ranges::any_of(columns, hasCaption));
        header->viewport()->update();
        // Makes the table recompute the margin that it reserves for the header, which may just
        // have appeared or gone.
        updateGeometries();
        FitHeight();
    }

    void ShowSortMark()
    {
        header->setSortIndicatorShown(sortColumn >= 0);
        header->setSortIndicator(sortColumn, sortOrder);
    }

    // Example: 12 rows of 21 pixels, a limit of 10, a frame of 1, a header 21 high, bars of 15 and
    // a width of 200. The list is too long, which leaves 200 - 2 - 15 = 183 for the columns.
    // Columns of 190 do not fit, so the height is 2 + 21 + 210 + 15 = 248. With 10 rows, 198 would
    // be left and no bar needed.
    void FitHeight()
    {
        if (!maxItems)
            return;
        // The scroll bars are decided here: left to Qt, each would appear to make room for the other.
        const int frame = 2 * frameWidth();
        const bool tooLong = rowCount() > *maxItems;
        const bool tooWide =
            header->length() > width() - frame - (tooLong ? verticalScrollBar()->sizeHint().width() : 0);
        const int height = frame + (header->isHidden() ? 0 : header->sizeHint().height()) +
                           std::min(rowCount(), *maxItems) * verticalHeader()->defaultSectionSize() +
                           (tooWide ? horizontalScrollBar()->sizeHint().height() : 0);
        setVerticalScrollBarPolicy(tooLong ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(tooWide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setFixedHeight(rowCount() == 0 ? 0 : height);
    }

    // A dialog opens wide enough for the columns.
    QSize sizeHint() const override { return {header->length() + 2 * frameWidth(), QTableWidget::sizeHint().height()}; }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QTableWidget::event(event);
        // A scroll area's resizeEvent speaks of the viewport, so the resize of the table itself is
        // caught here. FitHeight reads the width but not the height, so the resize that it causes
        // leads to the same result.
        if (event->type() == QEvent::Resize)
            FitHeight();
        return handled;
    }
};

CListCtrl::CListCtrl(CFormWnd* parent, ControlId id) : CControl(new Widget, parent, id)
{
    EnableSelection(false);
    auto* list = &WidgetOf<Widget>(*this);
    QObject::connect(list->header, &QHeaderView::sectionClicked, [this, list](int column) {
        list->ShowSortMark(); // Qt has moved the mark by itself
        // A copy, so that the handler may replace itself through OnHeaderClick while it runs.
        if (const auto handler = list->onHeaderClick)
            Dispatch([&] { handler(column); });
    });
}

void CListCtrl::AddColumn(const CString& caption, Align align, int width)
{
    auto& list = WidgetOf<Widget>(*this);
    const int column = list.columnCount();
    list.columns.push_back({caption, align});
    list.insertColumn(column);
    auto* heading = new QTableWidgetItem(ToQt(caption));
    heading->setData(Qt::TextAlignmentRole, ToQAlignment(align).toInt());
    list.setHorizontalHeaderItem(column, heading);
    // Existing rows get an empty item in the new column, as AddItem gives new rows.
    for (int item = 0; item < list.rowCount(); ++item)
        list.setItem(item, column, new QTableWidgetItem);
    SetColumnWidth(column, width);
    list.UpdateHeader();
}

// The rows stay, without cells, and still count in GetItemCount; a column added later fills them
// with empty cells.
void CListCtrl::DeleteAllColumns()
{
    auto& list = WidgetOf<Widget>(*this);
    list.columns.clear();
    list.setColumnCount(0);
    list.UpdateHeader();
}

int CListCtrl::GetColumnCount() const
{
    return WidgetOf<Widget>(*this).columnCount();
}

CString CListCtrl::GetColumnCaption(int column) const
{
    // The range check also guards the vector, which is as long as Qt's column count.
    return column >= 0 && column < GetColumnCount() ? WidgetOf<Widget>(*this).columns[column].caption : CString();
}

Align CListCtrl::GetColumnAlign(int column) const
{
    return column >= 0 && column < GetColumnCount() ? WidgetOf<Widget>(*this).columns[column].align : Align::Left;
}

int CListCtrl::GetColumnWidth(int column) const
{
    return WidgetOf<Widget>(*this).columnWidth(column);
}

void CListCtrl::SetColumnWidth(int column, int width)
{
    // A negative width becomes 0, which hides the column's content; the minimum section size of 0
    // permits it.
    WidgetOf<Widget>(*this).setColumnWidth(column, std::max(width, 0));
}

int CListCtrl::AddItem(const std::vector<CString>& texts)
{
    auto& list = WidgetOf<Widget>(*this);
    const int item = list.rowCount();
    list.insertRow(item);
    // Missing texts become empty cells and surplus ones are ignored: with three columns, two texts
    // leave the third cell empty.
    for (int column = 0; column < list.columnCount(); ++column)
        list.setItem(item, column, new QTableWidgetItem(column < std::ssize(texts) ? ToQt(texts[column]) : QString()));
    list.FitHeight();
    return item;
}

void CListCtrl::DeleteAllItems()
{
    auto& list = WidgetOf<Widget>(*this);
    list.setRowCount(0);
    list.FitHeight();
}

int CListCtrl::GetItemCount() const
{
    return WidgetOf<Widget>(*this).rowCount();
}

CString CListCtrl::GetItemText(int item, int column) const
{
    // A cell out of range gives an invalid index, whose data is an empty value.
    return FromQt(WidgetOf<Widget>(*this).model()->index(item, column).data().toString());
}

void CListCtrl::SetItemText(int item, int column, const CString& text)
{
    QAbstractItemModel* model = WidgetOf<Widget>(*this).model();
    // With an invalid index the model changes nothing.
    model->setData(model->index(item, column), ToQt(text));
}

void CListCtrl::EnableSelection(bool enable)
{
    auto& list = WidgetOf<Widget>(*this);
    // Changing the mode does not by itself drop a selected row. Enabling again therefore also
    // loses the current selection.
    list.clearSelection();
    list.setSelectionMode(enable ? Widget::SingleSelection : Widget::NoSelection);
    list.setFocusPolicy(enable ? Qt::StrongFocus : Qt::NoFocus);
}

void CListCtrl::SetItemHeight(int pixels)
{
    auto& list = WidgetOf<Widget>(*this);
    list.verticalHeader()->setDefaultSectionSize(pixels);
    list.FitHeight();
}

void CListCtrl::FitHeightToItems(int maxItems)
{
    auto& list = WidgetOf<Widget>(*this);
    // A negative limit counts as 0. From here on the height follows each change of rows, columns
    // or width.
    list.maxItems = std::max(maxItems, 0);
    list.FitHeight();
}

void CListCtrl::SetCellPainter(CellPainter painter)
{
    WidgetOf<Widget>(*this).delegate->customPainter = std::move(painter);
    Invalidate();
}

void CListCtrl::SetHeaderPainter(HeaderPainter painter)
{
    auto& list = WidgetOf<Widget>(*this);
    list.header->customPainter = std::move(painter);
    // A painter alone makes the header visible, even when no column has a caption.
    list.UpdateHeader();
}

void CListCtrl::OnHeaderClick(std::function<void(int)> handler)
{
    auto& list = WidgetOf<Widget>(*this);
    // Without a handler the sections are not clickable, and Qt then sends no click signal.
    list.header->setSectionsClickable(handler != nullptr);
    list.onHeaderClick = std::move(handler);
}

// Moves only the mark; the rows keep their order. The values are stored so that a click on the
// header can be followed by putting the mark back.
void CListCtrl::SetSortMark(int column, bool ascending)
{
    auto& list = WidgetOf<Widget>(*this);
    list.sortColumn = column;
    list.sortOrder = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    list.ShowSortMark();
}
