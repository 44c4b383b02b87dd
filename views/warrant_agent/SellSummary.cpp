// The sell pane's summary: the cost, profit and sold cost of the warrant rows, summed afresh or moved by a quote.
#include "views/warrant_agent/WarrViewR.h"

#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"
#include "views/warrant_agent/SellRecord.h"
#include "views/warrant_common/SummaryMoney.h"

// A row whose profit has not been worked out gives no value rather than 0, so the sums can tell a
// missing profit from a break-even one.
std::optional<double> CWarrViewR::ProfitAmount(const SellRow& row)
{
    return row.profit ? std::optional(row.profit->amount) : std::nullopt;
}

namespace {

CString SummaryAmount(std::optional<double> amount)
{
    return amount ? SummaryMoney(*amount) : CString();
}

} // namespace

SellSummaryRow CWarrViewR::SummaryRowOf(Record& record)
{
    SellRow& row = record.Row();
    return {.availableLots = row.availableLots,
            .cost = row.cost,
            .profit = ProfitAmount(row),
            .checked = record.IsTicked(),
            .orderShares = row.order.volume};
}

// Rebuilds everything from the grid: the records in m_summed, their figures in m_sums and the
// place each record remembers share one index, so all three have to be renewed together.
void CWarrViewR::UpdateSummary()
{
    const std::vector<Record*> records = RecordsOfGrid<Record>(m_report);
    std::vector<SellSummaryRow> rows;
    m_summed.assign(records.begin(), records.end());
    ++m_summing;
    for (Record* record : records) {
        // Taken before the push, rows.size() is the index this record's figures are about to get;
        // after it, each place would be one too high.
        record->SetSummedPlace(m_summing, rows.size());
        rows.push_back(SummaryRowOf(*record));
    }
    m_sums.Reset(rows);
    m_sumsStale = false;
    ShowSummary();
}

// Reads m_sums without walking the grid, so it also serves after single rows have changed. An
// amount without a value shows as an empty cell, and a negative ratio as "--".
void CWarrViewR::ShowSummary()
{
    // The last row's unit counts for all of them.
    const int volumeUnit = m_summed.empty() ? 1 : m_summed.back()->Row().VolumeUnit();
    const SellSummary summary = m_sums.Summarise(volumeUnit);
    m_summary.SetRows(
        {{"總成本", SummaryAmount(summary.totalCost), "損益", SummaryAmount(summary.profit), "賣出成本",
          SummaryAmount(summary.sellCost), "成本比",
          summary.costRatio < 0 ? CString("--") : COrderUtil::ConvertNumber(FormatDecimals(summary.costRatio, 0))}});
}
