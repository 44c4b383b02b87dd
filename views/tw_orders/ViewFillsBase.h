// What the two screens of the day's stock fills share: their accounts, and the columns that say what was traded.
#pragma once

#include "framework/report/ViewDayReport.h"
#include "views/tw_orders/Fills.h"

// A row of either screen, with the view's choice of how fills are merged.
struct FillLine
{
    const FillRow& row;
    FillMode mode = FillMode::EveryFill;
};

using FillColumn = VirtualColumn<FillLine, EntrySortKey>;

class CViewFillsBase : public CViewDayReport
{
public:
    CViewFillsBase(const Form& form, std::span<const FillColumn> columns);

    // The columns that both screens begin with.
    static CellMetrics AccountCell(const FillLine& line);
    static CellMetrics SymbolCell(const FillLine& line);
    static CellMetrics TradeTypeCell(const FillLine& line);
    static CellMetrics OrderTypeCell(const FillLine& line);
    static EntrySortKey AccountKey(const FillLine& line);
    static EntrySortKey SymbolKey(const FillLine& line);
    static EntrySortKey TradeTypeKey(const FillLine& line);
    static EntrySortKey OrderTypeKey(const FillLine& line);

    // A cell in the colour of the row's side.
    static CellMetrics SideColored(const FillLine& line, CString text);

protected:
    void ShowRows(std::vector<FillRow> rows);
    // Once the user has queried, the host's other views may want to as well.
    void AnnounceUserQuery();
    // The trade date of the trade type that the view data names.
    int GetFillDate();
    virtual FillMode GetMode() const { return FillMode::EveryFill; }

    void SetUpView() override;
    void SetUpForAccount() override;
    CellMetrics GetCellValue(int entry, RowKind kind, int item) const override;
    EntrySortKey BuildSortKey(int entry, int item) const override;
    const FillRow& GetRow(int entry) const { return m_rows[entry]; }

private:
    COrder GetEntryOrder(int entry) const override { return m_rows[entry].MakeOrder(); }

    std::span<const FillColumn> m_columns;
    std::vector<FillRow> m_rows;
};
