// A screen whose button shows the page that the host has configured for it. It asks the trade server nothing.
#pragma once

#include "framework/view/ViewTitleBase.h"

class CConfiguredPageView : public CViewTitleBase
{
public:
    explicit CConfiguredPageView(const Form& form);

private:
    void OnQuery() override;
    bool ShowPage();

    CHtmlMessageWnd m_wndPage;
};
