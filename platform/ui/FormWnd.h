// A window whose controls are laid out from a form.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <vector>

class CFormWnd : public CWnd
{
public:
    ~CFormWnd() override;

    UINT GetFormId() const { return m_form.id; }

    // The control of the form with that id; null when there is none or it is of another class.
    // The keys that a window looks at before the control with the focus does, wherever it is inside the window.
    enum class Key
    {
        Enter,
        F4
    };
    // The handler returns true to keep the key from the control.
    void OnKeyDown(std::function<bool(Key)> handler);

    template <class Control = CControl>
    Control* GetDlgItem(ControlId id) const
    {
        return dynamic_cast<Control*>(FindControl(id));
    }

protected:
    CFormWnd(QWidget* widget, CWnd* parent, Form form);

    // Places the controls, once. A view lies flush with its frame; a dialog has margins.
    void BuildForm(bool margins);

private:
    friend class CControl;
    friend class CFormBuilder;
    CControl* FindControl(ControlId id) const;
    CControl* FindDeclared(ControlId id) const;

    Form m_form;
    bool m_built = false;
    QWidget* m_shelf; // a hidden child, which holds the controls that the form has not placed
    std::vector<CControl*> m_controls;
    std::vector<std::unique_ptr<CControl>> m_standardControls;
};
