#include "framework/report/ViewVirtualReport.h"

#include "platform/report/DisplayRows.h"

#include <algorithm>
#include <numeric>

// The one record that answers for every row.
class CViewVirtualReport::CTemplateRecord : public CXTPReportRecord
{
public:
    explicit CTemplateRecord(const CViewVirtualReport& view) : m_view(view) {}

    CellMetrics GetItemMetrics(int row, int item) const override { return m_view.GetRowCell(row, item); }

private:
    const CViewVirtualReport& m_view;
};

CViewVirtualReport::CViewVirtualReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                                       std::span<const TreeReportHeaderField> groups)
    : CViewTitleReport(form, traits, columns, groups)
{
    OnMessage(NM_REPORT_SORT_CHANGED, [this](const ReportNotify&) { ArrangeLines(); });
    OnMessage(WM_REPORT_MAP_ROW, [this](int row) -> LRESULT { return GetLine(row) ? GetLine(row)->stripe : -1; });
    OnMessage(WM_REPORT_ACTION_ALLOWED, [this](const ReportNotify& notify) -> LRESULT {
        return GetLine(notify.row) && IsRowActionAllowed(*GetLine(notify.row), notify.item);
    });
    OnMessage(WM_REPORT_TOOLTIP,
              [this](const ReportNotify& notify, CString* text) { *text = GetRowCell(notify.row, notify.item).text; });
}

const CViewVirtualReport::Line* CViewVirtualReport::GetLine(int row) const
{
    return row >= 0 && row < std::ssize(m_lines) ? &m_lines[row] : nullptr;
}

RecordVariant CViewVirtualReport::GetRecordData(int row)
{
    const Line* line = GetLine(row);
    return line ? RecordVariant(OrderRow{line->kind, GetEntryOrder(line->entry)}) : RecordVariant();
}

CellMetrics CViewVirtualReport::GetRowCell(int row, int item) const
{
    const Line* line = GetLine(row);
    return line ? GetCellValue(line->entry, line->kind, item) : CellMetrics{};
}

CString CViewVirtualReport::GetCellText(int row, int item)
{
    return GetRowCell(row, item).GetPlainText();
}

void CViewVirtualReport::ClearRecords()
{
    m_entryCount = 0;
    m_lines.clear();
    CViewTitleReport::ClearRecords();
}

void CViewVirtualReport::ShowEntries(size_t count)
{
    m_entryCount = static_cast<int>(count);
    ArrangeLines();
    m_report.AdjustColWidth();
}

std::vector<int> CViewVirtualReport::SortEntries() const
{
    SortOrder order{m_report.GetSortItem(), m_report.GetSortStatus()};
    if (order.direction == SortDirection::None)
        order = GetDefaultSort();
    if (order.direction == SortDirection::None) {
        std::vector<int> entries(m_entryCount);
        std::iota(entries.begin(), entries.end(), 0);
        return entries;
    }
    const int sorted = std::max(m_entryCount - std::clamp(GetTrailingEntries(), 0, m_entryCount), 0);
    std::vector<EntrySortKey> keys;
    keys.reserve(sorted);
    for (int entry = 0; entry < sorted; ++entry)
        keys.push_back(BuildSortKey(entry, order.item));
    std::vector<int> entries = SortPlaces(keys, order.direction);
    for (int entry = sorted; entry < m_entryCount; ++entry)
        entries.push_back(entry);
    return entries;
}

void CViewVirtualReport::ArrangeLines()
{
    m_lines.clear();
    int stripe = 0;
    for (const int entry : SortEntries()) {
        m_lines.push_back({entry, RowKind::Order, stripe});
        if (HasSecondLeg(entry))
            m_lines.push_back({entry, RowKind::SecondLeg, stripe});
        ++stripe;
    }
    m_report.SetVirtualMode(std::make_unique<CTemplateRecord>(*this), static_cast<int>(m_lines.size()));
}
