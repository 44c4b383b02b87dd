/*
 * Lays out and paints a header in bands, with groups of columns on top and each column's own
 * caption in the height left beneath them. SetGroups turns pairs of items into column positions
 * and gives each group a level, from which the rectangles, the size hint and the painting follow.
 * Groups keep positions, so they have to be set again when the model's columns change. A press and
 * a release on one caption become onClick, and a width changed during a mouse move becomes
 * onSizedByUser; both are called without a test for emptiness, so the owner sets them before input
 * arrives.
 */
#include "platform/report/QtReportHeader.h"

#include "platform/base/QtText.h"
#include "platform/report/QtReportLook.h"
#include "platform/ui/Form.h"

#include <QMouseEvent>

using namespace ReportLook;

namespace {

constexpr int kLeastColumnWidth = 16;
constexpr int kSortMarkWidth = 9;
constexpr int kBandPadding = 5;

} // namespace

CReportHeader::CReportHeader(const CReportModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_model(model)
{
    setMinimumSectionSize(kLeastColumnWidth);
    // The signal also comes for widths set by code; m_dragging, true only inside mouseMoveEvent,
    // singles out the user's own drags.
    connect(this, &QHeaderView::sectionResized, this, [this](int column) {
        viewport()->update(); // a group's caption moves with any of its columns
        if (m_dragging)
            onSizedByUser(column);
    });
}

void CReportHeader::SetGroups(std::span<const TreeReportHeaderField> groups)
{
    m_groups.clear();
    for (const TreeReportHeaderField& field : groups) {
        // ColumnOf answers -1 for an item that no column shows. A missing last item fails first <=
        // last just as a reversed pair does, and such a group is left out.
        const int first = m_model.ColumnOf(field.firstItem);
        const int last = m_model.ColumnOf(field.lastItem);
        if (first >= 0 && first <= last)
            m_groups.push_back({ToQt(Caption(field.caption).Text()), first, last});
    }
    // Widest first, so that an outer group comes before those inside it; groups of equal width
    // keep the order in which they were given.
    std::stable_sort(m_groups.begin(), m_groups.end(), [](const Group& left, const Group& right) {
        return left.last - left.first > right.last - right.first;
    });
    // A level is the number of earlier groups that cover this one's first column: spans 0-5, 1-2
    // and 4-4 get levels 0, 1 and 1. Testing the first column is enough as long as groups are
    // nested or apart.
    for (auto group = m_groups.begin(); group != m_groups.end(); ++group) {
        group->level = static_cast<int>(
            std::count_if(m_groups.begin(), group, [&](const Group& outer) { return outer.Covers(group->first); }));
    }
}

int CReportHeader::GetCaptionWidth(int column) const
{
    const CQvtReportCol& source = m_model.ColumnAt(column);
    // The caption is centred, so the mark's room is kept on both sides. A text 40 wide needs 61
    // pixels in a sortable column and 55 in another.
    const int margin = source.IsSortable() ? kSortMarkWidth + 1 : kPadding;
    return TextWidth(fontMetrics(), ToQt(source.GetCaption())) + 2 * margin + 1;
}

int CReportHeader::GetBandHeight() const
{
    return fontMetrics().height() + kBandPadding;
}

QSize CReportHeader::sizeHint() const
{
    int height = GetBandHeight();
    for (int column = 0; column < m_model.columnCount(); ++column) {
        const CQvtReportCol& source = m_model.ColumnAt(column);
        if (!source.IsVisible())
            continue;
        const int breaks = static_cast<int>(std::ranges::count(source.GetCaption(), '\n'));
        // Only the top of the caption's rectangle is used, as its height depends on the present
        // height of the header. With a font 16 high a band is 21, so a two-line caption under one
        // group needs 21 + 21 + 16 = 58.
        height = std::max(height, GetCaptionRect(column).top() + GetBandHeight() + breaks * fontMetrics().height());
    }
    return {length(), height + 1};
}

// Each group over the column takes one band off the top; a column without a group gets the whole
// height.
QRect CReportHeader::GetCaptionRect(int column) const
{
    const auto covers = [column](const Group& group) { return group.Covers(column); };
    const int top = static_cast<int>(std::ranges::count_if(m_groups, covers)) * GetBandHeight();
    return {sectionViewportPosition(column), top, sectionSize(column), height() - top};
}

QRect CReportHeader::GetGroupRect(const Group& group) const
{
    // Starts null, and uniting a null rectangle with another gives the other. It stays null when
    // all the group's columns are hidden, and paintEvent then skips the group.
    QRect rect;
    for (int column = group.first; column <= group.last; ++column) {
        if (!isSectionHidden(column))
            rect |= QRect(sectionViewportPosition(column), group.level * GetBandHeight(), sectionSize(column),
                          GetBandHeight());
    }
    return rect;
}

void CReportHeader::PaintCell(QPainter& painter, const QRect& rect, const QString& caption) const
{
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), kHeaderLine);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, kHeaderLine);
    DrawLines(painter, rect.adjusted(1, 0, -2, -1), caption, Qt::AlignHCenter);
}

void CReportHeader::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    painter.fillRect(rect(), kHeaderFill);
    painter.fillRect(0, height() - 1, width(), 1, kHeaderLine);
    painter.setPen(kText);
    for (const Group& group : m_groups) {
        if (const QRect cell = GetGroupRect(group); !cell.isEmpty())
            PaintCell(painter, cell, group.caption);
    }
    const SortState sort = m_model.GetSort();
    for (int column = 0; column < m_model.columnCount(); ++column) {
        QRect cell = GetCaptionRect(column);
        if (!cell.intersects(rect()))
            continue;
        const CQvtReportCol& source = m_model.ColumnAt(column);
        PaintCell(painter, cell, ToQt(source.GetCaption()));
        if (source.GetItemIndex() == sort.item) {
            // Narrows the cell to its right end, where GetCaptionWidth keeps room: a cell ending
            // at 99 has its arrow centred between 88 and 99.
            cell.setLeft(cell.right() - kSortMarkWidth - 2);
            DrawArrow(painter, cell, sort.direction == SortDirection::Ascending ? Qt::UpArrow : Qt::DownArrow, kAccent);
        }
    }
}

// logicalIndexAt looks at the horizontal position alone, so the caption's rectangle rules out the
// group bands above it. With a grip of 4, a section from 100 to 199 answers from 104 to 195.
int CReportHeader::CaptionAt(QPoint point) const
{
    const int column = logicalIndexAt(point);
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    return column >= 0 && GetCaptionRect(column).adjusted(grip, 0, -grip, 0).contains(point) ? column : -1;
}

// Any button but the left clears the remembered column. The base class sees the press in either
// case, since it starts the resizing.
void CReportHeader::mousePressEvent(QMouseEvent* event)
{
    m_pressedColumn = event->button() == Qt::LeftButton ? CaptionAt(event->pos()) : -1;
    QHeaderView::mousePressEvent(event);
}

// Qt delivers the second press of a quick pair as a double click; handing it on as a press lets
// the next release complete a second click.
void CReportHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Two quick clicks on a caption sort twice; on a grip they fit the column.
    if (CaptionAt(event->pos()) >= 0)
        mousePressEvent(event);
    else
        QHeaderView::mouseDoubleClickEvent(event);
}

void CReportHeader::mouseMoveEvent(QMouseEvent* event)
{
    // The base class resizes the section and emits sectionResized within this call, so the flag
    // needs to stand only around it.
    m_dragging = true;
    QHeaderView::mouseMoveEvent(event);
    m_dragging = false;
}

void CReportHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    // Cleared before the callback, so one press gives at most one click, and a release on another
    // caption gives none.
    const int column = std::exchange(m_pressedColumn, -1);
    if (column >= 0 && column == CaptionAt(event->pos()))
        onClick(column);
}
