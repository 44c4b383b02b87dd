// CViewTitleReport: from the rows of the grid to the trade server.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/report/ViewTitleReport.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderItems.h"
#include "platform/trade/TradeFormatUtil.h"
#include "resources/common/Strings.h"

namespace {

// The start and the end of a run in the log, however the run ends.
class CLoggedProcess
{
public:
    explicit CLoggedProcess(RowCommand command) : m_name(CTradeFormatUtil::GetProcessString(static_cast<int>(command)))
    {
        GetLogMgr()->WriteProcStart(m_name);
    }
    CLoggedProcess(const CLoggedProcess&) = delete;
    ~CLoggedProcess() { GetLogMgr()->WriteProcEnd(m_name); }

private:
    CString m_name;
};

// The reason that a marked cell gives its row. In an order's row only the price has decimals, and a price that its
// cell does not take, such as one with a decimal more, is off the exchange's steps.
CString MarkedCellReason(const CXTPReportRecordItem* cell)
{
    const auto* edit = dynamic_cast<const CQvtRecItemEdit*>(cell);
    const bool price =
        dynamic_cast<const CQvtRecItemComboSpinButton2*>(cell) || (edit && edit->GetDP().value_or(0) > 0);
    return LoadStringById(price ? IDS_MSG_PRICE_OFF_STEP : IDS_MSG_CELL_NOT_TAKEN);
}

} // namespace

void CViewTitleReport::RefuseRow(const COrder& order, CString reason)
{
    RefusedRow row{order.FormatSymbolString(), std::move(reason)};
    // The copies of one row, as one per account, are one row to the trader.
    if (std::ranges::none_of(m_refusedRows, [&](const RefusedRow& refused) {
            return refused.product == row.product && refused.reason == row.reason;
        }))
        m_refusedRows.push_back(std::move(row));
}

OrderOutcome CViewTitleReport::RunOrderCommand()
{
    m_refusedRows.clear();
    // What the user is still typing belongs to the order.
    if (m_report.CommitEdit())
        return RunPipeline(GetPendingCommand(), CollectCheckedOrders());
    return RunPipeline(GetPendingCommand(), CollectAroundMarkedCell());
}

std::optional<std::vector<COrder>> CViewTitleReport::CollectAroundMarkedCell()
{
    const std::optional<CQvtReportCtrl::MarkedEdit> marked = m_report.GetMarkedEdit();
    if (!marked || m_report.IsVirtualMode())
        return std::nullopt;
    std::vector<COrder> orders = CollectCheckedOrders();
    bool refused = false;
    std::erase_if(orders, [&](const COrder& order) {
        auto* const* record = std::get_if<CStockTradeRec*>(&order.origin);
        if (!record || *record != marked->record)
            return false;
        // Copies of one row are one row to the trader.
        if (!std::exchange(refused, true))
            RefuseRow(order, MarkedCellReason(marked->cell));
        return true;
    });
    return orders;
}

OrderOutcome CViewTitleReport::ExecuteRowCommand(const ReportNotify& notify)
{
    m_refusedRows.clear();
    std::optional<std::vector<COrder>> orders;
    if (m_report.CommitEdit()) {
        if (std::optional<COrder> order = GetNotifiedOrder(notify))
            orders = std::vector{std::move(*order)};
    }
    return RunPipeline(IsOrderCommand(notify.command) ? std::optional(notify.command) : std::nullopt,
                       std::move(orders));
}

OrderOutcome CViewTitleReport::RunPipeline(std::optional<RowCommand> command, std::optional<std::vector<COrder>> orders)
{
    const CLoggedProcess process(command.value_or(RowCommand::None));
    if (!orders)
        return OrderOutcome::NotCollected;
    if (!command)
        return OrderOutcome::NoCommand;
    // The rows went with the connection: that nothing is ticked is then not the trader's doing.
    if (orders->empty() && !IsTradeConnected()) {
        ShowViewMessageId(this, IDS_MSG_NOT_CONNECTED);
        return OrderOutcome::NothingChecked;
    }
    // Only refused rows were ticked, or are left: that is what the trader must hear, not that nothing was.
    const auto onlyRefused = [&] {
        if (!orders->empty() || m_refusedRows.empty())
            return false;
        ConfirmRefusedRows(this, m_refusedRows, 0);
        return true;
    };
    if (onlyRefused())
        return OrderOutcome::NothingToSend;
    if (const OrderOutcome checked = CheckOrders(*command, *orders); checked != OrderOutcome::Checked)
        return checked;
    if (onlyRefused())
        return OrderOutcome::NothingToSend;
    const PreparedOrders prepared = TradeSetOrder(*command, *orders);
    if (prepared.code != OrderOutcome::Prepared)
        return prepared.code;
    if (!ConfirmRefusedRows(this, m_refusedRows, prepared.orders.size()))
        return prepared.orders.empty() ? OrderOutcome::NothingToSend : OrderOutcome::NotSent;
    const SendResult sent = SendOrders(*command, prepared.orders);
    const OrderOutcome outcome = TradeHandleResult(*command, prepared.orders, sent);
    if (!m_refusedRows.empty() && sent.count > 0)
        ShowViewMessage(this, SentAndRefusedText(sent.count, m_refusedRows.size()), MessageIcon::Information);
    return outcome;
}

OrderOutcome CViewTitleReport::TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent)
{
    if (!GetTraits().requeryAfterOrders || orders.empty())
        return OrderOutcome::NothingToSend;
    if (sent.count == 0)
        return OrderOutcome::NotSent;
    PostRequery();
    return OrderOutcome::Sent;
}

std::vector<COrder> CViewTitleReport::CollectCheckedOrders()
{
    std::vector<COrder> orders;
    if (m_report.IsVirtualMode()) {
        for (int row = 0; row < m_report.GetRowCount(); ++row) {
            if (!IsRowChecked(row))
                continue;
            RecordVariant data = GetRecordData(row);
            if (OrderRow* line = std::get_if<OrderRow>(&data); line && line->kind == RowKind::Order)
                orders.emplace_back(std::move(line->order)).origin = RowIndex{row};
        }
        return orders;
    }

    for (const auto& entry : m_report.GetRecords()) {
        auto* record = dynamic_cast<CStockTradeRec*>(entry.get());
        if (!record || !record->GetOrder() || !record->IsVisible())
            continue;
        if (const auto* box = record->GetItem<CQvtRecItemCheck>(GetCheckColumn()); box && box->IsChecked())
            orders.emplace_back(*record->GetOrder()).origin = record;
    }
    return orders;
}

bool CViewTitleReport::NeedsConfirmation(const COrder& order) const
{
    return DealMgr()->GetTradeSetting().NeedsConfirmation(order.dealKind);
}

SendResult CViewTitleReport::SendOrders(RowCommand command, const std::vector<COrder>& orders)
{
    CQvtViewInterface* host = GetQvtViewFace();
    const std::optional<OrderAction> action = MapRowCommand(command);
    if (!host || !action)
        return {};
    const bool confirm = std::ranges::any_of(orders, [this](const COrder& order) { return NeedsConfirmation(order); });
    // With rows left behind, the pipeline tells what went and what did not in one box.
    return DealMgr()->SendOrder(orders, *action, host->GetHostWnd(*this), host->GetSendOrderWnd(), confirm,
                                m_refusedRows.empty() ? TakenNotice::Message : TakenNotice::Sender);
}
