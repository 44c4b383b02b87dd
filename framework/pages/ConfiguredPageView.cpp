#include "framework/pages/ConfiguredPageView.h"

#include "platform/base/Settings.h"
#include "resources/common/PageForms.h"

namespace {

CString DefaultAddress()
{
    const CString address = CQvcRegMgr("Pages").GetText("DefaultAddress");
    return address.empty() ? "https://duckduckgo.com/" : address;
}

} // namespace

CConfiguredPageView::CConfiguredPageView(const Form& form)
    : CViewTitleBase(form, {.accounts = IsStockAccount}), m_wndPage(this, IDC_PAGE)
{
    // The account plays no part in the page, and the other screens do not follow it.
    OnCommand(IDC_ACCOUNT, [] {});
}

void CConfiguredPageView::OnQuery()
{
    if (!ShowPage())
        ShowNoData(0);
}

bool CConfiguredPageView::ShowPage()
{
    const CString address = GetConfigText(ConfigKey::PageAddress);
    // What the host adds for the broker's own pages is not for a public site.
    if (address.empty())
        return m_wndPage.SetHtmlUrl(DefaultAddress());
    return m_wndPage.GoJustWeb(address, GetQvtViewFace() ? GetQvtViewFace()->GetWebParam({}, 0) : CString());
}
