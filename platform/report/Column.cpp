/*
 * Holds a column's look, caption and picker, and has the view update the column by its position
 * when they change. Setting the same caption or visibility again causes no update.
 */
#include "platform/report/Column.h"

#include "platform/report/Picker.h"
#include "platform/report/QtReportView.h"
#include "platform/ui/Form.h"

CQvtReportCol::CQvtReportCol(CReportView& view, int position, const ColumnLook& field)
    : m_view(view), m_position(position), m_field(field), m_caption(Caption(field.caption).Text())
{
    m_field.visible = field.visible && !field.exportOnly;
}

CQvtReportCol::CQvtReportCol(CReportView& view, int position, const ColumnLook& field, CString caption)
    : CQvtReportCol(view, position, field)
{
    m_caption = std::move(caption);
}

// Defined here, where Picker.h is included, because the unique_ptr needs the complete picker type
// to delete it.
CQvtReportCol::~CQvtReportCol() = default;

void CQvtReportCol::SetCaption(const CString& caption)
{
    if (std::exchange(m_caption, caption) != caption)
        m_view.UpdateColumn(m_position);
}

void CQvtReportCol::SetVisible(bool visible)
{
    // An export-only column stays hidden even when asked to show.
    visible = visible && !m_field.exportOnly;
    if (std::exchange(m_field.visible, visible) != visible)
        m_view.UpdateColumn(m_position);
}

void CQvtReportCol::SetPicker(std::unique_ptr<CQvtPicker> picker)
{
    m_picker = std::move(picker);
    m_view.Editor().CloseList();
    m_view.UpdateColumn(m_position);
}
