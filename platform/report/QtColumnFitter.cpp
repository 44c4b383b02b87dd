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
    const int top = takeAll ? 0 : std::clamp(view.rowAt(0), 0, count - kRowsFromTop);
    for (int row = top; row < (takeAll ? count : top + kRowsFromTop); ++row)
        m_rows.push_back(row);
    for (std::int64_t step = 0; !takeAll && step < kRowsSpread; ++step)
        m_rows.push_back(static_cast<int>(step * (count - 1) / (kRowsSpread - 1)));
}

int CColumnFitter::Measure(int column) const
{
    const CReportModel& model = m_view.Model();
    const ColumnLook& field = model.ColumnAt(column).m_field;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, kMostFittedWidth, m_view.verticalHeader()->defaultSectionSize());
    const QAbstractItemDelegate& delegate = *m_view.itemDelegate();
    int width = 0;
    for (const int row : m_rows) {
        // Even a column of fixed width must have room for what is clicked.
        if (!field.fitToText) {
            const CellMetrics metrics = model.MetricsAt(row, column);
            if (metrics.buttons.empty() && !metrics.check && !metrics.field)
                continue;
        }
        width = std::max(width, delegate.sizeHint(option, model.index(row, column)).width() + kGridLineWidth);
    }
    return std::max({std::min(width, kMostFittedWidth), field.width, m_view.Header().GetCaptionWidth(column)});
}

void CColumnFitter::Fit(int column) const
{
    const CQvtReportCol& source = m_view.Model().ColumnAt(column);
    if (source.IsVisible() && !source.m_sizedByUser)
        m_view.setColumnWidth(column, Measure(column));
}

void CColumnFitter::FitAll() const
{
    for (int column = 0; column < m_view.Model().columnCount(); ++column)
        Fit(column);
    WidenForGroups();
}

void CColumnFitter::FitNew() const
{
    const int count = m_view.Model().columnCount();
    std::vector<int> widths(count);
    std::unordered_map<int, int> columnsOfWidth;
    for (int column = 0; column < count; ++column) {
        if (m_view.Model().ColumnAt(column).IsVisible())
            ++columnsOfWidth[widths[column] = Measure(column)];
    }
    if (!columnsOfWidth.empty()) {
        const auto most = std::ranges::max_element(columnsOfWidth, {}, [](const auto& width) { return width.second; });
        m_view.horizontalHeader()->setDefaultSectionSize(most->first);
    }
    for (int column = 0; column < count; ++column) {
        if (m_view.Model().ColumnAt(column).IsVisible())
            m_view.setColumnWidth(column, widths[column]); // nothing to do where the width is already right
    }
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
            const int share = missing / static_cast<int>(free.size());
            m_view.setColumnWidth(free.back(), m_view.columnWidth(free.back()) + share);
            missing -= share;
        }
    }
}
