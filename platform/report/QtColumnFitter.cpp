/*
 * Samples rows at construction and derives column widths from the size hints of their cells, the
 * caption and the column's own set width. Fit, FitAll and FitNew measure first and then set widths
 * on the view. The last two finish by widening columns under group captions that do not yet fit,
 * which has to come last because it reads the widths just set.
 */
#include "platform/report/QtColumnFitter.h"

#include "platform/report/QtReportLook.h"
#include "platform/report/QtReportView.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr int kRowsFromTop = 25;
constexpr int kRowsSpread = 25;
constexpr int kMostFittedWidth = 420;
constexpr int kGridLineWidth = 1;

} // namespace

// A bounded sample: the rows in view, and others spread evenly down to the last one, where the totals are. The width
// of a cell is its delegate's size hint.
CColumnFitter::CColumnFitter(CReportView& view) : m_view(view)
{
    const int count = view.Model().rowCount();
    const bool takeAll = count <= kRowsFromTop + kRowsSpread;
    // rowAt gives -1 where there is no row, which the clamp turns into 0; near the end it backs up
    // so that 25 rows still follow.
    const int top = takeAll ? 0 : std::clamp(view.rowAt(0), 0, count - kRowsFromTop);
    for (int row = top; row < (takeAll ? count : top + kRowsFromTop); ++row)
        m_rows.push_back(row);
    for (std::int64_t step = 0; !takeAll && step < kRowsSpread; ++step)
        m_rows.push_back(static_cast<int>(step * (count - 1) / (kRowsSpread - 1)));
}

int CColumnFitter::Measure(int column) const
{
    return Measure(std::span(&column, 1)).front();
}

std::vector<int> CColumnFitter::Measure(std::span<const int> columns) const
{
    const CReportModel& model = m_view.Model();
    QStyleOptionViewItem option;
    // A valid rectangle makes the size hint ignore the column's present width, so an earlier fit
    // has no effect on this one.
    option.rect = QRect(0, 0, kMostFittedWidth, m_view.verticalHeader()->defaultSectionSize());
    const QAbstractItemDelegate& delegate = *m_view.itemDelegate();
    std::vector<int> widths(columns.size(), 0);
    for (const int row : m_rows) {
        for (std::size_t place = 0; place < columns.size(); ++place) {
            const int column = columns[place];
            // Even a column of fixed width must have room for what is clicked.
            if (!model.ColumnAt(column).m_field.fitToText) {
                const CellMetrics metrics = model.MetricsAt(row, column);
                if (metrics.buttons.empty() && !metrics.check && !metrics.field)
                    continue;
            }
            widths[place] =
                std::max(widths[place], delegate.sizeHint(option, model.index(row, column)).width() + kGridLineWidth);
        }
    }
    for (std::size_t place = 0; place < columns.size(); ++place) {
        const ColumnLook& field = model.ColumnAt(columns[place]).m_field;
        // The cap holds back only the content: cells needing 600 give 420, but a set width or a
        // caption wider than that still wins.
        widths[place] = std::max(
            {std::min(widths[place], kMostFittedWidth), field.width, m_view.Header().GetCaptionWidth(columns[place])});
    }
    return widths;
}

void CColumnFitter::Fit(int column) const
{
    const CQvtReportCol& source = m_view.Model().ColumnAt(column);
    if (source.IsVisible() && !source.m_sizedByUser)
        m_view.setColumnWidth(column, Measure(column));
}

void CColumnFitter::FitAll() const
{
    std::vector<int> columns;
    for (int column = 0; column < m_view.Model().columnCount(); ++column) {
        const CQvtReportCol& source = m_view.Model().ColumnAt(column);
        if (source.IsVisible() && !source.m_sizedByUser)
            columns.push_back(column);
    }
    const std::vector<int> widths = Measure(columns);
    for (std::size_t place = 0; place < columns.size(); ++place)
        m_view.setColumnWidth(columns[place], widths[place]);
    WidenForGroups();
}

void CColumnFitter::FitNew() const
{
    const int count = m_view.Model().columnCount();
    std::vector<int> shown;
    for (int column = 0; column < count; ++column) {
        if (m_view.Model().ColumnAt(column).IsVisible())
            shown.push_back(column);
    }
    const std::vector<int> widths = Measure(shown);
    std::unordered_map<int, int> columnsOfWidth;
    for (const int width : widths)
        ++columnsOfWidth[width];
    // Without shown columns there is no commonest width to take. For widths of 80, 80 and 120 the
    // default becomes 80, and only the third column still differs below.
    if (!columnsOfWidth.empty()) {
        const auto most = std::ranges::max_element(columnsOfWidth, {}, [](const auto& width) { return width.second; });
        m_view.horizontalHeader()->setDefaultSectionSize(most->first);
    }
    for (std::size_t place = 0; place < shown.size(); ++place)
        m_view.setColumnWidth(shown[place], widths[place]); // nothing to do where the width is already right
    WidenForGroups();
}

void CColumnFitter::WidenForGroups() const
{
    const CReportHeader& header = m_view.Header();
    for (const CReportHeader::Group& group : header.GetGroups()) {
        int missing = ReportLook::TextWidth(header.fontMetrics(), group.caption) + 2 * ReportLook::kPadding;
        std::vector<int> free;
        for (int column = group.first; column <= group.last; ++column) {
            missing -= m_view.columnWidth(column);
            const CQvtReportCol& source = m_view.Model().ColumnAt(column);
            if (source.IsVisible() && !source.m_sizedByUser)
                free.push_back(column);
        }
        for (; missing > 0 && !free.empty(); free.pop_back()) {
            // Dividing by the columns still to come leaves no remainder behind: 10 missing over
            // three columns goes out as 3, 3 and 4, from the right. With no column free to grow,
            // the caption is left short of room.
            const int share = missing / static_cast<int>(free.size());
            m_view.setColumnWidth(free.back(), m_view.columnWidth(free.back()) + share);
            missing -= share;
        }
    }
}
