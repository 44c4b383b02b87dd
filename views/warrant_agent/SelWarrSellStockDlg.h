// The sell pane's choice of underlyings: every candidate with its name and a tick, the current choice ticked.
#pragma once

#include "platform/report/CheckColumn.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/Dialog.h"

class CSelWarrSellStockDlg : public CDialog
{
public:
    explicit CSelWarrSellStockDlg(CWnd* parent);

    // Both are ";"-separated symbols; a missing last ";" is accepted.
    void SetLists(const CString& candidates, const CString& selection);
    // After OK: the ticked symbols, each followed by ";".
    CString GetSelection() const { return m_selection; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    class Record;

    CQvtReportCtrl m_report;
    CString m_candidates;
    CString m_selection;
    CCheckAllHeader m_checkAll;
};
