/*
 * Ties a control to its form: construction enters it in the form's list, destruction takes it out,
 * and its changes reach the parent as commands.
 */
#include "platform/ui/Control.h"

#include "platform/ui/FormWnd.h"
#include "platform/ui/QtWindows.h"

CControl::CControl(QWidget* widget, CFormWnd* parent, ControlId id) : CWnd(widget, parent), m_form(parent), m_id(id)
{
    // Looked up before the control joins the list, where it would find itself.
    if (parent->FindDeclared(id))
        FailForm(parent->GetFormId(), id, "declared twice");
    parent->m_controls.push_back(this);
    widget->setObjectName(QString::number(static_cast<int>(id)));
    // Changing the parent hides a widget, so it has to be shown afterwards.
    widget->setParent(parent->m_shelf);
    widget->show();
}

CControl::~CControl()
{
    // If the form went first, its list is gone too and must not be touched.
    if (m_form)
        std::erase(m_form->m_controls, this);
    m_form = nullptr;
}

bool CControl::IsWindow() const
{
    return m_placed && CWnd::IsWindow();
}

void CControl::NotifyParent()
{
    if (CWnd* parent = GetParent(); parent && CWnd::IsWindow())
        parent->SendCommand(m_id);
}
