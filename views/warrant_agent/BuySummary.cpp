// The buy pane's summary: the amount and the value of the ticked warrants.
#include "views/warrant_agent/WarrViewL.h"

#include "platform/base/FigureValue.h"

#include "views/warrant_agent/BuyRecord.h"
#include "views/warrant_common/SummaryMoney.h"

// A ticked row without a value adds none; the value has none when the rows ticked give none.
void CWarrViewL::UpdateSummary()
{
    double amount = 0;
    FigureSum value;
    bool ticked = false;
    for (Record* record : RecordsOfGrid<Record>(m_report)) {
        if (record->IsTicked()) {
            ticked = true;
            amount += record->Row().amount;
            value.Add(record->Row().value);
        }
    }
    const std::optional<double> shown = ticked ? value.Value() : std::optional(0.0);
    m_summary.SetRows({{"資金和", SummaryMoney(amount), "當值和", shown ? SummaryMoney(*shown) : CString()}});
}
