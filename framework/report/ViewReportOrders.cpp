// CViewTitleReport: from the rows of the grid to the trade server.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/report/ViewTitleReport.h"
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

} // namespace

OrderOutcome CViewTitleReport::RunOrderCommand()
{
    // What the user is still typing belongs to the order.
    const bool editsTaken = m_report.CommitEdit();
    return RunPipeline(GetPendingCommand(), editsTaken ? std::optional(CollectCheckedOrders()) : std::nullopt);
}

OrderOutcome CViewTitleReport::ExecuteRowCommand(const ReportNotify& notify)
{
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
    if (const OrderOutcome checked = CheckOrders(*command, *orders); checked != OrderOutcome::Checked)
        return checked;
    const PreparedOrders prepared = TradeSetOrder(*command, *orders);
    if (prepared.code != OrderOutcome::Prepared)
        return prepared.code;
    return TradeHandleResult(*command, prepared.orders, SendOrders(*command, prepared.orders));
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
    return DealMgr()->SendOrder(orders, *action, host->GetHostWnd(*this), host->GetSendOrderWnd(), confirm);
}
