// A modal dialog built from a form.
#pragma once

#include "platform/ui/FormWnd.h"

// How a dialog or a message box ended.
enum class DialogResult
{
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
    Close = 8
};

class CDialog : public CFormWnd
{
public:
    CDialog(Form form, CWnd* parent);

    // Builds the form, calls OnInitDialog and runs until EndDialog; then DestroyWindow. The controls can still be read.
    // A dialog object runs once.
    DialogResult DoModal();
    // May be called from OnInitDialog, and then the dialog never shows.
    void EndDialog(DialogResult result);
    void SetWindowText(const CString& title);

protected:
    virtual void OnInitDialog() {}
    // The OK button or Enter.
    virtual void OnOK() { EndDialog(DialogResult::Ok); }
    // The cancel button, Escape or the close box.
    virtual void OnCancel() { EndDialog(DialogResult::Cancel); }

private:
    class Widget;
    bool m_ended = false;
    DialogResult m_result = DialogResult::Cancel;
};
