#include "framework/view/FollowScreenLink.h"

#include "framework/view/ViewBase.h"

void FollowScreenLink(CViewBase& view, const ScreenLink& link)
{
    constexpr DWORD kFirstSharedFrameViewData = 20;
    CQvtViewInterface* host = view.GetQvtViewFace();
    if (!host)
        return;
    if (view.GetViewData() < kFirstSharedFrameViewData)
        host->LinkOrders(link.group, {COrder{.symbol = link.text, .linkKind = link.kind}});
    else if (const CWnd* frame = view.GetParent() ? view.GetParent()->GetParent() : nullptr)
        SendMessage(frame->GetSafeHwnd(), WM_HOST_OPEN_LINK, link.kind);
}
