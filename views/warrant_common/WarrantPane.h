// What the warrant agent's buy and sell panes share: their place in the container's strip (caption, layout, closing
// their own tab), the grid of stock futures beside the warrants with its futures account, the pane's stock and
// futures accounts, the steps of a connection, a query's end and a pane's end, the collection, checks and sending of
// the ticked rows and of the row chosen last, the spread inputs of the filter, cancel-all over the accounts, and the
// delayed-IOC timers.
#pragma once

#include "framework/report/ViewTitleReport.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "platform/trade/WarrantArgv.h"
#include "platform/ui/Controls.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/CancelAll.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/PaneRecord.h"
#include "views/warrant_common/QuoteFigures.h"
#include "views/warrant_common/RowCell.h"
#include "views/warrant_common/TabContainer.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

// Which strip a pane sits in, and what its logs call it.
struct WarrantPaneSide
{
    int closeStrip;         // what the container's close message names
    WarrantLayout enlarged; // the layout that gives the pane the whole container
    const char* orderLog;   // the log source of its orders
    const char* sentLog;    // the log text of a batch that went out, with its count
    UINT pickTimer;         // the timer of the pick that follows a list's arrival
};

// Where an agent pane's column table has its tick and the two cells that edit mode lets the user type in.
struct AgentPaneItems
{
    int check;
    int price;
    int units;
};

// A row of a pane's grid: it keeps its typed row, makes its cells from the column table, and lends the framework the
// row's own order, so that the framework's copies come from the row.
template <class Data>
class CWarrantPaneRecord : public CStockTradeRec
{
public:
    CWarrantPaneRecord(std::span<const RecordColumn<Data>> columns, const AgentPaneItems& items, Data row)
        : m_columns(columns), m_items(items), m_row(std::move(row)),
          m_cells(*this, m_columns, m_row, std::array{m_items.check, m_items.price, m_items.units})
    {
        SetOrder(std::shared_ptr<COrder>(std::shared_ptr<void>(), &m_row.order));
    }

    Data& Row() { return m_row; }

    // Every cell again from the row; those that the user may be typing in are made again as edit mode says.
    void Refresh(bool editable)
    {
        m_cells.Stale();
        RefreshItem(m_items.check);
        RefreshEdits(editable);
    }

    // The cells that the user types in, as they were made, take edit mode as it stands.
    void EnableEdits(bool editable)
    {
        for (const int item : {m_items.price, m_items.units}) {
            if (auto* cell = GetItem<CQvtRecItemEdit>(item))
                cell->Enable(editable);
        }
    }

    void RefreshEdits(bool editable)
    {
        for (const int item : {m_items.price, m_items.units}) {
            CellItem cell = m_columns[static_cast<size_t>(item)].cell(m_row);
            static_cast<CQvtRecItemEdit&>(*cell).Enable(editable);
            ReplaceItem(item, std::move(cell));
        }
    }

    // Only the row's book and what follows from it have moved: the cells that follow the row show them at their next
    // paint, and the tick and the cells that the user types in stay as they are.
    void BookMoved() { m_cells.Stale(); }

    bool IsTicked() const { return IsItemChecked(*this, m_items.check); }

    void SetTicked(bool ticked)
    {
        m_row.ticked = ticked;
        if (auto* box = GetItem<CQvtRecItemCheck>(m_items.check))
            box->SetChecked(ticked);
    }

private:
    void RefreshItem(int item) { ReplaceItem(item, m_columns[static_cast<size_t>(item)].cell(m_row)); }

    std::span<const RecordColumn<Data>> m_columns;
    AgentPaneItems m_items;
    Data m_row;
    CRowCells<Data> m_cells;
};

// The stock futures of the underlying's group ("2330.TW"), nearest month first; none for an unknown underlying.
std::vector<CString> StockFuturesOf(const CString& underlying);

class CWarrantPane : public CViewTitleReport, public IWarrantTabPane, private ICancelAllHost
{
public:
    void SetContainerWnd(HWND container) override { m_container = container; }
    void SetTabCaption(const CString& caption) override { m_caption = caption; }
    void SetLayoutMode(int mode) override;

protected:
    CWarrantPane(const Form& form, const ColumnLooks& columns, const WarrantPaneSide& side);

    void OnCreate() override;
    // The grids as the tab's settings show them, and the summary of the rows.
    void OnInitialUpdate() override;
    // The pick's timer is stopped and the rows are let go before the pane's own ends.
    void OnDestroy() override;
    // The service's futures accounts are listed again; the rows of the line before are let go.
    void EnableDeal(const CString& tsid, bool connected) override;
    bool DoActive(bool) override { return true; }
    int GetCheckColumn() const override { return 0; }
    bool HasAllAccountsItem() const override { return m_allAccounts; }
    void EnableQueryUI(bool enable) override;
    void AfterQueryResult() override { UpdateSummary(); }
    // The ticked warrants first (each as the pane makes its orders), then the ticked stock futures.
    std::vector<COrder> CollectCheckedOrders() override;
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }
    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override;
    OrderOutcome TradeHandleResult(RowCommand command, const std::vector<COrder>& orders, SendResult sent) override;

    // What sets the panes apart: a quote of one of their symbols, the summary of their rows, the orders of a ticked
    // warrant row, the condition of the ticked stock futures, and the orders of the row chosen last for F4.
    virtual void OnQuote(const CString& symbol) = 0;
    virtual void UpdateSummary() = 0;
    // The summary once the rows of a lost line are gone.
    virtual void ShowSummaryOfNoRows() { UpdateSummary(); }
    // Adds the orders of a ticked row of the warrants' grid (`order` is the row's, with its origin); false ends the
    // collection with nothing to send.
    virtual bool AddWarrantOrders(CStockTradeRec& record, COrder order, std::vector<COrder>& orders) = 0;
    // The condition of the ticked stock futures, or none when the send takes no futures.
    virtual std::optional<OrderCondition> FuturesCondition() const { return OrderCondition::Rod; }
    // A fault of the pane's own in an order of the batch.
    virtual std::optional<BatchFault> PaneFault(const COrder&) const { return std::nullopt; }
    // The orders of the row chosen last, which F4 sends at once: none when no row is chosen; an empty list when the
    // key is taken and nothing goes (the pane has said why).
    virtual std::optional<std::vector<COrder>> ChosenRowOrders() = 0;
    // The pane's own controls that follow the tab's settings.
    virtual void ShowPaneControls() {}

    // The buttons that a send or a cancel-all holds back: the immediate ones, and any of the pane's own.
    void EnableSendButtons(bool enable);
    void HoldBackWithSends(CButton& button) { m_sendButtons.push_back(&button); }
    // The warrants' grid unless the tab lists stock futures only, the futures' grid when it lists them.
    void ShowGrids();

    // The spread inputs of the tab's settings (WarrantPaneInputs.cpp): the spread range, the levels, the appended
    // spread and the underlying's own spread limit.
    void ShowSpreadInputs();
    void ReadPriceLevels();
    // The appended spread of an appending send, which must be given.
    bool ReadSpreadAdd(bool appending);
    void ReadTargetSpread();

    // The stock accounts of the combo, and the active trade service's futures accounts.
    std::vector<const TradeAccountRec*> StockAccounts() const;
    std::vector<const TradeAccountRec*> FuturesAccounts() const;
    // The guard is read and cleared before the close goes out: the container deletes the pane once it returns.
    void CloseTab();
    // The trading library sends the rest of a delayed IOC for each account of the send; the pane only arms it. With
    // all accounts chosen, `usersOwnOnly` keeps the accounts of the service's own user.
    void ArmDelayedIoc(bool usersOwnOnly);
    // `sendMode` is the pane's, 0 while no send runs; while one runs, the futures' list of the last pass is kept.
    void CancelAll(int sendMode);
    // A new round of queries starts without the orders that an earlier cancel-all collected.
    void ForgetCancellable() { m_cancel.ClearCollected(); }

    const CString& Caption() const { return m_caption; }
    // The tab's settings as the pane holds them, for the container to save: the underlying without its market, and
    // the account chosen, or the all-accounts item.
    CWarrantArgv SavedArgv(bool allAccounts) const;

    CQvtReportCtrl m_futReport;
    CComboBox m_futAccounts;
    CEdit m_spreadLowEdit, m_spreadHighEdit, m_spreadAddEdit, m_targetRatioEdit, m_targetTicksEdit;
    CCheckButton m_editMode;
    std::array<CCheckButton, kBookLevels> m_levels;
    CButton m_layoutButton, m_closeButton, m_iocButton, m_appendButton, m_delayButton;

    CWarrantArgv m_argv; // the tab's settings, as the pane uses them
    bool m_allAccounts = false;
    CString m_stockFuture;
    CCloseGuard m_closeGuard;

private:
    void ToggleLayout();
    // F4 on the row chosen last: each copy is checked before any goes; false when there is no such row.
    bool SendChosenRow();

    // The cancel-all passes.
    void QueryUserOrders(CancelMarket market, const CString& userId) override;
    std::vector<COrder> CollectCancellable(CancelMarket market, const CString& userId) override;
    void SendCancels(CancelMarket market, const std::vector<COrder>& orders) override;
    void TellNothingToCancel() override;
    bool IsConnected() const override { return IsTradeConnected(); }
    void TellNotConnected() override;
    void CancelPassesEnded(bool lastPassSent) override;

    const WarrantPaneSide& m_side;
    CString m_caption;
    HWND m_container = HWND::None;
    int m_layoutMode = static_cast<int>(WarrantLayout::Both);
    CCancelAllEngine m_cancel{*this};
    std::vector<CButton*> m_sendButtons{&m_iocButton, &m_appendButton, &m_delayButton};
};
