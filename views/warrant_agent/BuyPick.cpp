// The buy pane's pick: the filter run over the rows, the rows picked by hand in edit mode, and the cells typed in.
#include "views/warrant_agent/WarrViewL.h"

#include "framework/Library.h"
#include "platform/base/Numbers.h"
#include "platform/report/EditItems.h"
#include "views/warrant_agent/BuyRecord.h"

using namespace buy_pane;

// Has two paths. In edit mode, rows that were not refreshed since the last full run are only
// priced again, so picks made by hand survive; in every other case the inputs are checked and the
// filter picks afresh. The summary and the automatic send follow either path.
void CWarrViewL::RunFilter()
{
    if (m_editMode.GetCheck() && !m_refreshed) {
        RecalcEditedRows();
    } else {
        if (!ValidateInputs())
            return;
        ResetRowsForFilter();
        m_issuerCaps = ParseIssuerCaps(m_argv.issuerCaps);
        const auto run = [this](CQvtReportCtrl& grid, bool futures) {
            const std::vector<Record*> records = RecordsOfGrid<Record>(grid);
            std::vector<FilterRow> rows;
            for (Record* record : records) {
                // Clears the units of the last pick but keeps the order price, which ToFilterRow
                // passes on to the filter.
                record->Row().SetPick(record->Row().order.price, 0);
                rows.push_back(ToFilterRow(record->Row()));
            }
            // Picks are matched to records by position, so the filter has to return one pick for
            // each row, in the order given.
            const std::vector<FilterPick> picks =
                futures ? RunFuturesFilter(rows, FuturesSettings()) : RunWarrantFilter(rows, WarrantSettings());
            for (size_t index = 0; index < records.size(); ++index) {
                ApplyPick(records[index]->Row(), picks[index]);
                records[index]->Refresh(m_editMode.GetCheck());
            }
            grid.Populate();
        };
        run(m_report, false);
        // In the other send modes the futures grid keeps the picks it already has.
        if (m_argv.stockFutures && (m_sendMode == BuySendMode::Start || m_sendMode == BuySendMode::ReCalcIoc))
            run(m_futReport, true);
        m_refreshed = false;
    }
    UpdateSummary();
    m_report.RedrawControl();
    m_futReport.RedrawControl();
    GetLogMgr()->WriteLog(kLogSource, "OnUpdateOrderFilter", "");
    if (m_autoIoc) {
        GetLogMgr()->WriteLog(kLogSource, "OnUpdateOrderFilter", "OnSendIOCOder");
        // Cleared before sending, so that a filter run started during the send cannot send a
        // second time.
        m_autoIoc = false;
        Send(BuySendMode::Ioc);
    }
}

void CWarrViewL::RecalcEditedRows()
{
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOfGrid<Record>(*grid)) {
            BuyRow& row = record->Row();
            // A row picked by hand takes the whole volume at the best level. Other rows keep their
            // units and move to the price of the deepest level in use: with three levels, that is
            // index 2. A level without a price gives 0, and so an amount of 0.
            if (row.manualPick) {
                row.SetPick(row.TakeBidOrAsk(0).value_or(0), row.TakeVolume(0).value_or(0));
            } else {
                row.SetPick(row.TakeBidOrAsk(m_argv.priceLevels - 1).value_or(0), row.units);
            }
            record->Refresh(true);
        }
        grid->Populate();
    }
}

// Does nothing outside edit mode. Ticking prices the row at its best level; unticking only drops
// the mark and keeps price and units, so RecalcEditedRows treats the row like one picked by the
// filter.
void CWarrViewL::ApplyManualPick(Record& record)
{
    if (!m_editMode.GetCheck())
        return;
    BuyRow& row = record.Row();
    row.ticked = record.IsTicked();
    if (row.ticked) {
        row.SetPick(row.TakeBidOrAsk(0).value_or(0), row.TakeVolume(0).value_or(0));
        row.manualPick = true;
    } else {
        row.manualPick = false;
    }
    record.Refresh(true);
}

void CWarrViewL::OnValueChanged(const ReportNotify& notify)
{
    auto* record = dynamic_cast<Record*>(notify.record);
    if (!record)
        return;
    BuyRow& row = record->Row();
    if (notify.item == kBuyCheckItem) {
        row.ticked = record->IsTicked();
        if (notify.report == &m_report)
            m_clickedSymbol = row.order.symbol;
        ApplyManualPick(*record);
    } else if (notify.item == kBuyPriceItem) {
        // A typed price keeps the units, and typed units below keep the price. Both go through
        // SetPick so that volume, amount and value are worked out again.
        row.SetPick(record->GetItem<CQvtRecItemEdit>(kBuyPriceItem)->GetValue(), row.units);
        record->Refresh(m_editMode.GetCheck());
    } else if (notify.item == kBuyUnitsItem) {
        row.SetPick(row.order.price, record->GetItem<CQvtRecItemEdit>(kBuyUnitsItem)->GetWholeValue());
        record->Refresh(m_editMode.GetCheck());
    }
    if (notify.report == &m_report)
        m_clickedSymbol = row.order.symbol;
    notify.report->RedrawControl();
    UpdateSummary();
}

void CWarrViewL::OnClick(const ReportNotify& notify)
{
    // The header of the check column picks every row by hand in edit mode.
    for (Record* record : RecordsOfGrid<Record>(*notify.report))
        ApplyManualPick(*record);
    UpdateSummary();
}
