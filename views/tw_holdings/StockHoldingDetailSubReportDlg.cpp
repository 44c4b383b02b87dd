#include "views/tw_holdings/StockHoldingDetailSubReportDlg.h"

#include "platform/base/StringTable.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"

namespace {

constexpr UINT kBusyTimer = 1;
constexpr int kBusyMilliseconds = 60'000;

enum Item
{
    DateItem,
    VolumeItem,
    PriceItem
};

constexpr ColumnLook kColumns[] = {
    {.item = DateItem, .caption = IDS_COL_SUB_REPORT_DATE, .width = 96, .align = Align::Right},
    {.item = VolumeItem, .caption = IDS_COL_SUB_REPORT_VOLUME, .width = 96, .align = Align::Right},
    {.item = PriceItem, .caption = IDS_COL_SUB_REPORT_PRICE, .width = 96, .align = Align::Right},
};

} // namespace

CStockHoldingDetailSubReportDlg::CStockHoldingDetailSubReportDlg(CWnd* parent)
    : CDialog(kHoldingSubReportForm, parent), m_report(this, IDC_REPORT), m_queryButton(this, IDC_SUB_REPORT_QUERY),
      m_stopButton(this, IDC_SUB_REPORT_STOP)
{
    m_report.InitHeader(kColumns);
    OnCommand(IDC_SUB_REPORT_QUERY, [this] { SetBusy(true); });
    OnCommand(IDC_SUB_REPORT_STOP, [this] { m_busy ? SetBusy(false) : OnCancel(); });
}

void CStockHoldingDetailSubReportDlg::SetBusy(bool busy)
{
    m_busy = busy;
    m_queryButton.EnableWindow(!busy);
    m_stopButton.SetWindowText(LoadStringById(busy ? IDS_BUTTON_STOP : IDS_BUTTON_CLOSE));
    if (busy)
        SetTimer(kBusyTimer, kBusyMilliseconds, [this] { SetBusy(false); });
    else
        KillTimer(kBusyTimer);
}
