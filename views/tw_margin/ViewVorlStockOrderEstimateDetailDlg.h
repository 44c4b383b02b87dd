// The fills of one stock entry of the order estimate, opened from a row of either of its grids. It lists copies of
// the fills and can take fresh ones from the view.
#pragma once

#include "framework/controls/Labels.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "views/tw_margin/Estimate.h"

#include <functional>

class CViewVorlStockOrderEstimateDetailDlg : public CDialog
{
public:
    // Nothing when the entry is gone.
    using FillSource = std::function<std::optional<CEstimateBook::Fills>(const CString& entryKey)>;

    CViewVorlStockOrderEstimateDetailDlg(CString accountText, CString entryKey, CEstimateBook::Fills fills,
                                         FillSource source, CWnd* parent);

private:
    void OnInitDialog() override;
    void OnRefresh();
    // A title stays as it was when there are no fills to name.
    void SetTitleDetail();

    CString m_accountText;
    CString m_entryKey;
    CEstimateBook::Fills m_fills;
    FillSource m_source;
    CQvtReportCtrl m_report;
    CColorLabel m_lineLabel;
    CColorLabel m_summaryLabel;
};
