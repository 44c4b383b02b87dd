// CViewVorlQueryOrder: ticking, cancelling and changing orders, and the windows that a row opens.
#include "framework/detail/ViewVorlDetailDlg.h"
#include "framework/dialogs/ViewErrMsgBox.h"
#include "framework/orders/OrderCheckMenu.h"
#include "framework/orders/OrderChecks.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderModify.h"
#include "resources/tw_orders/Forms.h"
#include "views/tw_orders/OrderGrid.h"
#include "views/tw_orders/ViewVorlQueryOrder.h"

#include <utility>

using namespace OrderGrid;

void CViewVorlQueryOrder::ConnectActions()
{
    AddOrderCheckCommands(m_checkMenu, [this](const auto& wanted) { CheckRowsWhere(wanted); });

    OnCommand(IDC_CANCEL_CHECKED, [this] { RunOrderCommand(); });
    OnCommand(IDC_CANCEL_ALL, [this] {
        CheckAllRows(true);
        RunOrderCommand();
    });
    OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
    OnMessage(NM_REPORT_HYPERLINK, [this](const ReportNotify& notify) { OnHyperlink(notify); });
}

StoredOrder* CViewVorlQueryOrder::GetLineOrder(int row) const
{
    const Line* line = GetLine(row);
    return line && line->kind == RowKind::Order ? m_rows[line->entry] : nullptr;
}

// A dialog gets a copy of the order: pushes and queries go on while it is up.
void CViewVorlQueryOrder::OnRowButton(const ReportNotify& notify)
{
    StoredOrder* stored = GetLineOrder(notify.row);
    if (!stored)
        return;
    if (notify.item == ItemOf(&CheckCell)) {
        stored->checked = !stored->checked && stored->order.Allows(OrderAllows::Cancel);
        m_report.RedrawControl();
    } else if (notify.command != RowCommand::Detail) {
        ExecuteRowCommand(notify);
    } else if (CQvtViewInterface* host = GetQvtViewFace()) {
        const QueryType kind = IsTaiwanStock(stored->order.dealKind) ? QueryType::Stock : QueryType::FutOpt;
        CViewVorlDetailDlg(kind, host->GetServiceName(*this), GetNotifiedOrder(notify), this).DoModal();
    }
}

void CViewVorlQueryOrder::OnHyperlink(const ReportNotify& notify)
{
    const StoredOrder* stored = GetLineOrder(notify.row);
    CQvtViewInterface* host = GetQvtViewFace();
    if (!stored || !host)
        return;
    if (notify.item == ItemOf(&SymbolCell))
        OpenSymbolLink(stored->order, SymbolLinkMode::FromOrder);
    else if (notify.item == ItemOf(&StatusCell))
        CViewErrMsgBox(host->GetServiceName(*this), stored->order, this).DoModal();
}

// Only the rows on show: an order that was pushed a moment ago is not ticked before the user can see it.
void CViewVorlQueryOrder::CheckRowsWhere(const std::function<bool(const COrder&)>& wanted)
{
    for (StoredOrder* stored : m_rows)
        stored->checked = stored->order.Allows(OrderAllows::Cancel) && wanted(stored->order);
    m_report.RedrawControl();
}

void CViewVorlQueryOrder::CheckAllRows(bool checked)
{
    CheckRowsWhere([checked](const COrder&) { return checked; });
}

bool CViewVorlQueryOrder::IsRowChecked(int row) const
{
    const StoredOrder* stored = GetLineOrder(row);
    return stored && stored->checked;
}

int CViewVorlQueryOrder::GetCheckColumn() const
{
    return ItemOf(&CheckCell);
}

OrderOutcome CViewVorlQueryOrder::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    return CheckTickedRows(this, command, {RowCommand::Cancel, RowCommand::Change, RowCommand::Reduce}, orders);
}

PreparedOrders CViewVorlQueryOrder::TradeSetOrder(RowCommand command, const std::vector<COrder>& orders)
{
    if (command == RowCommand::Cancel)
        return {orders, OrderOutcome::Prepared};
    if (orders.size() != 1)
        return {};
    COrder order = orders.front();
    COrderModifyDlg dialog(order, command == RowCommand::Change ? ModifyKind::Price : ModifyKind::Volume, this);
    const bool accepted = dialog.DoModal() == DialogResult::Ok;
    return {{order}, accepted ? OrderOutcome::Prepared : OrderOutcome::NotSent};
}
