// A strip of tabs, each of which owns a view that the strip created by class name. The tabs are buttons that wrap
// onto as many lines as they need.
#pragma once

#include "platform/ui/FormView.h"

class CTabCtrlEx : public CControl
{
public:
    // The command of a tab's context menu that closes the current tab with its view.
    static constexpr ControlId kCloseCommand{9169};

    CTabCtrlEx(CFormWnd* parent, ControlId id);
    ~CTabCtrlEx() override;

    // Creates a view of the class in a new tab at the index (the end when out of range), selects it and gives it its
    // initial update; `prepare` runs between the creation of its window and that update. Null for an unknown class.
    CFormView* AddView(const CString& caption, const CString& className, int index,
                       const std::function<void(CFormView&)>& prepare = {});
    int GetItemCount() const;
    // -1 without tabs.
    int GetCurSel() const;
    // Null for an index without a tab.
    CFormView* GetView(int index) const;
    CFormView* GetActiveView() const { return GetView(GetCurSel()); }
    CString GetViewName(int index) const;
    // The tab's caption; nothing for an index without a tab.
    void SetViewName(int index, const CString& caption);
    // Selects the tab and shows its view, without the selection hooks.
    void SetActiveView(int index);
    // Enables the view of the tab and gives it the focus.
    void ActivateView(int index);
    // The tab goes at once; its view is deleted as soon as none of its handlers runs.
    void DeleteView(int index);
    // Around a change of tab that the user makes.
    void SetSelectionHooks(std::function<void()> changing, std::function<void()> changed);

private:
    class Widget;
    struct Tab;

    void Select(int index);
    void UserSelects(int index);

    std::vector<std::unique_ptr<Tab>> m_tabs;
    int m_current = -1;
    std::function<void()> m_changing;
    std::function<void()> m_changed;
};
