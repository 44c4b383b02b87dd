/*
 * Builds a row by appending cells, so the order of the Add calls fixes the item indexes: the first
 * cell added is item 0. The cells live on the heap, so a returned reference survives later
 * additions.
 */
#include "platform/report/Record.h"

CXTPReportRecordItem& CXTPReportRecord::AddCell(std::unique_ptr<CXTPReportRecordItem> cell)
{
    return *m_items.emplace_back(std::move(cell));
}

CXTPReportRecordItemText& CXTPReportRecord::AddText(CString text)
{
    return AddItem<CXTPReportRecordItemText>(std::move(text));
}

CReportRecordItemNumber& CXTPReportRecord::AddNumber(double value, const char* format)
{
    return AddItem<CReportRecordItemNumber>(value, format);
}

CReportRecordItemNumber& CXTPReportRecord::AddNumber(const CString& text)
{
    return AddItem<CReportRecordItemNumber>(text);
}

CReportRecordItemNumber& CXTPReportRecord::AddFigure(std::optional<double> value, const char* format)
{
    return value ? AddNumber(*value, format) : AddNumber(CString());
}

void CXTPReportRecord::ReplaceItem(int item, std::unique_ptr<CXTPReportRecordItem> cell)
{
    // The old cell is destroyed here, so a reference kept from its Add call dangles; an index
    // without a cell throws std::out_of_range.
    m_items.at(item) = std::move(cell);
}

CellMetrics CXTPReportRecord::GetItemMetrics(int /*row*/, int item) const
{
    const CXTPReportRecordItem* cell = GetItem(item);
    return cell ? cell->GetMetrics() : CellMetrics{};
}

CXTPReportRecord& CXTPReportRecord::AddChild(std::unique_ptr<CXTPReportRecord> child)
{
    // Must come before the move, which leaves child null.
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}
