// The base of every screen that shows its rows in a grid: columns, live prices, orders from rows, and export.
#pragma once

#include "framework/orders/OrderPipeline.h"
#include "framework/orders/RefusedRows.h"
#include "framework/report/LiveQuotes.h"
#include "framework/view/ViewTitleBase.h"
#include "platform/report/ReportCtrl.h"
#include "platform/trade/DealMgr.h"

class CStockKey;
struct PriceNow;

struct ColumnVisibility
{
    int item;
    bool visible;
};

class CViewTitleReport : public CViewTitleBase
{
public:
    CViewTitleReport();
    CViewTitleReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                     std::span<const TreeReportHeaderField> groups = {});

    void ResetView() override { ClearRecords(); }
    bool DoActive(bool active) override;

protected:
    void OnCreate() override;

    // The grid (ViewTitleReport.cpp).

    // Empties the grid, resets its sorting and lets go of the rows' quotes.
    virtual void ClearRecords();
    // Shows the records that were added, and fits the columns to them.
    void ShowRecords();
    // The grid's records of one kind, in the order they were added.
    template <class Record>
    std::vector<Record*> GetRecordsOf() const
    {
        std::vector<Record*> records;
        for (const auto& record : m_report.GetRecords()) {
            if (auto* kind = dynamic_cast<Record*>(record.get()))
                records.push_back(kind);
        }
        return records;
    }

    virtual void SetupColumn(CQvtReportCol& /*column*/) {}
    virtual std::vector<ColumnVisibility> GetColumnVisibility() const { return {}; }
    void ApplyColumnSetup();
    void ApplyColumnVisibility();
    void ShowColumnWhenManyAccounts(int item);

    // A copy of the order of the row that a notification names, with the row as its origin.
    std::optional<COrder> GetNotifiedOrder(const ReportNotify& notify);
    // The header of the check column ticks or clears every row in turn.
    virtual void CheckAllRows(bool checked) { m_report.CheckAllItems(checked, GetCheckColumn()); }

    // Live prices (ViewReportQuotes.cpp). The column is the item index of the price cells.

    // Follows each symbol of a comma-separated list from now on, and brings its cells up to date.
    void RefreshQuotes(const CString& symbols, int column);
    void RefreshListedQuotes(const CString& symbols, int column);
    // True when a row changed. The first looks at every row, the second only at those listed in m_quotes.
    virtual bool UpdateQuoteCells(const CString& symbol, int column);
    virtual bool UpdateListedQuoteCells(const CString& symbol, int column);
    // For each row of a grid in virtual mode.
    virtual void UpdateRowQuote(const CStockKey& /*key*/, int /*row*/) {}
    // For a two-leg order, whose price is not that of either leg.
    virtual bool UpdateRecordQuote(const CStockKey& /*key*/, CStockTradeRec& /*record*/) { return false; }
    // For every row that was looked at, after its price cell.
    virtual bool OnRowValueChanged(COrder& /*order*/, CStockTradeRec& /*record*/, const CStockKey& /*key*/)
    {
        return true;
    }

public:
    // A row of the batch under way that is not to be sent: the trader reads it, with its reason, before the rest go.
    void RefuseRow(const COrder& order, CString reason);

protected:
    // Orders (ViewReportOrders.cpp): collect, CheckOrders, TradeSetOrder, SendOrders, TradeHandleResult. A row whose
    // cell holds a text that the cell does not take is refused, not sent with the value it had.

    // For the ticked rows, with the pending command.
    OrderOutcome RunOrderCommand();
    // For the row whose button was pressed.
    OrderOutcome ExecuteRowCommand(const ReportNotify& notify);
    // Copies of the orders of the ticked rows that are shown; each has its row as its origin.
    virtual std::vector<COrder> CollectCheckedOrders();
    virtual bool IsRowChecked(int /*row*/) const { return false; }
    virtual std::optional<RowCommand> GetPendingCommand() const { return std::nullopt; }
    virtual std::optional<OrderAction> MapRowCommand(RowCommand command) const { return ActionOfCommand(command); }
    virtual OrderOutcome CheckOrders(RowCommand /*command*/, std::vector<COrder>& /*orders*/)
    {
        return OrderOutcome::Refused;
    }
    virtual PreparedOrders TradeSetOrder(RowCommand /*command*/, const std::vector<COrder>& /*orders*/) { return {}; }
    // By default as the user's settings say.
    virtual bool NeedsConfirmation(const COrder& order) const;
    virtual SendResult SendOrders(RowCommand command, const std::vector<COrder>& orders);
    virtual OrderOutcome TradeHandleResult(RowCommand command, const std::vector<COrder>& orders, SendResult sent);

    // Export (ViewReportExport.cpp). Columns are item indexes, in the order of the file; a column that the grid never
    // shows (`exportOnly`) is written where it is listed, after the column before it and only when that one is.

    // The export button. The base writes the displayed rows with every visible column.
    virtual void OnExport();
    std::vector<int> GetColumnItems() const;
    void ExportCsvRows(std::span<const int> columns);
    // In the order of the records, with the texts of GetCellText.
    void ExportCsvRecords(std::span<const int> columns);
    virtual CString GetCellText(int /*row*/, int /*item*/) { return " "; }
    // A spreadsheet must not read such a column as numbers. By default, the columns so declared.
    virtual bool IsTextColumn(int item) const
    {
        const CQvtReportCol* column = m_report.FindColumn(item);
        return column && column->IsExportedAsText();
    }
    // For an export with rows of its own. The empty path of a cancelled dialog writes nothing.
    using CellText = std::function<CString(int row, int item)>;
    void WriteCsv(const CString& path, std::span<const int> columns, int rowCount, const CellText& cellText);

    CQvtReportCtrl m_report;
    CLiveQuotes m_quotes;

private:
    void OnReportHeaderClick(const ReportNotify& notify);
    bool IsAnyRowChecked() const;
    std::optional<COrder> GetRowOrder(int row);
    int GetRecordCount() const;

    // Null unless the symbol's price differs from the one that the rows show.
    const CStockKey* TakeNewPrice(const CString& symbol, int column);
    bool ApplyQuote(const CStockKey& key, const std::vector<CStockTradeRec*>& records, int column);

    OrderOutcome RunPipeline(std::optional<RowCommand> command, std::optional<std::vector<COrder>> orders);
    // The checked rows but the one whose cell is marked, which is refused; nothing when no row holds the mark.
    std::optional<std::vector<COrder>> CollectAroundMarkedCell();

    std::vector<RefusedRow> m_refusedRows; // of the batch under way
};
