// The base of the screens that show one reply of an account in two grids, one above the other, each under its
// caption: a symbol box narrows the query, and one export writes both grids.
//
// The host keeps the account's last two replies, under two keys in turn. A host that hands the view another account
// stops the running query and empties both grids before it queries that account.
#pragma once

#include "framework/report/ViewTitleReport.h"

class CViewTwoGridReport : public CViewTitleReport
{
public:
    // The first grid is the view's own, the second is made with `secondGrid`. `cacheName` names the service in the
    // cache keys.
    CViewTwoGridReport(const Form& form, const ViewTraits& traits, const ColumnLooks& firstColumns,
                       const ColumnLooks& secondColumns, ControlId secondGrid, const char* cacheName);

    bool DoActive(bool active) override;

protected:
    void OnInitialUpdate() override;
    void EnableDeal(const CString& tsid, bool connected) override;
    void ClearRecords() override;
    void OnAccountChanged() override { ResetView(); }
    void OnRequery() override;
    void OnContinueQuery() override;

    // Reads the symbol box; false, and no query, when the host does not know what it names.
    bool PrepareQuery() override;
    // The exchange code that the user typed, as typed; empty for all symbols.
    const CString& GetQueryCode() const { return m_queryCode; }

    CString GetCacheKey() const override;
    void OnExport() override;

    // Shows the records that were added to a grid.
    static void ShowGridRecords(CQvtReportCtrl& grid);

    CQvtReportCtrl m_report2;
    CEdit m_symbolEdit;

private:
    const char* m_cacheName;
    CString m_queryCode;
    bool m_secondCacheSlot = false;
};
