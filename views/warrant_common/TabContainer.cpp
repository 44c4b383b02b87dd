/*
 * Manages the panes in two tab strips: opening, reusing and closing tabs, switching the layout and
 * handing the host's calls on. A selection change passes through two hooks, one noting the tab
 * being left and one disabling its pane and activating the new one. m_layout is shared by both
 * strips and given to each pane as it opens and whenever the layout is applied. The traits are
 * held by reference and must outlive the container.
 */
#include "views/warrant_common/TabContainer.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "views/warrant_common/PaneMessages.h"

namespace {

constexpr const char* kMsgStripFull = "已達使用上限!!";

// Gives the first match, or -1; tabs with equal captions further right are not reached.
int FindTab(const CTabCtrlEx& strip, const CString& caption)
{
    for (int index = 0; index < strip.GetItemCount(); ++index) {
        if (strip.GetViewName(index) == caption)
            return index;
    }
    return -1;
}

} // namespace

CWarrantTabContainer::CWarrantTabContainer(const Form& form, const TabContainerTraits& traits, ControlId first,
                                           ControlId second)
    : CViewBaseFooter(form), m_first(this, first), m_second(this, second), m_traits(traits),
      m_layout(traits.startLayout)
{
    // The first hook must run while the old tab is still current, because OnSelChange compares
    // that index with the new one.
    for (CTabCtrlEx* strip : {&m_first, &m_second})
        strip->SetSelectionHooks([this, strip] { m_previous[strip] = strip->GetCurSel(); },
                                 [this, strip] { OnSelChange(*strip); });
}

// A pane that closes its tab from inside its own handler is deleted once that handler returns.
bool CWarrantTabContainer::DoActive(bool active)
{
    if (!m_traits.forwardsActivation)
        return CViewBaseFooter::DoActive(active);
    for (CTabCtrlEx* strip : {&m_first, &m_second}) {
        if (auto* view = dynamic_cast<CViewBase*>(strip->GetActiveView()))
            view->DoActive(active);
    }
    return true;
}

// A pane told of a lost connection has emptied its accounts and its rows. When the line comes back it gets them again
// as after its first login, or it would stay dead until it was opened anew.
void CWarrantTabContainer::EnableDeal(const CString& tsid, bool connected)
{
    // Worked out before m_panesDisconnected is overwritten below. With forwardsConnect false, a
    // first login stops at the return, a loss goes through and sets the flag, and the next connect
    // then passes as a reconnection.
    const bool reconnected = connected && m_panesDisconnected;
    if (connected && !m_traits.forwardsConnect && !reconnected)
        return;
    m_panesDisconnected = !connected;
    // Its queries are posted before the panes fill their accounts again, so that they keep the accounts of their
    // settings rather than those that the panes would pick by themselves.
    if (reconnected)
        QueryPanesAgain();
    ForEachPane([&](CFormView& pane) {
        if (auto* view = dynamic_cast<CViewBase*>(&pane))
            view->EnableDeal(tsid, connected);
    });
}

bool CWarrantTabContainer::SetQueryData(const CString& account, bool query)
{
    if (!m_traits.forwardsAccounts)
        return CViewBaseFooter::SetQueryData(account, query);
    bool taken = false;
    ForEachPane([&](CFormView& pane) {
        // The call stands left of the "||" so that it is made for each pane; the other way round,
        // the panes after the first taker would be skipped.
        if (auto* view = dynamic_cast<CViewBase*>(&pane))
            taken = view->SetQueryData(account, query) || taken;
    });
    return taken;
}

void CWarrantTabContainer::OnInitialUpdate()
{
    CViewBaseFooter::OnInitialUpdate();
    ApplyLayoutMode();
}

CViewBase* CWarrantTabContainer::OpenTab(CTabCtrlEx& strip, const CString& caption, const char* paneClass, bool reuse)
{
    // Without reuse the search is skipped, and a second tab with the same caption may be added.
    const int index = reuse ? FindTab(strip, caption) : -1;
    CFormView* pane = nullptr;
    if (index >= 0) {
        pane = strip.GetView(index);
        strip.SetActiveView(index);
    } else {
        if (strip.GetItemCount() >= m_traits.mostTabs) {
            TellTrader(this, kMsgStripFull);
            return nullptr;
        }
        // Prepare runs on the pane through this callback, before AddView's result is used. The
        // callback refers to the caller's caption and must not be kept beyond this call.
        pane = strip.AddView(caption, paneClass, strip.GetItemCount(),
                             [this, &caption](CFormView& created) { Prepare(created, caption); });
    }
    auto* view = dynamic_cast<CViewBase*>(pane);
    // A reused tab does not pass through Prepare, so it gets its window, caption and layout here;
    // for a new tab this repeats the same values.
    if (auto* tabPane = dynamic_cast<IWarrantTabPane*>(pane)) {
        tabPane->SetContainerWnd(GetSafeHwnd());
        tabPane->SetTabCaption(caption);
        tabPane->SetLayoutMode(m_layout);
    }
    return view;
}

void CWarrantTabContainer::Prepare(CFormView& created, const CString& caption)
{
    auto* view = dynamic_cast<CViewBase*>(&created);
    if (!view)
        return;
    view->SetQvtViewFace(GetQvtViewFace());
    view->SetActiveConfigFace(GetActiveConfigFace());
    if (auto* tabPane = dynamic_cast<IWarrantTabPane*>(&created)) {
        tabPane->SetContainerWnd(GetSafeHwnd());
        tabPane->SetTabCaption(caption);
        tabPane->SetLayoutMode(m_layout);
    }
}

void CWarrantTabContainer::CloseTab(CTabCtrlEx& strip)
{
    // Read before the deletion, which may change the selection. Closing tab 2 brings tab 1
    // forward; closing tab 0 returns to the start layout, even if tabs remain to its right.
    const int index = strip.GetCurSel();
    strip.DeleteView(index);
    if (index <= 0)
        m_layout = m_traits.startLayout;
    else
        strip.SetActiveView(index - 1);
    ApplyLayoutMode();
}

void CWarrantTabContainer::SetLayout(int mode)
{
    m_layout = mode;
    ApplyLayoutMode();
}

void CWarrantTabContainer::ApplyLayoutMode()
{
    ForEachPane([this](CFormView& pane) {
        if (auto* tabPane = dynamic_cast<IWarrantTabPane*>(&pane))
            tabPane->SetLayoutMode(m_layout);
    });
    // A mode that matches no case leaves both strips shown or hidden as they were, though the
    // panes have already been given it.
    switch (static_cast<WarrantLayout>(m_layout)) {
    case WarrantLayout::Both:
        m_first.ShowWindow(true);
        m_second.ShowWindow(true);
        break;
    case WarrantLayout::BuyOnly:
        m_first.ShowWindow(true);
        m_second.ShowWindow(false);
        break;
    case WarrantLayout::SellOnly:
        m_first.ShowWindow(false);
        m_second.ShowWindow(true);
        break;
    }
}

void CWarrantTabContainer::ShowSelectedPanes()
{
    OnSelChange(m_first);
    OnSelChange(m_second);
}

void CWarrantTabContainer::ForEachPane(const std::function<void(CFormView&)>& action) const
{
    for (const CTabCtrlEx* strip : {&m_first, &m_second}) {
        // The action must not add or remove tabs: a removal would shift the next pane into an
        // index already passed.
        for (int index = 0; index < strip->GetItemCount(); ++index) {
            if (CFormView* view = strip->GetView(index))
                action(*view);
        }
    }
}

void CWarrantTabContainer::OnSelChange(CTabCtrlEx& strip)
{
    // An empty strip or one without a selection has no pane to activate.
    if (strip.GetItemCount() == 0 || strip.GetCurSel() < 0)
        return;
    // A strip with nothing noted yet reads as 0, the map's default for a new entry.
    const int previous = m_previous[&strip];
    // Going from tab 0 to tab 2 disables pane 0 before pane 2 is activated; an unchanged index
    // disables nothing.
    if (previous != -1 && previous != strip.GetCurSel()) {
        if (CFormView* view = strip.GetView(previous)) {
            view->EnableWindow(false);
            GetLogMgr()->WriteLog(m_traits.logSource, "InActivateView", Format("%d", previous));
        }
    }
    strip.ActivateView(strip.GetCurSel());
    GetLogMgr()->WriteLog(m_traits.logSource, "ActivateView", Format("%d", strip.GetCurSel()));
    // Activation is repeated even for the same tab, but the notice to the derived container needs
    // a differing index.
    if (previous != strip.GetCurSel())
        FrontTabChanged(strip);
}
