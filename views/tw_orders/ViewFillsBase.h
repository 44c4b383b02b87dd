// What the two screens of the day's stock fills share: their accounts, and the columns that say what was traded.
#pragma once

#include "framework/report/ViewDayReport.h"

class CViewFillsBase : public CViewDayReport
{
public:
    // The first columns of both screens; each numbers its own from FirstOwnItem.
    enum SharedItem
    {
        AccountItem,
        SymbolItem,
        TradeTypeItem,
        OrderTypeItem,
        FirstOwnItem
    };

    CViewFillsBase(const Form& form, std::span<const ColumnLook> columns);

protected:
    virtual CString FormatOwnCell(const COrder& row, int item) const = 0;
    virtual EntrySortKey BuildOwnSortKey(const COrder& row, int item) const = 0;

    void ShowRows(std::vector<COrder> rows);
    // Once the user has queried, the host's other views may want to as well.
    void AnnounceUserQuery();
    // The trade date of the trade type that the view data names.
    int GetFillDate();

    void SetUpView() override;
    void SetUpForAccount() override { ShowColumnWhenManyAccounts(AccountItem); }
    CellMetrics GetCellValue(int entry, RowKind kind, int item) const override;
    const COrder& GetRow(int entry) const { return m_rows[entry]; }

private:
    EntrySortKey BuildSortKey(int entry, int item) const override;
    COrder GetEntryOrder(int entry) const override { return m_rows[entry]; }
    CString FormatCell(const COrder& row, int item) const;

    std::vector<COrder> m_rows;
};
