// What the warrant agent's buy and sell panes share: their place in the container's strip (caption, layout, closing
// their own tab), the grid of stock futures beside the warrants with its futures account, the pane's stock and
// futures accounts, cancel-all over them, and the delayed-IOC timers.
#pragma once

#include "framework/report/ViewTitleReport.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "platform/trade/WarrantArgv.h"
#include "views/warrant_common/CancelAll.h"
#include "views/warrant_common/PaneKeys.h"
#include "views/warrant_common/QuoteFigures.h"
#include "views/warrant_common/RowCell.h"
#include "views/warrant_common/TabContainer.h"

#include <array>
#include <span>

// Which strip a pane sits in, and what its logs call it.
struct WarrantPaneSide
{
    int closeStrip;         // what the container's close message names
    WarrantLayout enlarged; // the layout that gives the pane the whole container
    const char* orderLog;   // the log source of its orders
    const char* sentLog;    // the log text of a batch that went out, with its count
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

    void RefreshEdits(bool editable)
    {
        for (const int item : {m_items.price, m_items.units}) {
            CellItem cell = m_columns[static_cast<size_t>(item)].cell(m_row);
            static_cast<CQvtRecItemEdit&>(*cell).Enable(editable);
            ReplaceItem(item, std::move(cell));
        }
    }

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

// The rows of the grid that are of the pane's record class, in grid order.
template <class Record>
std::vector<Record*> RecordsOfGrid(const CQvtReportCtrl& grid)
{
    std::vector<Record*> records;
    for (const auto& entry : grid.GetRecords()) {
        if (auto* record = dynamic_cast<Record*>(entry.get()))
            records.push_back(record);
    }
    return records;
}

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
    void OnInitialUpdate() override;
    void OnDestroy() override;
    // The service's futures accounts are listed again.
    void EnableDeal(const CString& tsid, bool connected) override;
    bool DoActive(bool) override { return true; }
    int GetCheckColumn() const override { return 0; }
    bool HasAllAccountsItem() const override { return m_allAccounts; }
    void EnableQueryUI(bool enable) override;
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }
    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override;
    OrderOutcome TradeHandleResult(RowCommand command, const std::vector<COrder>& orders, SendResult sent) override;

    // What sets the panes apart: a quote of one of their symbols, the buttons that a send or a cancel-all holds
    // back, and F4 on the row chosen last (false when there is none).
    virtual void OnQuote(const CString& symbol) = 0;
    virtual void EnableSendButtons(bool enable) = 0;
    virtual bool SendChosenRow() = 0;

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
    CCheckButton m_editMode;
    std::array<CCheckButton, kBookLevels> m_levels;
    CButton m_layoutButton, m_closeButton, m_iocButton, m_appendButton, m_delayButton;

    CWarrantArgv m_argv; // the tab's settings, as the pane uses them
    bool m_allAccounts = false;
    CString m_stockFuture;
    CCloseGuard m_closeGuard;

private:
    void ToggleLayout();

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
};
