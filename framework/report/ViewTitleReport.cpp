/*
 * Sets up the grid of a screen, empties and shows it, and reads ticks and orders back from its
 * rows. The constructor builds the header and connects the export button and header clicks; the
 * views' column hooks wait for OnCreate, since a virtual call in the constructor would not reach a
 * derived class. A view adds its records and then calls ShowRecords, and ClearRecords lets go of
 * both records and quotes. Rows exist either as records that the grid holds or, in virtual mode,
 * as data fetched by row number, so the code that reads them asks IsVirtualMode first.
 */
#include "framework/report/ViewTitleReport.h"

#include "framework/view/ViewClass.h"
#include "resources/common/Forms.h"
#include "resources/common/Strings.h"

namespace {
const ViewClass<CViewTitleReport> kClass{"CViewTitleReport"};
} // namespace

CViewTitleReport::CViewTitleReport() : CViewTitleReport(Form{IDD_VIEW_BASE, AccountBand{}, GridArea{}}, {}, {}) {}

CViewTitleReport::CViewTitleReport(const Form& form, const ViewTraits& traits, const ColumnLooks& columns,
                                   std::span<const TreeReportHeaderField> groups)
    : CViewTitleBase(form, traits), m_report(this, IDC_REPORT)
{
    m_report.InitHeader(columns, groups);
    OnCommand(IDC_EXPORT, [this] { OnExport(); });
    OnMessage(NM_REPORT_HEADER_CLICK, [this](const ReportNotify& notify) { OnReportHeaderClick(notify); });
}

void CViewTitleReport::OnCreate()
{
    CViewTitleBase::OnCreate();
    if (CControl* exportButton = GetDlgItem(IDC_EXPORT))
        exportButton->SetToolTip(LoadStringById(IDS_TIP_EXPORT));
    ApplyColumnSetup();
    ApplyColumnVisibility();
    // Widths are fitted last, once the hooks have settled which columns show.
    m_report.AdjustColWidth();
}

bool CViewTitleReport::DoActive(bool)
{
    m_report.AdjustColWidth();
    return true;
}

void CViewTitleReport::ClearRecords()
{
    // The quotes go first because m_quotes hands out pointers to records that the next line
    // removes.
    m_quotes.Clear();
    m_report.RemoveAllRecords();
    m_report.DoSortReset();
}

void CViewTitleReport::ShowRecords()
{
    m_report.Populate();
    m_report.AdjustColWidth();
}

void CViewTitleReport::ApplyColumnSetup()
{
    for (int index = 0; index < m_report.GetColumnCount(); ++index)
        SetupColumn(m_report.GetColumnAt(index));
}

void CViewTitleReport::ApplyColumnVisibility()
{
    for (const auto& [item, visible] : GetColumnVisibility()) {
        CQvtReportCol* column = m_report.FindColumn(item);
        if (!column)
            return;
        column->SetVisible(visible);
    }
}

void CViewTitleReport::ShowColumnWhenManyAccounts(int item)
{
    if (CQvtReportCol* column = m_report.FindColumn(item))
        column->SetVisible(m_accounts.GetCount() > 1);
}

void CViewTitleReport::OnReportHeaderClick(const ReportNotify& notify)
{
    // Without the first test, a notification whose item equals kNoColumn would pass as a click on
    // the check column.
    if (GetCheckColumn() == kNoColumn || notify.item != GetCheckColumn())
        return;
    // Decided by the ticks as they stand, which a query, a file or the rows' own boxes may have set: a click with any
    // row ticked clears them all, and one with none ticks them all.
    CheckAllRows(!IsAnyRowChecked());
}

bool CViewTitleReport::IsAnyRowChecked() const
{
    // A view in virtual mode must override IsRowChecked: the base answers false, and each header
    // click would then tick every row.
    if (m_report.IsVirtualMode()) {
        for (int row = 0; row < m_report.GetRowCount(); ++row) {
            if (IsRowChecked(row))
                return true;
        }
        return false;
    }
    // Records without a tick box count as unticked. A ticked record counts even while it is not
    // visible, although CollectCheckedOrders leaves it out.
    return std::ranges::any_of(m_report.GetRecords(), [this](const auto& record) {
        const auto* box = record->template GetItem<CQvtRecItemCheck>(GetCheckColumn());
        return box && box->IsChecked();
    });
}

int CViewTitleReport::GetRecordCount() const
{
    return m_report.IsVirtualMode() ? m_report.GetRowCount() : static_cast<int>(m_report.GetRecords().size());
}

std::optional<COrder> CViewTitleReport::GetNotifiedOrder(const ReportNotify& notify)
{
    return GetRowOrder(notify.row);
}

std::optional<COrder> CViewTitleReport::GetRowOrder(int row)
{
    if (m_report.IsVirtualMode()) {
        RecordVariant data = GetRecordData(row);
        OrderRow* line = std::get_if<OrderRow>(&data);
        if (!line)
            return std::nullopt;
        line->order.origin = RowIndex{row};
        return std::move(line->order);
    }

    auto* record = dynamic_cast<CStockTradeRec*>(m_report.GetRowRecord(row));
    // A row without an order gives nothing, and ExecuteRowCommand then ends as NotCollected.
    if (!record || !record->GetOrder())
        return std::nullopt;
    // Copied, so that checks which change the order leave the row's own untouched. The origin is a
    // plain pointer, good only while the grid keeps the record.
    COrder order = *record->GetOrder();
    order.origin = record;
    return order;
}
