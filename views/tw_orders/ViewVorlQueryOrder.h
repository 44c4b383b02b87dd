// The screen of the day's stock, futures and options orders, from which they are cancelled and changed.
//
// A pushed order goes into the store at once, but the rows are made anew only at the next tick. Until then every line
// stands for the order that it was painted for, so a click cannot hit another.
#pragma once

#include "framework/controls/MenuDropButton.h"
#include "framework/lists/SummaryList.h"
#include "framework/report/ViewDayReport.h"
#include "views/tw_orders/OrderGrid.h"
#include "views/tw_orders/OrderStore.h"

struct PushedOrders;

class CViewVorlQueryOrder : public CViewDayReport
{
public:
    CViewVorlQueryOrder();

private:
    // The controls and the grid (ViewVorlQueryOrder.cpp).

    void SetUpView() override;
    void SetUpForAccount() override;
    void OnTradeTabChanged() override;
    void SaveCacheChoices(CQvtCacheItem& item) const override;
    void RestoreCacheChoices(const CQvtCacheItem& item) override;
    std::vector<ColumnVisibility> GetColumnVisibility() const override;
    bool IsFutOptAccountSelected() const;

    void ClearRecords() override;
    void RefreshRows() override;
    // The line of that entry, at that place on the screen.
    OrderGrid::Line MakeLine(int entry, RowKind kind, int row) const;
    CellMetrics GetRowCell(int row, int item) const override;
    CellMetrics GetCellValue(int entry, RowKind kind, int item) const override;
    EntrySortKey BuildSortKey(int entry, int item) const override;
    SortOrder GetDefaultSort() const override;
    COrder GetEntryOrder(int entry) const override { return m_rows[entry]->order; }
    bool HasSecondLeg(int entry) const override { return IsTwoLeg(m_rows[entry]->order.tradeType); }

    void OnBudgetButton();
    void UpdateBudgetTotals();

    // Queries and pushes (QueryOrderUpdates.cpp).

    bool ReadTypedFilters() override;
    std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind market) override;
    bool StoreResult(const ITSResult& result, MarketKind market) override;
    void ClearStore() override { m_store.Clear(); }
    void OnTradeEventOrder(const TradeNotifyRecord& event) override;
    void OnTradeEventMatch(const TradeNotifyRecord& event) override;
    void OnHousekeepingTick() override;

    // True when the order was not stored yet.
    template <class Record>
    bool StoreRecord(const Record& record);
    template <class Record>
    bool ReplaceGroup(MarketKind market, const std::optional<std::vector<Record>>& records);
    void StorePushed(const PushedOrders& found);
    template <class Answer>
    void StoreLookedUp(const Answer& answer);

    // Ticks, buttons and links (QueryOrderActions.cpp).

    void ConnectActions();
    void OnRowButton(const ReportNotify& notify);
    void OnHyperlink(const ReportNotify& notify);
    // Null for a second leg's line, which cannot be acted on.
    StoredOrder* GetLineOrder(int row) const;
    void CheckRowsWhere(const std::function<bool(const COrder&)>& wanted);
    void CheckAllRows(bool checked) override;
    bool IsRowChecked(int row) const override;
    int GetCheckColumn() const override;

    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Cancel; }
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override;

    CComboBox m_tradeType;
    CComboBox m_status;
    CEdit m_symbolEdit;
    CMenuDropButton m_checkMenu;
    CButton m_cancelButton;
    CButton m_budgetButton;
    CSummaryList m_totals;

    COrderStore m_store;
    std::vector<StoredOrder*> m_rows; // the grid's entries
    bool m_bRowsDirty = false;
    bool m_pushedNewOrder = false; // since the last rebuild
    CString m_strSymbolFilter;
    double m_dBudget = 0;
};
