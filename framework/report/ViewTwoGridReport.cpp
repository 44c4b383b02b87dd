/*
 * Runs a screen that fills two grids from one typed symbol, the inherited m_report and m_report2
 * beside it. Clearing, fitting widths and exporting cover both grids. PrepareQuery accepts the
 * symbol, switches m_secondCacheSlot and keeps the code; GetCacheKey then names the slot, so
 * successive accepted queries alternate between two keys.
 */
#include "framework/report/ViewTwoGridReport.h"

#include "framework/export/CsvFile.h"
#include "framework/export/GridCsv.h"
#include "framework/query/TypedSymbol.h"
#include "platform/base/Format.h"
#include "resources/common/Forms.h"

CViewTwoGridReport::CViewTwoGridReport(const Form& form, const ViewTraits& traits, const ColumnLooks& firstColumns,
                                       const ColumnLooks& secondColumns, ControlId secondGrid, const char* cacheName)
    : CViewTitleReport(form, traits, firstColumns), m_report2(this, secondGrid), m_symbolEdit(this, IDC_SYMBOL),
      m_cacheName(cacheName)
{
    m_report2.InitHeader(secondColumns);
    m_symbolEdit.SetEnterCommand(IDC_QUERY);
    OnMessage(WM_HOST_ORDER, [this](HostOrderCommand, const std::vector<COrder>& orders) {
        QueryLinkedAccount(orders, m_symbolEdit);
    });
}

void CViewTwoGridReport::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    // PrepareQuery flips this before the key is built, so the first query uses the first slot.
    // With account 0 and a cache name X the keys run 0eRtTrans:X, 0eRtTrans2:X, 0eRtTrans:X.
    m_secondCacheSlot = true;
}

void CViewTwoGridReport::EnableDeal(const CString& tsid, bool connected)
{
    CViewTitleReport::EnableDeal(tsid, connected);
    // Both grids are emptied on connecting as well as on disconnecting, through the override of
    // ClearRecords.
    ResetView();
}

bool CViewTwoGridReport::DoActive(bool active)
{
    m_report2.AdjustColWidth();
    return CViewTitleReport::DoActive(active);
}

void CViewTwoGridReport::OnContinueQuery()
{
    // Whichever slot the last query used, the next flip in PrepareQuery now selects the first.
    m_secondCacheSlot = true;
    OnQuery();
}

void CViewTwoGridReport::ClearRecords()
{
    CViewTitleReport::ClearRecords();
    m_report2.RemoveAllRecords();
    m_report2.DoSortReset();
    m_report2.Populate();
}

// A refused code changes nothing that the last query left: neither its code nor the slot that its reply is kept in.
bool CViewTwoGridReport::PrepareQuery()
{
    if (!ResolveTypedSymbol(m_symbolEdit))
        return false;
    m_secondCacheSlot = !m_secondCacheSlot;
    // Only the first word is the code: 2330 ABC gives 2330.
    m_queryCode = FirstWord(m_symbolEdit.GetWindowText());
    return true;
}

CString CViewTwoGridReport::GetCacheKey() const
{
    return Format("%d%s:%s", m_accounts.GetCurSel(), m_secondCacheSlot ? "eRtTrans2" : "eRtTrans", m_cacheName);
}

void CViewTwoGridReport::OnExport()
{
    if (const CString path = ShowCsvSaveDialog(this); !path.empty())
        WriteCsvFile(this, path, BuildGridCsv(m_report) + '\n' + BuildGridCsv(m_report2));
}

void CViewTwoGridReport::ShowGridRecords(CQvtReportCtrl& grid)
{
    grid.Populate();
    // Rows are expanded before the widths are fitted, so that child rows count too.
    grid.ExpandAll();
    grid.AdjustColWidth();
}

void CViewTwoGridReport::OnRequery()
{
    // Takes the same command as the Enter key in the symbol box.
    PostCommand(IDC_QUERY);
}
