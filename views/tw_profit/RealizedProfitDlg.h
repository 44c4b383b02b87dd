// The trades behind one row of the realised profit, with the row's profit, rate and currency below them.
#pragma once

#include "framework/lists/SummaryList.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/Dialog.h"
#include "views/tw_profit/RealizedProfit.h"

#include <optional>

class CStockRealizedGainLossDlg : public CDialog
{
public:
    // A profit or rate without a value shows empty.
    CStockRealizedGainLossDlg(CWnd* parent, std::vector<RealizedTrade> trades, std::optional<double> profit,
                              std::optional<double> rate, CString currencyName);

private:
    void OnInitDialog() override;
    void FillSummary();

    std::vector<RealizedTrade> m_trades;
    std::optional<double> m_profit;
    std::optional<double> m_rate;
    CString m_currencyName;

    CQvtReportCtrl m_report;
    CSummaryList m_summary;
};
