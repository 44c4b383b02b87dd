// The Hong Kong good-till-date orders that stand now, newest first, each cancelled from its row.
#include "framework/controls/ViewMessage.h"
#include "framework/orders/OrderChecks.h"
#include "framework/view/ViewClass.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/ViewHKGoodTillDates.h"

namespace {

// Puts a check box and a cancel button before the shared good-till-date columns and leaves the
// querying and the keeping of lines to CViewHKGoodTillDates. A click on the box flips the tick
// kept in the line, while a click on another button item runs its row command. CheckOrders and
// TradeSetOrder both name Cancel as the one command they take.
constexpr const char* kService = "eHKQueryGTD";
constexpr int kAllMarkets = 99; // what the service takes for every market

// The one test for the box, the button and the tick made by a click, so that what looks enabled
// and what can be ticked agree.
bool AllowsCancel(const COrder& order)
{
    return order.Allows(OrderAllows::Cancel);
}

CellMetrics CheckCell(const HKGoodTillDateLine& line)
{
    return {.check = CellCheck{.checked = line.checked, .enabled = AllowsCancel(line.order)}};
}

CellMetrics CancelCell(const HKGoodTillDateLine& line)
{
    return {.buttons = {{.command = RowCommand::Cancel, .enabled = AllowsCancel(line.order)}}};
}

std::vector<HKGoodTillDateColumn> MakeColumns()
{
    std::vector<HKGoodTillDateColumn> columns = {
        {.caption = IDS_COL_CHECK, .width = 36, .sortable = false, .fitToText = false, .cell = &CheckCell},
        {.caption = IDS_COL_ACTION, .width = 38, .sortable = false, .fitToText = false, .cell = &CancelCell}};
    std::ranges::copy(HKGoodTillDateColumns(), std::back_inserter(columns));
    return columns;
}

// Both constants are set at start-up in the order they are written, so kColumns must stay above
// kCheckItem, which searches it.
const std::vector<HKGoodTillDateColumn> kColumns = MakeColumns();
const int kCheckItem = ItemOf(std::span(kColumns), &CheckCell);

constexpr ViewTraits kTraits{
    .accounts = IsHKAccount, .allAccountsItem = true, .autoQuery = true, .requeryAfterOrders = true};

class CViewVorlHKQueryGTD : public CViewHKGoodTillDates
{
public:
    CViewVorlHKQueryGTD() : CViewHKGoodTillDates(kTraits, kColumns, kService)
    {
        // This choice only filters the lines at hand. MakeParams asks for every market in any
        // case, so no new query is needed.
        OnCommand(IDC_HK_COMBO2, [this] { ApplyFilters(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
    }

private:
    void SetUpView() override
    {
        CViewHKGoodTillDates::SetUpView();
        HideDates();
    }

    ITSParam MakeParams(const CString& tradeId) const override { return {kAllMarkets, "", tradeId}; }
    bool ShowsNewestFirst() const override { return true; }

    void OnRowButton(const ReportNotify& notify)
    {
        HKGoodTillDateLine* line = GetLineAt(notify.row);
        if (!line)
            return;
        if (notify.item == kCheckItem) {
            // A ticked line can always be cleared, even if its order no longer allows a
            // cancellation; an unticked one is ticked only if it does.
            line->checked = !line->checked && AllowsCancel(line->order);
            m_report.RedrawControl();
        } else {
            ExecuteRowCommand(notify);
        }
    }

    bool IsRowChecked(int row) const override
    {
        const HKGoodTillDateLine* line = GetLineAt(row);
        // A row without a line counts as unticked.
        return line && line->checked;
    }

    int GetCheckColumn() const override { return kCheckItem; }

    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Cancel; }

    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override
    {
        return CheckTickedRows(this, command, {RowCommand::Cancel}, orders);
    }

    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override
    {
        // Another command gets an empty result, so no order passes through under it.
        return command == RowCommand::Cancel ? PreparedOrders{orders, OrderOutcome::Prepared} : PreparedOrders{};
    }
};

const ViewClass<CViewVorlHKQueryGTD> kClass{"CViewVorlHKQueryGTD", kHKFamily, "港股長效單查詢"};

} // namespace
