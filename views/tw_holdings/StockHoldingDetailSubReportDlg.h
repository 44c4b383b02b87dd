// The dialog behind the detail button of a position. The trade server has no service for it, so its query sends
// nothing and waits until it is stopped or times out.
#pragma once

#include "platform/report/ReportCtrl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CStockHoldingDetailSubReportDlg : public CDialog
{
public:
    explicit CStockHoldingDetailSubReportDlg(CWnd* parent);

private:
    void SetBusy(bool busy);

    CQvtReportCtrl m_report;
    CButton m_queryButton;
    CButton m_stopButton;
    bool m_busy = false;
};
