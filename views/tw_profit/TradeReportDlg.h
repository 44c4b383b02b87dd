// The dialogs that list what lies behind one row of another screen: a grid, and one summary row below it. Each asks
// the server as it opens, for the account whose answer its opener shows.
#pragma once

#include "framework/dialogs/QueryDialog.h"
#include "framework/lists/SummaryList.h"
#include "platform/report/ReportCtrl.h"
#include "platform/trade/TradeAccount.h"
#include "views/tw_profit/TradeDetail.h"
#include "views/tw_profit/UnrealizedLots.h"

class CTradeReportDlg : public CQueryDialog
{
protected:
    // The summary has a caption and a value for each of its figures.
    CTradeReportDlg(const Form& form, CWnd* parent, const CString& title, const ColumnLooks& columns,
                    const TradeAccountRec* account, std::size_t figures);

    // A caption, the value's text and the value whose sign colours it.
    struct SummaryValue
    {
        UINT caption;
        CString text;
        double sign;
    };
    void ShowSummary(const std::vector<SummaryValue>& values);

    CQvtReportCtrl m_report;

private:
    void OnInitDialog() override;
    void OnQueryResult(const ITSResult& result) override;

    virtual std::shared_ptr<ITSRequest> MakeRequest() const = 0;
    // Fills the grid; false leaves it empty and the summary as it was.
    virtual bool ParseReply(const CString& text) = 0;
    // Before the first answer too, with zeros.
    virtual void FillSummary() = 0;

    CString m_title;
    std::optional<TradeAccountRec> m_account;
    CSummaryList m_summary;
};

// The trades that make up one trade's settlement, with their net sum and its rate.
class CStockRtTransSubReportDlg : public CTradeReportDlg
{
public:
    CStockRtTransSubReportDlg(CWnd* parent, const TradeAccountRec* account, CString termSeqNo);

private:
    std::shared_ptr<ITSRequest> MakeRequest() const override;
    bool ParseReply(const CString& text) override;
    void FillSummary() override;

    CString m_termSeqNo;
    SettlementSum m_sum;
};

// The trades behind one day-trade pair, with their net sum.
class CStockRtTransDayTradeDlg : public CTradeReportDlg
{
public:
    CStockRtTransDayTradeDlg(CWnd* parent, const TradeAccountRec* account, CString stock, CString kind);

private:
    std::shared_ptr<ITSRequest> MakeRequest() const override;
    bool ParseReply(const CString& text) override;
    void FillSummary() override;

    CString m_stock;
    CString m_kind;
    std::optional<std::int64_t> m_total = 0;
};

// The adjustments that make up the cost of one lot, and the lot's adjusted figures below them.
class CUnrealizedProfitCostAdjustDlg : public CTradeReportDlg
{
public:
    CUnrealizedProfitCostAdjustDlg(CWnd* parent, const TradeAccountRec& account, CString stock, CString tradeDate,
                                   CString termSeqNo);

private:
    std::shared_ptr<ITSRequest> MakeRequest() const override;
    bool ParseReply(const CString& text) override;
    void FillSummary() override {}

    CString m_stock;
    CString m_tradeDate;
    CString m_termSeqNo;
};
