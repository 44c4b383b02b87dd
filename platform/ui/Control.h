// A child control of a form. A window declares one as a member: CComboBox m_side{this, IDC_SIDE};
#pragma once

#include "platform/ui/Wnd.h"

class CFormWnd;

// The widget exists from construction, so a control can always be filled and read. Its object name is the decimal id.
class CControl : public CWnd
{
public:
    ~CControl() override;

    ControlId GetDlgCtrlID() const { return m_id; }
    // Whether the parent's form has been built and contains this control.
    bool IsWindow() const override;

protected:
    CControl(QWidget* widget, CFormWnd* parent, ControlId id);

    // Runs the parent's command handler for this control.
    void NotifyParent();

private:
    friend class CFormBuilder;
    friend class CFormWnd;
    CFormWnd* m_form; // null once the form is gone
    ControlId m_id;
    bool m_placed = false;
};
