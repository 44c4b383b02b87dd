// A screen of the tests' own, so that the host is tested apart from any real one. Its query shows the fields of the
// reply "2330,2317" as rows.
#pragma once

#include "framework/lists/SummaryList.h"
#include "framework/view/ViewBase.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HtmlMessageWnd.h"
#include "resources/common/Forms.h"

class CProbeScreen : public CViewBase
{
public:
    static constexpr const char* kClass = "CProbeScreen";
    static constexpr const char* kLinkedClass = "CProbeLinkedScreen";
    static constexpr const char* kService = "eProbe";

    CProbeScreen();

    using CViewBase::GetConfigInt;
    using CViewBase::GetConfigText;
    void EnableDeal(const CString&, bool connected) override { GetDlgItem(IDC_QUERY)->EnableWindow(connected); }
    bool DoActive(bool isActive) override { return active = isActive, true; }

    CHtmlMessageWnd page{this, IDC_HTML};
    bool active = false;
    DWORD viewDataAtCreation = kNoViewData;
    std::vector<COrder> linkedOrders;

private:
    void OnCreate() override;
    void OnQuery();

    CComboBox m_account{this, IDC_ACCOUNT};
    CQvtReportCtrl m_grid{this, IDC_REPORT};
    CSummaryList m_summary;
};
