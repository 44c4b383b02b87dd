// A small screen through which the tests reach the base views: one row for each stock of the service "eProbe".
#pragma once

#include "framework/report/ViewTitleReport.h"
#include "tests/support/ScreenTest.h"

// MakeRequest asks for this service and SetStocks sets its reply, so both must use the one name.
inline constexpr const char* kProbeService = "eProbe";

// A report view whose order steps give answers chosen by the test. The using declarations make
// inherited members public so that tests can call them directly, and the overrides replace real
// checks with the public fields below.
class CProbeView : public CViewTitleReport
{
public:
    // The values are also the positions at which ParseReply adds the items to a record.
    enum Item
    {
        CheckItem,
        NameItem,
        PriceItem,
        NoteItem,
        ButtonItem,
        SymbolCodeItem // exported only
    };

    explicit CProbeView(const ViewTraits& traits);

    using CViewTitleReport::ActivateTradeTab;
    using CViewTitleReport::ContinueQuery;
    using CViewTitleReport::DoQuery;
    using CViewTitleReport::ExportCsvRows;
    using CViewTitleReport::m_accounts;
    using CViewTitleReport::m_report;
    using CViewTitleReport::PostRefreshToStockMgr;
    using CViewTitleReport::PrefillTradeDialog;
    using CViewTitleReport::QueryNow;
    using CViewTitleReport::ReadUserFile;
    using CViewTitleReport::RememberStockAccount;
    using CViewTitleReport::RunOrderCommand;
    using CViewTitleReport::SaveUserFile;
    using CViewTitleReport::SelectAccount;
    using CViewTitleReport::SetKeepRequestOnHide;
    using CViewTitleReport::ShowInOrderEntry;
    using CViewTitleReport::ShowInOrderListTab;
    using CViewTitleReport::ShowKeptReply;
    using CViewTitleReport::UpdateListedQuoteCells;

    int requeries = 0;
    // Empty means that no command is waiting, and RunOrderCommand then ends with NoCommand.
    std::optional<RowCommand> pendingCommand = RowCommand::Send;
    OrderOutcome checkAnswer = OrderOutcome::Checked;
    OrderOutcome prepareAnswer = OrderOutcome::Prepared;
    // Stays empty until a row button has been clicked.
    std::optional<OrderOutcome> rowOutcome;

private:
    bool MakeRequest() override { return SendQuery(kProbeService, {GetQueryDateInt(m_dateFrom)}); }
    bool ParseReply(const CString& text) override;
    // Only counts, so a requery sends no request here.
    void OnRequery() override { ++requeries; }
    bool IsTextColumn(int item) const override { return item == NoteItem; }

    int GetCheckColumn() const override { return CheckItem; }
    std::optional<RowCommand> GetPendingCommand() const override { return pendingCommand; }
    OrderOutcome CheckOrders(RowCommand, std::vector<COrder>&) override { return checkAnswer; }
    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        // The orders pass through unchanged; only the outcome is up to the test.
        return {orders, prepareAnswer};
    }
    OrderOutcome TradeHandleResult(RowCommand, const std::vector<COrder>&, SendResult sent) override
    {
        // One order sent is enough for Sent; a count of 0 gives NotSent.
        return sent.count > 0 ? OrderOutcome::Sent : OrderOutcome::NotSent;
    }
};

// Fixture for tests that use the probe view. Replies can be set before or after opening, as they
// matter only when a query is sent.
class ProbeTest : public ScreenTest
{
protected:
    // Gives each test one stock to start with; a later SetStocks replaces it.
    ProbeTest() { SetStocks({"2330"}); }

    CProbeView& OpenProbe(const ViewTraits& traits = {.accounts = IsStockAccount});
    void SetStocks(const Texts& codes);
    Texts ShownNames() { return Grid().Column(CProbeView::NameItem); }
    void AnswerLate();
};
