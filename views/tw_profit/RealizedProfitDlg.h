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
    // A profit or rate without a value shows empty. The amounts are written at the unit that the currency, given by
    // its code, settles in, as the row that the trades are behind writes them.
    CStockRealizedGainLossDlg(CWnd* parent, std::vector<RealizedTrade> trades, std::optional<double> profit,
                              std::optional<double> rate, CString currencyName, CString currency);

private:
    void OnInitDialog() override;
    void FillSummary();

    std::vector<RealizedTrade> m_trades;
    std::optional<double> m_profit;
    std::optional<double> m_rate;
    CString m_currencyName;
    CString m_currency;

    CQvtReportCtrl m_report;
    CSummaryList m_summary;
};
