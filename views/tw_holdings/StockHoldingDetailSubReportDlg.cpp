/*
 * Shows an empty report and a query that does nothing but wait, until the stop button or a timer
 * of sixty seconds ends it. Each change between idle and waiting goes through SetBusy, which keeps
 * the flag, the two buttons and the timer in step.
 */
#include "views/tw_holdings/StockHoldingDetailSubReportDlg.h"

#include "platform/base/StringTable.h"
#include "platform/report/ColumnTable.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"

namespace {

constexpr UINT kBusyTimer = 1;
constexpr int kBusyMilliseconds = 60'000;

constexpr int kColumnWidth = 96;

// The server sends no rows for it, so the columns have no cells to make.
constexpr QvqFieldReport<> kColumns[] = {
    {.caption = IDS_COL_SUB_REPORT_DATE, .width = kColumnWidth, .align = Align::Right},
    {.caption = IDS_COL_SUB_REPORT_VOLUME, .width = kColumnWidth, .align = Align::Right},
    {.caption = IDS_COL_SUB_REPORT_PRICE, .width = kColumnWidth, .align = Align::Right},
};

} // namespace

CStockHoldingDetailSubReportDlg::CStockHoldingDetailSubReportDlg(CWnd* parent)
    : CDialog(kHoldingSubReportForm, parent), m_report(this, IDC_REPORT), m_queryButton(this, IDC_SUB_REPORT_QUERY),
      m_stopButton(this, IDC_SUB_REPORT_STOP)
{
    m_report.InitHeader(ColumnLooks(kColumns));
    OnCommand(IDC_SUB_REPORT_QUERY, [this] { SetBusy(true); });
    // One button with two roles: during a wait it ends the wait and leaves the dialog open,
    // otherwise it closes the dialog.
    OnCommand(IDC_SUB_REPORT_STOP, [this] { m_busy ? SetBusy(false) : OnCancel(); });
}

void CStockHoldingDetailSubReportDlg::SetBusy(bool busy)
{
    m_busy = busy;
    m_queryButton.EnableWindow(!busy);
    m_stopButton.SetWindowText(LoadStringById(busy ? IDS_BUTTON_STOP : IDS_BUTTON_CLOSE));
    // Both ways out of a wait come through here, so no timer is left running while the dialog is
    // idle.
    if (busy)
        SetTimer(kBusyTimer, kBusyMilliseconds, [this] { SetBusy(false); });
    else
        KillTimer(kBusyTimer);
}
