// The lots behind one row of the unrealised profit, whose match prices the customer can set or clear.
#pragma once

#include "framework/dialogs/QueryDialog.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/Controls.h"
#include "views/tw_profit/UnrealizedLots.h"

class CUnrealizedProfitDlg : public CQueryDialog
{
public:
    // The layout with the custom prices, or the plain one.
    enum class Layout
    {
        CustomPrices,
        Plain
    };

    CUnrealizedProfitDlg(CWnd* parent, CString accountId, CString secondId, CString stock, CString kind, Layout layout);

private:
    enum class Request
    {
        Lots,
        Prices
    };

    void OnInitDialog() override;
    void OnQueryResult(const ITSResult& result) override;
    void OnQueryFailed() override;
    void SetQueryState(bool querying) override;

    void QueryLots();
    void SendPrices(PriceAction action);
    void ShowLots();

    CString m_accountId;
    CString m_secondId;
    CString m_stock;
    CString m_kind;
    Layout m_layout;
    Request m_request = Request::Lots;
    std::vector<UnrealizedLot> m_lots;

    CQvtReportCtrl m_report;
    CButton m_setPrices;
    CButton m_clearPrices;
};

// Says what the figures of the unrealised profit mean.
class CUnrealizedProfitHelpDlg : public CDialog
{
public:
    explicit CUnrealizedProfitHelpDlg(CWnd* parent);
};
