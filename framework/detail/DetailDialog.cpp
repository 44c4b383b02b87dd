#include "framework/detail/DetailDialog.h"

#include "framework/query/OrderReference.h"
#include "platform/base/StringTable.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/AccessKey.h"
#include "resources/dialogs/Forms.h"

CDetailDialog::CDetailDialog(const Look& look, CString serviceId, std::optional<COrder> order, CWnd* parent)
    : CQueryDialog(MakeOrderDetailForm(look.title, look.width), parent), m_look(look),
      m_serviceId(std::move(serviceId)), m_order(std::move(order)), m_header(this, IDC_DETAIL_HEADER),
      m_grid(this, IDC_DETAIL_REPORT), m_queryButton(this, IDC_DETAIL_QUERY), m_closeButton(this, IDC_DETAIL_CLOSE)
{
    OnCommand(IDC_DETAIL_QUERY, [this] { OnBtnQuery(); });
    OnCommand(IDC_DETAIL_CLOSE, [this] { OnBtnClose(); });
    SetAccessKey(m_queryButton, 'Q');
    SetAccessKey(m_closeButton, 'C');
}

void CDetailDialog::OnInitDialog()
{
    if (!m_order)
        return EndDialog(DialogResult::Cancel);
    m_grid.InitHeader(m_look.columns);
    m_grid.AdjustColWidth();
    m_header.SetHeaderText(BuildHeaderText(*m_order, m_look.header, DealMgr()->GetCreditType()));
    SendDetailQuery();
}

KXP_QUERY_INFO CDetailDialog::MakeStockQueryInfo() const
{
    return {.tradeDate = GetTradeDateInt(m_serviceId, m_order->tradeType),
            .tradeType = KXP_TTType::AllStock,
            .automatic = m_firstQuery,
            .orderId = FitOrderReference(m_order->orderId),
            .orderNo = FitOrderReference(m_order->orderNo)};
}

KXP_TFX_QUERY_INFO CDetailDialog::MakeFutOptQueryInfo() const
{
    return {.tradeType = COrderUtil::Transform(m_order->tradeType),
            .automatic = m_firstQuery,
            .orderId = FitOrderReference(m_order->orderId),
            .orderNo = FitOrderReference(m_order->orderNo)};
}

void CDetailDialog::SendDetailQuery()
{
    StartQuery(MakeRequest(DealMgr()->GetTSObject()), m_order->accountId, m_order->secondAccountId);
}

void CDetailDialog::OnBtnQuery()
{
    m_firstQuery = false;
    SendDetailQuery();
}

void CDetailDialog::OnBtnClose()
{
    if (IsQuerying())
        StopQuery();
    else
        OnCancel();
}

void CDetailDialog::SetQueryState(bool querying)
{
    m_queryButton.EnableWindow(!querying);
    m_closeButton.SetWindowText(LoadStringById(querying ? IDS_BUTTON_STOP : IDS_BUTTON_CLOSE));
}

void CDetailDialog::OnQueryResult(const ITSResult& result)
{
    std::optional<Rows> rows = MakeRows(result);
    if (!rows)
        return;
    m_grid.RemoveAllRecords();
    m_grid.DoSortReset();
    for (std::unique_ptr<CXTPReportRecord>& row : *rows)
        m_grid.AddRecord(std::move(row));
    m_grid.Populate();
    m_grid.AdjustColWidth();
}
