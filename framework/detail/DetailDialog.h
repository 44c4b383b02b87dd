// The frame of the order detail and the match detail: a header about one order, a grid, and a query that runs at once.
#pragma once

#include "framework/detail/DetailHeaderStatic.h"
#include "framework/dialogs/QueryDialog.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/Controls.h"

// Which orders a detail is about.
enum class QueryType
{
    Stock = 0,
    StockHistory = 1,
    FutOpt = 2,
    FutOptHistory = 3
};

class CDetailDialog : public CQueryDialog
{
public:
    const DetailHeaderText& GetHeaderText() const { return m_header.GetHeaderText(); }

protected:
    using Rows = CXTPReportRecord::Records;

    struct Look
    {
        const char* title;
        int width; // of the grid, in digits
        std::span<const ColumnLook> columns;
        DetailHeaderStyle header = DetailHeaderStyle::Order;
    };

    // Without an order the dialog ends at once.
    CDetailDialog(const Look& look, CString serviceId, std::optional<COrder> order, CWnd* parent);

    const COrder& GetOrder() const { return *m_order; }
    KXP_QUERY_INFO MakeStockQueryInfo() const;
    KXP_TFX_QUERY_INFO MakeFutOptQueryInfo() const;

    // Null when the order cannot be asked for.
    virtual std::shared_ptr<ITSRequest> MakeRequest(const std::shared_ptr<ITSObject>& object) const = 0;
    // Nothing leaves the grid as it is.
    virtual std::optional<Rows> MakeRows(const ITSResult& result) const = 0;

private:
    void OnInitDialog() override;
    void OnQueryResult(const ITSResult& result) override;
    void SetQueryState(bool querying) override;
    void SendDetailQuery();
    void OnBtnQuery();
    void OnBtnClose();

    Look m_look;
    CString m_serviceId;
    std::optional<COrder> m_order;
    bool m_firstQuery = true;
    CDetailHeaderStatic m_header;
    CQvtReportCtrl m_grid;
    CButton m_queryButton;
    CButton m_closeButton;
};
