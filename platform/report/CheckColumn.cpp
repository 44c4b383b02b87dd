/*
 * Reads one row's tick and switches them all from the header, whose state follows header clicks
 * only, not single rows.
 */
#include "platform/report/CheckColumn.h"

#include "platform/report/ReportCtrl.h"

bool IsItemChecked(const CXTPReportRecord& record, int item)
{
    const auto* box = record.GetItem<CQvtRecItemCheck>(item);
    return box && box->IsChecked();
}

void CCheckAllHeader::OnHeaderClick(CQvtReportCtrl& report, const ReportNotify& notify)
{
    if (notify.item != m_item)
        return;
    m_allChecked = !m_allChecked;
    report.CheckAllItems(m_allChecked, m_item);
}
