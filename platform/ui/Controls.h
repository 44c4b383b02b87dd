// The standard controls: label, buttons, combo, edit box and date picker.
#pragma once

#include "platform/base/Time.h"
#include "platform/ui/Control.h"
#include "platform/ui/Drawing.h"

#include <optional>

// Always plain text: what a server sent is never read as markup.
class CStatic : public CControl
{
public:
    CStatic(CFormWnd* parent, ControlId id);

    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    // The background stays that of the parent.
    void SetTextColor(COLORREF color);
    void SetFont(const FontStyle& font);
    FontStyle GetFont() const;
};

// What push buttons, check boxes and radio buttons share.
class CButtonBase : public CControl
{
public:
    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    void SetTextColor(COLORREF color);

protected:
    CButtonBase(QWidget* button, CFormWnd* parent, ControlId id);
};

class CButton : public CButtonBase
{
public:
    CButton(CFormWnd* parent, ControlId id);

    // Draws the button in the accent colour, as the one that the user most likely wants.
    void SetPrimary();
    // Draws a small downward arrow at the right edge.
    void ShowMenuArrow();
};

// A check box, or a radio button.
class CCheckButton : public CButtonBase
{
public:
    enum class Look
    {
        CheckBox,
        Radio
    };

    CCheckButton(CFormWnd* parent, ControlId id, Look look = Look::CheckBox);

    void SetCheck(bool checked);
    bool GetCheck() const;
};

// A drop-down list that is as wide as its texts. Each item carries a number, usually an enum's.
// Adding items selects none.
class CComboBox : public CControl
{
public:
    static constexpr int kNone = -1;

    CComboBox(CFormWnd* parent, ControlId id);

    void ResetContent();
    template <class Data = int>
    int AddString(const CString& text, Data data = {})
    {
        return InsertItem(GetCount(), text, static_cast<int>(data));
    }
    int InsertItem(int index, const CString& text, int data);

    int GetCount() const;
    int GetCurSel() const;
    void SetCurSel(int index);
    // Empty, and 0, for an index without an item.
    CString GetLBText(int index) const;
    int GetItemData(int index) const;
    CString GetWindowText() const { return GetLBText(GetCurSel()); }

    template <class Data = int>
    std::optional<Data> GetSelectedData() const
    {
        return GetCurSel() == kNone ? std::nullopt : std::optional(static_cast<Data>(GetItemData(GetCurSel())));
    }

    // False, leaving the selection as it is, when no item has that data.
    template <class Data>
    bool SelectData(Data data)
    {
        const int index = FindData(static_cast<int>(data));
        if (index != kNone)
            SetCurSel(index);
        return index != kNone;
    }

private:
    int FindData(int data) const;
};

class CEdit : public CControl
{
public:
    CEdit(CFormWnd* parent, ControlId id);

    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    void SetLimitText(int characters);
    void SelectAll();
    // Masks what is typed.
    void SetPassword();
    // Grey text that shows while the box is empty.
    void SetCueBanner(const CString& text);
    // Accepts only digits and, with decimals above 0, one point and that many digits after it.
    void AcceptNumbersOnly(int decimals);
    // Enter in the box runs that button's command when the button is enabled.
    void SetEnterCommand(ControlId button);
};

// Shows a day as the screens write it, with a calendar, and starts at the clock's now. Picking a day keeps its time.
class CDateTimeCtrl : public CControl
{
public:
    CDateTimeCtrl(CFormWnd* parent, ControlId id);

    CTime GetTime() const;
    void SetTime(CTime time);
    // Whole days, both included.
    void SetRange(CTime first, CTime last);
    // Called just before the calendar opens.
    void OnDropDown(std::function<void()> handler);
};
