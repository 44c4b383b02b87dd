/*
 * Answers what the grid asks of a cell: a caption to show, a key to sort by and metrics to draw.
 * The default key and metrics both come from GetCaption, so a class that overrides it alone
 * changes sorting and drawing together. Check boxes and buttons start from the bare look instead
 * and add their own content to it.
 */
#include "platform/report/RecordItem.h"

#include "platform/base/Big5.h"
#include "platform/base/DigitGroups.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/report/NumberText.h"

SortKey CXTPReportRecordItem::GetSortKey() const
{
    return Big5SortKey(GetCaption());
}

CellMetrics CXTPReportRecordItem::GetMetrics() const
{
    CellMetrics metrics = GetLook();
    metrics.text = GetCaption();
    return metrics;
}

CellMetrics CXTPReportRecordItem::GetLook() const
{
    return {.color = m_color, .background = m_background, .bold = m_bold, .link = m_link};
}

CXTPReportRecordItem& CXTPReportRecordItem::SetTextColor(COLORREF color)
{
    m_color = color;
    return *this;
}

CXTPReportRecordItem& CXTPReportRecordItem::SetBackgroundColor(COLORREF color)
{
    m_background = color;
    return *this;
}

CXTPReportRecordItem& CXTPReportRecordItem::SetBold(bool bold)
{
    m_bold = bold;
    return *this;
}

CXTPReportRecordItem& CXTPReportRecordItem::SetLink(bool link)
{
    m_link = link;
    return *this;
}

SortKey CReportRecordItemProdID::GetSortKey() const
{
    return Big5SortKey(m_id.empty() ? GetCaption() : m_id);
}

void CXTPReportRecordItemNumber::SetValue(double value)
{
    m_value = value;
    // A caption left in place would go on hiding the new value.
    m_caption.reset();
}

CString CXTPReportRecordItemNumber::GetCaption() const
{
    if (m_caption)
        return *m_caption;
    return m_format ? Format(m_format, m_value) : FormatCellNumber(m_value);
}

CReportRecordItemNumber::CReportRecordItemNumber(const CString& text)
    : CXTPReportRecordItemNumber(CaptionSortValue(text))
{
    // The base holds the figure for sorting, while the caption keeps the decimals as written.
    SetCaption(text);
}

CString CReportRecordItemNumber::GetCaption() const
{
    // Qualified, as a plain call would recurse without end. A caption that was set passes through
    // the grouping too.
    return GroupDigits(CXTPReportRecordItemNumber::GetCaption());
}

CString CXTPReportRecordItemDateTime::GetCaption() const
{
    return m_time.IsSet() ? m_time.Text(m_writing) : CString();
}

CellMetrics CQvtRecItemCheck::GetMetrics() const
{
    CellMetrics metrics = GetLook();
    metrics.check = CellCheck{.checked = m_checked};
    return metrics;
}

CellMetrics CQvtRecItemButton::GetMetrics() const
{
    CellMetrics metrics = GetLook();
    metrics.buttons = m_buttons;
    return metrics;
}

SortKey CQvtRecItemButtonText::GetSortKey() const
{
    // By number 9 comes before 10, whereas as text "10" would come first.
    return CaptionSortValue(GetCaption());
}
