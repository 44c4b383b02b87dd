// A warrant container: two strips of tabs, each tab a pane for one filter of the host. The containers of the
// warrant screens differ only in data: how many tabs a strip takes, the layout they start and fall back to, and
// which of the host's calls they hand on to their panes.
#pragma once

#include "framework/host/WarrantMessages.h"
#include "framework/view/ViewBaseFooter.h"
#include "platform/ui/TabCtrl.h"

#include <functional>
#include <map>

// What a container asks of the panes that it opens.
class IWarrantTabPane
{
public:
    virtual ~IWarrantTabPane() = default;
    // Where the pane sends its close and layout messages.
    virtual void SetContainerWnd(HWND container) = 0;
    virtual void SetTabCaption(const CString& caption) = 0;
    virtual void SetLayoutMode(int mode) = 0;
};

struct TabContainerTraits
{
    int mostTabs = 0;                // a strip that holds this many refuses another
    int startLayout = 1;             // the layout when created, and after a strip's first tab closes
    bool forwardsConnect = true;     // false: only a lost connection, and its coming back, reach the panes
    bool forwardsActivation = false; // the host's activation reaches the strips' shown panes
    bool forwardsAccounts = false;   // the host's choice of account reaches every pane
    const char* logSource = "CTabCtrlEx";
};

class CWarrantTabContainer : public CViewBaseFooter
{
public:
    CWarrantTabContainer(const Form& form, const TabContainerTraits& traits, ControlId first, ControlId second);

    bool DoActive(bool active) override;
    void EnableDeal(const CString& tsid, bool connected) override;
    bool SetQueryData(const CString& account, bool query) override;

protected:
    void OnInitialUpdate() override;

    // The pane of the strip's tab with this caption, or of a new tab of the class at the end, given the container's
    // window, caption and layout. Null, after the message, when the strip is full; null when no pane was made.
    CViewBase* OpenTab(CTabCtrlEx& strip, const CString& caption, const char* paneClass, bool reuse);
    // The current tab of the strip goes; the one before it is shown, or the layout starts again.
    void CloseTab(CTabCtrlEx& strip);
    void SetLayout(int mode);
    int Layout() const { return m_layout; }
    // Every pane gets the layout, and the strips are shown as it says.
    void ApplyLayoutMode();
    // The shown tab of each strip is activated, the one shown before is disabled.
    void ShowSelectedPanes();
    void ForEachPane(const std::function<void(CFormView&)>& action) const;
    // When the connection comes back: the panes are to ask again what they asked when they were opened. Without an
    // override they stay empty until the trader asks.
    virtual void QueryPanesAgain() {}
    // After the trader brings another tab of the strip to the front.
    virtual void FrontTabChanged(const CTabCtrlEx& /*strip*/) {}

    CTabCtrlEx m_first;
    CTabCtrlEx m_second;

private:
    void Prepare(CFormView& created, const CString& caption);
    void OnSelChange(CTabCtrlEx& strip);

    const TabContainerTraits& m_traits;
    int m_layout;
    std::map<const CTabCtrlEx*, int> m_previous;
    bool m_panesDisconnected = false; // the panes were told that the connection went
};
